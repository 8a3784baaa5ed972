// Batch > Edit Batch Flags, Batch > Start Batch Process and Edit > Station Locations through the
// program's own loop on a copy of the example database: dialogs answered by script, the document,
// the written file, the debug log and the map looked at afterwards; and a batch whose progress
// dialog's Cancel is pressed while it runs.

#include "data/batch_flags.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "platform/qt/dialog_simulation.h"
#include "shell/batch_run.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/interrupt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kAllSoundingsItem;
using testing_support::kStartBatchProcess;
using testing_support::soundingBits;

// The first two are menu commands sent to the root window. 196 and 180 are dialogs, and 1316 is a
// field of dialog 196.
constexpr int kStationLocations = 40106;
constexpr int kEditBatchFlags = 40134;
constexpr int kOptionsDialog = 196;
constexpr int kInverseChoice = 1316;
constexpr int kFlagsDialog = 180;

// The tests work on a copy in the session's folder, so what a command writes leaves the example
// file as it was, and that file can be loaded again as the reference.
class BatchCommands : public ::testing::Test {
 protected:
  // The order matters: the session comes first because its folder receives the copy, and the copy
  // must be there before start(), which opens the database named on the command line. More than
  // two soundings are required because a later test reads sounding 3.
  void SetUp() override {
    examples_ = testing_support::exampleDatabaseFile();
    session_ = std::make_unique<testing_support::ScriptedSession>(std::vector<std::string>{"EXAMPLES.OVP"});
    std::filesystem::copy_file(examples_, session_->folder() / "EXAMPLES.OVP");
    ASSERT_TRUE(session_->start());
    ASSERT_GT(shell().Database.NumSoundings, 2);
  }
  Shell& shell() { return session_->shell(); }
  // The example database as a one-worker batch inversion of all soundings leaves it.
  void invertedExamples(SoundingDatabase& reference) {
    ASSERT_TRUE(testing_support::loadDatabaseFile(reference, examples_));
    BatchRunInputs inputs;
    // The value 2 stands for all soundings here. Choosing that item in the options dialog stores
    // the same number in BatchInverse.
    inputs.inverse = 2;
    // The triple is improvement ratio, target misfit and iteration limit, taken from the running
    // shell. The reference is therefore fitted with the same settings as the batch it is compared
    // with.
    inputs.layered = {shell().InversionParameters.ImprovementRatio, shell().InversionParameters.TargetMisfit,
                      shell().InversionParameters.MaxIterations};
    inputs.method = settingsCommon().Method;
    // The first callback answers false at each poll, so nothing stops the reference run early.
    runBatch(reference, inputs, 1,
             BatchRunHost{[] { return false; }, [](int, int) {}, [](int, std::string_view) {}, [] { return true; }});
  }

  std::filesystem::path examples_;
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(BatchCommands, StationLocationsMovesASoundingMarksTheDatabaseChangedAndTheMapFollows) {
  SoundingDatabase& database = shell().Database;
  const float moved = database.Soundings(1).Easting + 50000.0f;
  // Set beforehand so that finding it false afterwards proves that the command cleared it.
  database.Saved = true;
  // Answers are queued before the command is sent, because the dialog runs inside the command. The
  // cell typed into holds the easting of sounding 1.
  session_->dialogs.next().cell(1259, 3, 1, std::to_string(moved)).press(kDialogButtonOk);
  session_->command(kStationLocations, kRootWindow);
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{172});
  EXPECT_FLOAT_EQ(database.Soundings(1).Easting, moved);
  EXPECT_FALSE(database.Saved) << "exit offers to save the move";
  const PlotFrame& map = shell().MapFrame;
  // The right edge of the map is the start plus step times divisions: a start of 0 with 6
  // divisions of 10000 reaches 60000. The moved easting must lie between the two edges.
  EXPECT_LE(map.XStart, moved);
  EXPECT_GE(map.XStart + map.XStep * static_cast<float>(map.XDivisions), moved) << "the map was scaled to hold it";
}

