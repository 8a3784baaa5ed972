#pragma once
// What the MT import tests share: the rotation dialog's identifiers, a point of a curve, and a
// fixture that imports a file through a reader with the dialog answered.

#include "data/sounding_pair.h"
#include "formats/mt/edi_import.h"
#include "formats/mt/lsg_lsi_import.h"
#include "formats/mt/res_import.h"
#include "formats/mt/tbl_import.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

inline constexpr int kMtRotationDialog = 132;
inline constexpr int kMtXyButton = 1144;  // yx 1145, invariant 1146

// Point `point` (from 0) of a curve of MtCurves.
inline float valueAt(const std::vector<float>& column, int point) { return column[static_cast<std::size_t>(point)]; }

// A working sounding to import into, the boxes shown and a folder for the test's files; every
// importer's preview released at the end.
class MtImportTest : public ::testing::Test {
 protected:
  using Reader = void (*)(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel);

  void SetUp() override { NullifySounding(sounding_, twin_); }
  void TearDown() override {
    FreeSounding(sounding_, twin_);
    for (MtPreview* preview : {&ediImportMemory().preview, &resImportPreview(), &tblImportPreview(),
                               &lsgLsiImportPreview()}) {
      releaseMtPreview(*preview);
    }
  }

  // Imports the file named as the command line names it, the dialog answered with the choice (1 xy,
  // 2 yx, 3 invariant; 0 Cancel). Whether a pair was stored.
  bool importWith(Reader read, const std::filesystem::path& file, int choice) {
    DialogScript dialogs;
    if (choice > 0) {
      dialogs.whileShown(kMtRotationDialog).press(kMtXyButton + choice - 1).press(kDialogButtonOk);
    } else {
      dialogs.whileShown(kMtRotationDialog).press(kDialogButtonCancel);
    }
    FileNameField name(file.string());
    bool cancel = false;
    read(sounding_, twin_, name, cancel);
    return !cancel;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }

  SoundingRecord sounding_;
  SmoothTwin twin_;
  MessageBoxScript boxes_;
  TemporaryFolder folder_;
};

}  // namespace orva::testing_support
