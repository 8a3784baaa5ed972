// Marine CSEM soundings through their column files, in the marine menus (--marine) with the
// dialogs answered by script: an inline and a broadside sounding typed in (File > New > Sounding >
// Marine FEM Data) at 0.25 Hz, offsets 1 to 6 km, one value masked, computed (Calculate > Forward),
// written by File > Export > ASCII Data File and ASCII Synthetics File, whose rows hold the
// frequency and each offset, and read back through File > Import > ASCII Data File > Marine FEM Data,
// whose columns dialog asks for the offsets: offsets, amplitudes, phases, errors and masks come back
// to the bit, and Forward gives the same fit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/state_common.h"
#include "platform/qt/native_grid.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/data_file_rows.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/layered_model.h"
#include "tests/support/script_number_texts.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kNewMarineFemCommand = 40180;
constexpr int kImportMarineFemCommand = 40178;
constexpr int kSyntheticsCommand = 40017;
constexpr int kNoiseDialog = 220;
constexpr int kNoiseField = 1398;
constexpr int kMarineFemParameters = 237;
constexpr int kMarineFemEntry = 239;
constexpr int kPairsGrid = 1156;
constexpr int kAmplitudePhaseColumns = 229;
constexpr int kFirstColumnLabel = 1130;
constexpr int kCsemPoints = 6;
constexpr int kCsemMaskedPoint = 4;

// Point i (from 1): 1 km apart, the field falling and its phase turning with the offset.
double offsetOf(int i) { return 1000.0 * i; }
double amplitudeOf(int i) { return 0.18 / (1.0 + 0.37 * i * i); }
double phaseOf(int i) { return -43.5 * i; }
double amplitudeErrorOf(int i) { return 2.0 + 0.25 * i; }
double phaseErrorOf(int i) { return 1.0 + 0.5 * i; }

class MarineCsemFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }
  Shell& shell() { return session_.shell(); }
  SoundingRecord& sounding() { return shell().WorkSounding; }
  int soundingWindow() const { return stateCommon().SoundingWindow; }
  void answerParameters(DialogScript& script, int typeButton) {
    script.whileShown(kMarineFemParameters)
        .press(typeButton)
        .type(1125, "0.25")   // the frequency
        .type(1346, "1000")   // the sea's depth
        .type(1347, "0.3")    // the sea's resistivity
        .press(kDialogButtonOk);
  }
  // File > New > Sounding > Marine FEM Data with the points typed into its grid and point
  // kCsemMaskedPoint's amplitude masked.
  void typeIn(int typeButton, const std::string& name) {
    platform::setClipboardText("Yes\r\n");
    DialogScript script;
    testing_support::declineStoringOpenSounding(shell(), script);
    answerParameters(script, typeButton);
    DialogScript& grid = script.whileShown(kMarineFemEntry);
    for (int i = 1; i <= kCsemPoints; ++i) {
      grid.cell(kPairsGrid, 2, i, testing_support::pythonRepr(offsetOf(i)))
          .cell(kPairsGrid, 3, i, testing_support::pythonRepr(amplitudeOf(i)))
          .cell(kPairsGrid, 4, i, testing_support::pythonRepr(amplitudeErrorOf(i)))
          .cell(kPairsGrid, 6, i, testing_support::pythonRepr(phaseOf(i)))
          .cell(kPairsGrid, 7, i, testing_support::pythonRepr(phaseErrorOf(i)));
    }
    grid.moveTo(kPairsGrid, 2, 1).paste(kPairsGrid, 5, kCsemMaskedPoint).press(kDialogButtonOk);
    script.next().type(testing_support::kSoundingNameField, name).press(kDialogButtonOk);
    ASSERT_TRUE(session_.choose(kNewMarineFemCommand, kRootWindow));
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_.boxTexts());
  }
  // The file a command of the sounding window writes.
  fs::path written(int command, const std::string& name) {
    const fs::path file = session_.folder() / name;
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript noise;
    if (command == kSyntheticsCommand) noise.next().type(kNoiseField, "0").press(kDialogButtonOk);
    session_.command(command, soundingWindow());
    EXPECT_TRUE(fs::exists(file)) << ::testing::PrintToString(session_.boxTexts());
    if (command == kSyntheticsCommand) {
      EXPECT_EQ(noise.shown().at(0).dialog, kNoiseDialog);
    }
    return file;
  }
  // File > Import > ASCII Data File > Marine FEM Data of a file the data export wrote: number,
  // frequency, offset, amplitude, phase, their errors, the masks. The columns dialog as shown.
  DialogScript::Shown importData(int typeButton, const fs::path& file) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    testing_support::declineStoringOpenSounding(shell(), script);
    answerParameters(script, typeButton);
    script.whileShown(kAmplitudePhaseColumns)
        .type(1133, "3")
        .type(1169, "4")
        .type(1168, "5")
        .type(1170, "6")
        .type(1171, "7")
        .type(testing_support::kMasksField, "8")
        .press(kDialogButtonOk);
    session_.command(kImportMarineFemCommand, kRootWindow);
    for (const DialogScript::Shown& shown : script.shown()) {
      if (shown.dialog == kAmplitudePhaseColumns) return shown;
    }
    ADD_FAILURE() << "no columns dialog";
    return {};
  }
  float forward() {
    EXPECT_TRUE(session_.choose(testing_support::kForwardCommand, soundingWindow()));
    EXPECT_TRUE(isTrue(sounding().ResponseValid));
    return sounding().MisfitPercent;
  }

  testing_support::ScriptedSession session_{{std::string(menuModeOption(MenuMode::Marine))}};
};