TEST_F(BatchCommands, EditBatchFlagsStoresTheFlagsWithTheSoundingsInTheFile) {
  // The press acts from the current cell downwards: with row 2 current, sounding 1 stays unflagged
  // and soundings 2 to the last get the inverse flag.
  session_->dialogs.whileShown(kFlagsDialog).moveTo(1273, 7, 2).press(1324).press(kDialogButtonOk);
  session_->command(kEditBatchFlags, kRootWindow);
  EXPECT_TRUE(shell().Database.Saved);
  // The flags are checked in a second database loaded from disk, so flags set just in memory would
  // fail the test.
  SoundingDatabase reread;
  ASSERT_TRUE(testing_support::loadDatabaseFile(reread, session_->folder() / "EXAMPLES.OVP"));
  ASSERT_EQ(reread.NumSoundings, shell().Database.NumSoundings);
  for (int k = 1; k <= reread.NumSoundings; ++k) {
    EXPECT_EQ(batchFlag(reread.Soundings(k), BatchFlag::Inverse), k >= 2) << k;
  }
}

TEST_F(BatchCommands, StartBatchProcessStoresOrDropsTheOpenSoundingThenInvertsAsOneWorkerDoes) {
  // OpenSounding is set first because it tells ShowDatabaseSounding which sounding to show.
  stateCommon().OpenSounding = 1;
  shell().ShowDatabaseSounding(true, true);
  ASSERT_GT(stateCommon().SoundingWindow, 0);
  // Without this mark there would be no save question, and the second scripted answer would go
  // unused.
  shell().WorkSounding.InStep = kFalse;  // an edit not stored
  const std::string name = shell().WorkSounding.SoundingName.str();
  session_->dialogs.next().choose(kInverseChoice, kAllSoundingsItem).press(kDialogButtonOk);
  session_->dialogs.next().press(testing_support::kNo);
  session_->command(kStartBatchProcess, kRootWindow);
  ASSERT_EQ(session_->dialogsShown(), (std::vector<int>{kOptionsDialog, testing_support::kSaveChangesDialog}));
  // The stored name can end in blanks, while the dialog shows it trimmed. For "MET1  " the last
  // non-blank is at index 3, so substr(0, 4) gives "MET1". A name of blanks alone gives an empty
  // text, as npos + 1 wraps to 0.
  EXPECT_EQ(session_->dialogs.shown()[1].texts.at(1002), name.substr(0, name.find_last_not_of(' ') + 1));
  EXPECT_LE(stateCommon().SoundingWindow, 0) << "the sounding window was closed";
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_EQ(settingsCommon().BatchInverse, 2);
  SoundingDatabase reference;
  invertedExamples(reference);
  SoundingDatabase& database = shell().Database;
  ASSERT_EQ(database.NumSoundings, reference.NumSoundings);
  for (int k = 1; k <= database.NumSoundings; ++k) {
    // The results are compared bit for bit, without a tolerance, so the program's batch must give
    // exactly what the one-worker run gives.
    EXPECT_EQ(soundingBits(database, k), soundingBits(reference, k)) << k;
  }
  EXPECT_TRUE(database.Saved) << "the results are on disk";
  // One line per inversion, in sounding order.
  const std::string log = session_->debugLog();
  // Each search begins at the previous match, so a line logged before its predecessor's is not
  // found and the test fails. The closing quote in the pattern keeps a name such as "MET1" from
  // matching "MET10".
  std::size_t at = 0;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    const std::string n = database.Soundings(k).SoundingName.str();
    at = log.find("InvertLayered: sounding \"" + n.substr(0, n.find_last_not_of(' ') + 1) + "\"", at);
    ASSERT_NE(at, std::string::npos) << k << "\n" << log;
  }
}

