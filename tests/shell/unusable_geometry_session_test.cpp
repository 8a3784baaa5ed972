// A sounding whose geometry no solver can use, through the program's own loop on the example
// database: File > Import > ASCII Data File > TEM Data with the lake survey's coincident-loop file,
// whose loop size the file's layout does not give, refused in the entry dialog until the loop is
// typed and adding nothing when that dialog is cancelled; and a loop of size 0 told by its field,
// with nothing computed, by Calculate > Forward, Multiple Iterations and a batch run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/batch_run.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kImportTem = 40086;
constexpr int kTemColumnsDialog = 161;
constexpr int kSweepGrid = 1219;
using testing_support::kCoincidentLoopButton;
using testing_support::kVoltsPerAmpButton;
using testing_support::kMicrosecondsButton;
using testing_support::kMet1;
constexpr std::string_view kLoopSizeRefused = "Both loop dimensions must be positive";
constexpr std::string_view kLoopSizeZero = "Loop size X must be positive (it is 0)";

class UnusableGeometrySession : public ::testing::Test {
 protected:
  // 40086 on the lake file as a coincident-loop sounding in V/A over microseconds, its gates 9 to 28;
  // in the entry dialog the sweep's frequency and ramp typed, the loop size as given (none: left
  // at 0), OK pressed, then Cancel where the dialog is still shown.
  void importTem(const std::string& loopSize, bool cancelAtTheEnd) {
    StandardDialogScript files;
    files.chooseFiles({(samples / "tzi10_txt.tem").string()});
    DialogScript d;
    if (stateCommon().OpenSounding > 0) d.next().press(testing_support::kNo);
    d.next().press(kCoincidentLoopButton).press(kVoltsPerAmpButton).press(kMicrosecondsButton).press(kDialogButtonOk);
    DialogScript& columns = d.whileShown(kTemColumnsDialog);
    if (!(stateCommon().FirstRow > 0)) columns.press(1046).press(1048);  // the row boxes as the last import left them
    columns.type(1047, "17").type(1049, "36").type(1222, "2").type(1223, "3").press(kDialogButtonOk);
    DialogScript& entry = d.whileShown(testing_support::kLoopEntryDialog);
    entry.cell(kSweepGrid, 2, 1, "10").cell(kSweepGrid, 3, 1, "0");
    if (!loopSize.empty()) entry.type(1227, loopSize).type(1228, loopSize);
    entry.press(kDialogButtonOk);
    if (cancelAtTheEnd) entry.press(kDialogButtonCancel);
    session.command(kImportTem, kRootWindow);
  }

  Shell& shell() { return session.shell(); }

  const fs::path samples = fs::absolute("fixtures/samples");
  const fs::path examples = testing_support::exampleDatabaseFile();
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
};

TEST_F(UnusableGeometrySession, TheTemEntryRefusesALoopOfSizeZeroAndItsCancelAddsNothing) {
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  const int before = shell().Database.NumSoundings;
  // The loop left at 0: OK refused by name, then Cancel.
  importTem("", true);
  EXPECT_TRUE(shell().Cancelled);
  EXPECT_EQ(shell().Database.NumSoundings, before);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{std::string(kLoopSizeRefused)});
  // With the loop typed, OK adds the sounding.
  importTem("20.3", false);
  ASSERT_FALSE(shell().Cancelled);
  ASSERT_EQ(shell().Database.NumSoundings, before + 1);
  EXPECT_EQ(shell().WorkSounding.LoopSizeX, 20.3f);
  EXPECT_EQ(shell().WorkSounding.NumPoints, 20);
  EXPECT_EQ(session.boxTexts().size(), 1u);
}

TEST_F(UnusableGeometrySession, ForwardInversionAndBatchTellALoopOfSizeZeroAndComputeNothing) {
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  stateCommon().OpenSounding = kMet1;
  shell().ShowDatabaseSounding(true, true);
  shell().HandleWaitingMessages();
  SoundingRecord& met1 = shell().WorkSounding;
  ASSERT_TRUE(sameDataType(met1.DataType, kCoincidentLoopTEM));
  met1.LoopSizeX = 0.0f;
  const std::vector<float> model(&met1.PAR(1), &met1.PAR(1) + met1.NumParams);
  session.command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{std::string(kLoopSizeZero)});
  EXPECT_FALSE(isTrue(met1.ResponseValid));
  session.command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  ASSERT_EQ(session.boxTexts().size(), 2u);
  EXPECT_EQ(session.boxTexts()[1], kLoopSizeZero);
  EXPECT_FALSE(isTrue(met1.ResponseValid));
  EXPECT_EQ(std::vector<float>(&met1.PAR(1), &met1.PAR(1) + met1.NumParams), model);

  // A batch inversion of the database with MET1's loop at 0: MET1 reported by the field, the
  // other soundings inverted.
  SoundingDatabase database;
  ASSERT_TRUE(testing_support::loadDatabaseFile(database, examples));
  database.Soundings(kMet1).LoopSizeX = 0.0f;
  BatchRunInputs inputs;
  inputs.inverse = 2;
  inputs.layered = {0.98f, 1.0f, 9};
  inputs.method = settingsCommon().Method;
  const BatchRunResult result =
      runBatch(database, inputs, 1, BatchRunHost{[] { return false; }, [](int, int) {}, [](int, std::string_view) {}, [] { return true; }});
  const std::string reports = ::testing::PrintToString(result.reports);
  EXPECT_NE(reports.find("MET1"), std::string::npos) << reports;
  EXPECT_NE(reports.find(kLoopSizeZero), std::string::npos) << reports;
  EXPECT_FALSE(isTrue(database.Soundings(kMet1).ResponseValid));
  EXPECT_TRUE(isTrue(database.Soundings(kMet1 + 1).ResponseValid));
}

}  // namespace
}  // namespace orva