TEST_F(MarineCsemFiles, TypedInSoundingsGoOutWithTheirOffsetsAndComeBackWithTheSameFit) {
  struct Case {
    int button;
    std::string_view type;
    const char* name;
  };
  for (const Case& c : {Case{1340, kMarineFEMInlineE, "INLINE"}, Case{1341, kMarineFEMBroadsideE, "BROADSIDE"}}) {
    SCOPED_TRACE(c.name);
    typeIn(c.button, c.name);
    ASSERT_EQ(sounding().DataType.view(), c.type);
    ASSERT_EQ(sounding().NumPoints, kCsemPoints);
    ASSERT_EQ(PutModel(sounding(), testing_support::layeredModel({1.0f, 50.0f, 1.0f, 1000.0f, 100.0f})), 0);
    sounding().UseMask = kTrue;  // the masked point left out, as after every import
    const float typedFit = forward();
    const SoundingRecord typed = sounding();
    EXPECT_EQ(typed.TIME(2, 2), 2000.0f);
    EXPECT_EQ(typed.TIME(2, 1), 0.25f);

    // The data file: frequency, offset, amplitude, phase, their errors, masks.
    const fs::path data = written(testing_support::kExportFlatData, std::string(c.name) + ".DAT");
    const std::vector<std::vector<double>> dataRows = testing_support::rowsOf(data);
    ASSERT_EQ(dataRows.size(), static_cast<std::size_t>(kCsemPoints));
    for (int i = 1; i <= kCsemPoints; ++i) {
      const std::vector<double>& row = dataRows[static_cast<std::size_t>(i - 1)];
      ASSERT_EQ(row.size(), 9u);
      EXPECT_EQ(static_cast<float>(row[1]), 0.25f);
      EXPECT_EQ(static_cast<float>(row[2]), typed.TIME(i, 2));
      EXPECT_EQ(row[7], i == kCsemMaskedPoint ? 1.0 : 0.0);
    }
    // The synthetic file: frequency, offset and the computed amplitude and phase.
    const std::vector<std::vector<double>> synthetics = testing_support::rowsOf(written(kSyntheticsCommand, "SYN.DAT"));
    ASSERT_EQ(synthetics.size(), static_cast<std::size_t>(kCsemPoints));
    for (int i = 1; i <= kCsemPoints; ++i) {
      const std::vector<double>& row = synthetics[static_cast<std::size_t>(i - 1)];
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(static_cast<float>(row[1]), 0.25f);
      EXPECT_EQ(static_cast<float>(row[2]), typed.TIME(i, 2));
      EXPECT_EQ(static_cast<float>(row[3]), typed.SVOLT(i, 1));
      EXPECT_EQ(static_cast<float>(row[4]), typed.SVOLT(i, 2));
    }

    const DialogScript::Shown columns = importData(c.button, data);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_.boxTexts());
    EXPECT_EQ(columns.texts.at(kFirstColumnLabel), "Column for Offset (meters):");
    const SoundingRecord& read = sounding();
    ASSERT_EQ(read.DataType.view(), c.type);
    ASSERT_EQ(read.NumPoints, kCsemPoints);
    for (int i = 1; i <= kCsemPoints; ++i) {
      EXPECT_EQ(read.TIME(i, 1), 0.25f) << "point " << i;
      EXPECT_EQ(read.TIME(i, 2), typed.TIME(i, 2)) << "point " << i;
      for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(read.VOLTS(i, k), typed.VOLTS(i, k)) << "point " << i << ", component " << k;
        EXPECT_EQ(read.UVOLTS(i, k), typed.UVOLTS(i, k)) << "point " << i << ", component " << k;
        EXPECT_EQ(read.LMASK(i, k), typed.LMASK(i, k)) << "point " << i << ", component " << k;
      }
    }
    EXPECT_TRUE(isTrue(read.WeightMisfit));
    EXPECT_EQ(forward(), typedFit);
    for (int i = 1; i <= kCsemPoints; ++i) EXPECT_EQ(sounding().SVOLT(i, 1), typed.SVOLT(i, 1)) << "point " << i;
  }
  EXPECT_TRUE(session_.boxTexts().empty()) << session_.boxTexts().front();
}

}  // namespace
}  // namespace orva
