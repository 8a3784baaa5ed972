#pragma once
// What the MT import tests share: the rotation dialog's identifiers, a point of a curve, and a
// fixture that imports a file through a reader with the dialog answered.

#include "data/sounding_pair.h"
#include "formats/mt/edi_import.h"
#include "formats/mt/lsg_lsi_import.h"
#include "formats/mt/res_import.h"
#include "formats/mt/tbl_import.h"
#include "tests/support/script_written_sites.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <string>
#include <vector>

namespace orva::testing_support {

inline constexpr int kMtRotationDialog = 132;
inline constexpr int kMtXyButton = 1144;  // yx 1145, invariant 1146

// Point `point` (from 0) of a curve of MtCurves.
inline float valueAt(const std::vector<float>& column, int point) { return column[static_cast<std::size_t>(point)]; }

// The curves read from the site a script wrote (ScriptMtSite), whatever the style of its numbers:
// each frequency, resistivity and phase the value written; with errors, the xy curve's as written
// (a resistivity fraction of 0.05, a phase of 2.5 degrees).
inline void expectScriptMtSiteCurves(const MtReading& r, bool withErrors) {
  const ScriptMtSite site;
  ASSERT_EQ(r.message, "");
  ASSERT_EQ(r.curves.points, static_cast<int>(site.frequency.size()));
  for (int i = 0; i < r.curves.points; ++i) {
    SCOPED_TRACE(i);
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(valueAt(r.curves.frequency, i), scriptValue(site.frequency[at]));
    EXPECT_EQ(valueAt(r.curves.value[0], i), scriptValue(site.rhoXy[at]));
    EXPECT_EQ(valueAt(r.curves.value[1], i), scriptValue(site.phaseXy[at]));
    EXPECT_EQ(valueAt(r.curves.value[2], i), scriptValue(site.rhoYx[at]));
    EXPECT_EQ(valueAt(r.curves.value[3], i), scriptValue(site.phaseYx[at]));
    if (withErrors) {
      EXPECT_EQ(valueAt(r.curves.error[0], i), 100.0f * 0.05f);
      EXPECT_EQ(valueAt(r.curves.error[1], i), 2.5f);
    }
  }
}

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
    return importInto(read, file, choice, sounding_, twin_);
  }
  bool importInto(Reader read, const std::filesystem::path& file, int choice, SoundingRecord& sounding,
                  SmoothTwin& twin) {
    DialogScript dialogs;
    if (choice > 0) {
      dialogs.whileShown(kMtRotationDialog).press(kMtXyButton + choice - 1).press(kDialogButtonOk);
    } else {
      dialogs.whileShown(kMtRotationDialog).press(kDialogButtonCancel);
    }
    FileNameField name(file.string());
    bool cancel = false;
    read(sounding, twin, name, cancel);
    return !cancel;
  }

  // How closely a layout's digits keep the curves: relative for frequencies and resistivities,
  // absolute for phases and errors (percent and degrees).
  struct LayoutDigits {
    float frequency, rho, phase, rhoError, phaseError;
  };
  using Layout = std::string (*)(const MtCurves& curves, std::string_view title);

  // The site's EDI curves written in the layout as the file `name`, imported through the reader with
  // each choice, against the EDI import of the same choice.
  void expectReadsAsEdi(Reader read, Layout layout, const std::filesystem::path& edi, const std::string& name,
                        const LayoutDigits& digits) {
    std::ifstream source(edi);
    const MtReading reading = readEdiCurves(source, 1);
    ASSERT_EQ(reading.message, "");
    const std::filesystem::path file = folder_.path() / name;
    writeWholeFile(file, layout(reading.curves, file.stem().string()));
    SoundingRecord fromEdi;
    SmoothTwin ediTwin;
    NullifySounding(fromEdi, ediTwin);
    const std::vector<std::string> suffixes = {"XY", "YX", "Inv"};
    for (int choice = 1; choice <= 3; ++choice) {
      SCOPED_TRACE(choice);
      ASSERT_TRUE(importWith(read, file, choice));
      ASSERT_TRUE(importInto(ReadEDI, edi, choice, fromEdi, ediTwin));
      ASSERT_EQ(sounding_.NumPoints, fromEdi.NumPoints);
      EXPECT_EQ(sounding_.SoundingName.trimmed(), file.stem().string() + suffixes[static_cast<std::size_t>(choice - 1)]);
      EXPECT_EQ(sounding_.WeightMisfit, kTrue);
      for (int i = 1; i <= sounding_.NumPoints; ++i) {
        EXPECT_NEAR(sounding_.TIME(i, 1), fromEdi.TIME(i, 1), fromEdi.TIME(i, 1) * digits.frequency);
        EXPECT_NEAR(sounding_.VOLTS(i, 1), fromEdi.VOLTS(i, 1), fromEdi.VOLTS(i, 1) * digits.rho) << "point " << i;
        EXPECT_NEAR(sounding_.VOLTS(i, 2), fromEdi.VOLTS(i, 2), digits.phase) << "point " << i;
        EXPECT_NEAR(sounding_.UVOLTS(i, 1), fromEdi.UVOLTS(i, 1), digits.rhoError) << "point " << i;
        EXPECT_NEAR(sounding_.UVOLTS(i, 2), fromEdi.UVOLTS(i, 2), digits.phaseError) << "point " << i;
        EXPECT_EQ(sounding_.LMASK(i, 1), kFalse);
      }
    }
    EXPECT_TRUE(messages().empty());
    FreeSounding(fromEdi, ediTwin);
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