TEST_F(BatchCommands, ASmoothBatchAsksForTheStartingModelAndFitsEveryTwinAsTheSoundingWindowDoes) {
  session_->dialogs.next().choose(1317, kAllSoundingsItem).press(kDialogButtonOk);
  session_->dialogs.whileShown(testing_support::kSmoothStartingDialog).type(1294, "12").press(kDialogButtonOk);
  session_->command(kStartBatchProcess, kRootWindow);
  EXPECT_EQ(session_->dialogs.shown().at(1).dialog, testing_support::kSmoothStartingDialog);
  SoundingDatabase& database = shell().Database;
  EXPECT_EQ(database.SmoothCount, 12);
  int fitted = 0;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    const SmoothTwin& twin = database.Twins(k);
    // Both conditions are needed: the layer count alone shows that a model was set up, not that a
    // response was computed for it.
    if (twin.NumLayers == 12 && isTrue(twin.ResponseValid)) ++fitted;
  }
  EXPECT_EQ(fitted, database.NumSoundings) << "every twin has a fitted 12-layer smooth model";
  EXPECT_TRUE(stateCommon().LSMOOTH) << "the smooth view as the last sounding's selection";
  EXPECT_TRUE(database.Saved);
  // Mawlamyine 1's fit takes 4 iterations: the batch fits by the same triple as Estimate Smooth
  // Model of the sounding window, to the same model.
  const SmoothTwin batch = database.Twins(testing_support::kMawlamyine1);
  // The batch's twin was copied by value above, so whatever the window's fit stores in the
  // database cannot change the model it is compared with.
  stateCommon().OpenSounding = testing_support::kMawlamyine1;
  shell().ShowDatabaseSounding(true, true);
  // OK is pressed without typing a count, so this fit relies on the 12 layers kept from the
  // batch's dialog.
  session_->dialogs.whileShown(testing_support::kSmoothStartingDialog).press(kDialogButtonOk);
  session_->command(testing_support::kEstimateSmoothModel, stateCommon().SoundingWindow);
  const SmoothTwin& window = shell().WorkTwin;
  // This must hold before the vectors are built, since each takes its length from its own twin.
  // PAR counts from 1, so the values run from PAR(1) to PAR(NumParams).
  ASSERT_EQ(window.NumParams, batch.NumParams);
  EXPECT_EQ(std::vector<float>(&window.PAR(1), &window.PAR(1) + window.NumParams),
            std::vector<float>(&batch.PAR(1), &batch.PAR(1) + batch.NumParams));
  EXPECT_EQ(window.WeightedMisfit, batch.WeightedMisfit);
  EXPECT_EQ(window.Misfit, batch.Misfit);
}

TEST_F(BatchCommands, AnEmptyDatabaseShowsAndHidesTheProgressAndChangesNothing) {
  SoundingDatabase empty;
  // The storage is allocated before the database is moved into the shell, which then works on it
  // as its document.
  ASSERT_EQ(allocateProfileStorage(empty), 0);
  empty.DatabaseName.assign("EMPTY");
  empty.Saved = true;
  shell().Database = std::move(empty);
  session_->dialogs.next().choose(kInverseChoice, kAllSoundingsItem).press(kDialogButtonOk);
  session_->command(kStartBatchProcess, kRootWindow);
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kOptionsDialog});
  EXPECT_TRUE(session_->boxTexts().empty());
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_TRUE(shell().Database.Saved);
  EXPECT_FALSE(std::filesystem::exists(session_->folder() / "EMPTY.OVP")) << "nothing to write";
  EXPECT_NE(shell().BatchPlace.x, -1) << "the dialog was shown, and its place kept when it was hidden";
}

