#pragma once
// Shared set-up of the data entry dialog tests: the program's resources, a root window, quiet
// toolkit errors, message boxes and file dialogs answered by script, and each member's remembered
// values back at their start.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "dialogs/dataentry/edit_rho_a.h"
#include "dialogs/dataentry/edit_volt_current.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

class DataEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folderBefore_ = std::filesystem::current_path();
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 10, 10, 800, 600, 0);
    clearEvents();
    editRhoAMemory() = DataEntryMemory{};
    editVoltCurrentMemory() = DataEntryMemory{};
  }
  void TearDown() override {
    WindowShutdown();
    clearEvents();
    std::filesystem::current_path(folderBefore_);  // the file chooser enters the chosen file's folder
  }

  // A DC sounding of the type with the points (abscissa, MN (Schlumberger kinds), rhoA) given.
  static SoundingRecord dcSounding(std::string_view type, const std::vector<std::vector<float>>& points,
                                   int components = 1) {
    SoundingRecord s;
    s.DataType.assign(type);
    s.SoundingName.assign("FIELD 7");
    s.NumComponents = components;
    s.NumPoints = static_cast<int>(points.size());
    s.NumAbscissae = points.empty() || points[0].size() < 3 ? 1 : 2;
    s.NumSweeps = 1;
    s.LengthUnit.assign("(m)");
    s.IpUnit.assign("(mSec)");
    int status = 0;
    AllocDataArrays(s, s.NumAbscissae, components, status);
    EXPECT_EQ(status, 0);
    for (int i = 1; i <= s.NumPoints; ++i) {
      const std::vector<float>& p = points[static_cast<std::size_t>(i - 1)];
      s.TIME(i, 1) = p[0];
      if (s.NumAbscissae == 2) s.TIME(i, 2) = p[1];
      s.VOLTS(i, 1) = p.back();
    }
    return s;
  }

  static std::vector<std::string> boxTexts(const MessageBoxScript& boxes) {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.text);
    return texts;
  }

  TemporaryFolder folder_;
  std::filesystem::path folderBefore_;
};

}  // namespace orva::testing_support