TEST_F(BatchCommands, CancelInTheSaveQuestionStartsNoBatch) {
  stateCommon().OpenSounding = 2;
  shell().ShowDatabaseSounding(true, true);
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  shell().WorkSounding.InStep = kFalse;
  // Sounding 3 is not the open one, but a batch over all soundings would invert it. Unchanged bits
  // show that no batch ran.
  const std::vector<std::uint32_t> before = soundingBits(shell().Database, 3);
  session_->dialogs.next().choose(kInverseChoice, kAllSoundingsItem).press(kDialogButtonOk);
  session_->dialogs.next().press(testing_support::kCancel);
  session_->command(kStartBatchProcess, kRootWindow);
  EXPECT_EQ(stateCommon().SoundingWindow, window) << "the sounding window stays";
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_EQ(soundingBits(shell().Database, 3), before);
}

TEST_F(BatchCommands, CancelPressedInTheProgressDialogStopsTheRunWithCompletedResultsKept) {
  SoundingDatabase& database = shell().Database;
  SoundingDatabase examples;
  ASSERT_TRUE(testing_support::loadDatabaseFile(examples, examples_));
  ASSERT_TRUE(testing_support::makeSurvey(database, examples, 64));
  std::vector<std::vector<std::uint32_t>> original;
  for (int k = 1; k <= database.NumSoundings; ++k) original.push_back(soundingBits(database, k));
  // It starts as true so that the check after BatchStart2 proves the call cleared it.
  bool cancel = true;
  // The steps of the batch command are called directly here, so that the test can supply its own
  // callbacks and press Cancel at a known moment.
  BatchStart2(kBatchProcessingCaption, shell().View, database,
              OpenWork{shell().WorkSounding, shell().WorkTwin, shell().DataFrames, shell().ModelFrames,
                       shell().MapFrame, shell().InversionParameters},
              kBatchProgressDialog, shell().BatchPlace, cancel);
  ASSERT_FALSE(cancel);
  EXPECT_TRUE(stateCommon().BatchInProgress);
  BatchRunInputs inputs;
  inputs.inverse = 2;
  inputs.layered = {0.98f, 1.0f, 9};
  inputs.method = settingsCommon().Method;
  int done = 0;
  bool pressed = false;
  const BatchRunResult result = runBatch(
      database, inputs, 1,  // one worker: the run is surely under way when Cancel is pressed
      BatchRunHost{[&] {
                     // The progress callback sets done and this poll reads it. Waiting for 2
                     // ensures there are completed results to keep, and pressed limits the press
                     // to one. If the dialog were missing, nothing would be pressed and the check
                     // of result.stopped would fail.
                     if (done >= 2 && !pressed) {  // a person presses Cancel while the run goes on
                       platform::NativeDialog* dialog = nativeDialog(kBatchProgressDialog);
                       if (dialog != nullptr) platform::simulateFieldPress(*dialog, dialog->fieldIndex(2));
                       pressed = true;
                     }
                     // The press does not stop the run by itself: PollInterrupt reports it, and
                     // returning that answer tells runBatch to stop.
                     return PollInterrupt(0);
                   },
                   [&](int k, int count) {
                     done = k;
                     BatchProgress(kBatchProgressDialog, k, count);
                   },
                   [&](int k, std::string_view n) { BatchShowSounding(kBatchProgressDialog, k, 64, n); },
                   [] { return true; }});
  // The end step comes before the last checks because it clears BatchInProgress and the interrupt
  // latch.
  BatchEnd2(kBatchProgressDialog, shell().BatchPlace);
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(result.stopped);
  EXPECT_GE(result.committed, 2);
  EXPECT_LT(result.committed, 64);
  int untouched = 0;
  for (int k = 1; k <= database.NumSoundings; ++k) {
    // The comparison adds 1 for a sounding whose bits are unchanged. With 3 results committed, 61
    // of the 64 must be untouched, so a half-written result would break the sum. Soundings count
    // from 1 and the vector from 0, hence k - 1.
    untouched += soundingBits(database, k) == original[static_cast<std::size_t>(k - 1)];
  }
  EXPECT_EQ(untouched, 64 - result.committed);
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_FALSE(PollInterrupt(0)) << "the latch was reset at the end";
}

}  // namespace
}  // namespace orva
