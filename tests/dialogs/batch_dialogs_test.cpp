// The batch set-up dialogs and the station locations grid answered through their real dialogs: what
// they open on, what the column buttons and typed cells do, what OK and Cancel store, and the
// refusals of an empty database and of more soundings than the grids hold.

#include "data/batch_flags.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "dialogs/commands/batch_setup.h"
#include "dialogs/commands/edit_locations.h"
#include "tests/data/database_fixture.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// Resource numbers by which the scripts address dialogs and fields. The locations grid has the
// same number in both forms of its dialog, 172 and 285.
constexpr int kOptionsDialog = 196;
constexpr int kFlagsDialog = 180;
constexpr int kFlagsGrid = 1273;
constexpr int kColumnOn = 1324;
constexpr int kColumnOff = 1323;
constexpr int kToggle = 1325;
constexpr int kLocationsGrid = 1259;

// Each test gets its own database, but stateCommon() and the event settings are shared by the
// whole program, so the fixture resets them around every test.
class BatchDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installResources(programResources());
    installGridFieldMaker();  // as the root window's opening does
    stateCommon() = StateCommon{};
    testing_support::resetDocumentState(database);
  }
  // A test that stops at a failed assertion may leave a batch marked as running; clearing the
  // shared state and enabling button events keeps that from the next test.
  void TearDown() override {
    stateCommon() = StateCommon{};
    WEventEnable(EvButton, 1);
  }
  // n soundings S1..Sn of the type.
  void addSoundings(int n, std::string_view type = kSchlumbergerArray) {
    // Names and eastings follow NumSoundings rather than k, so a second call continues the series:
    // after two soundings the next is S3 at easting 300.
    for (int k = 1; k <= n; ++k) {
      const std::string name = "S" + std::to_string(database.NumSoundings + 1);
      testing_support::addNamedSoundings(database, {name.c_str()});
      SoundingRecord& s = database.Soundings(database.NumSoundings);
      s.DataType.assign(type);
      s.Easting = 100.0f * static_cast<float>(database.NumSoundings);
      s.Northing = 50.0f;
      s.RxX = 7.0f;
      // The twin holds a data type of its own, which has to agree with the sounding's.
      database.Twins(database.NumSoundings).DataType.assign(type);
    }
  }
  // One 0 or 1 for each sounding in database order, so an expected list reads like a grid column
  // from top to bottom.
  std::vector<int> flagsOf(BatchFlag flag) {
    std::vector<int> on;
    for (int k = 1; k <= database.NumSoundings; ++k) on.push_back(batchFlag(database.Soundings(k), flag) ? 1 : 0);
    return on;
  }

  SoundingDatabase database;
};

TEST_F(BatchDialogs, RunOptionsShowOutOfRangeChoicesAsNoSoundingsAndStoreOnlyOnOk) {
  DialogScript script;
  script.next().choose(1316, 3).press(kDialogButtonOk);  // items from 0: "All Flagged Soundings"
  script.next().choose(1314, 3).press(kDialogButtonCancel);
  // 7 and 0 lie outside the choices and are shown as "No Soundings"; OK then stores them as 1.
  // List items count from 0 but stored choices from 1, so picking item 3 turns inverse from 2 into
  // 4, while smooth keeps its valid 5.
  int forward = 7, inverse = 2, equivalence = 0, smooth = 5;
  bool cancel = true;
  BatchRunOptions(forward, inverse, equivalence, smooth, cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  const DialogScript::Shown& shown = script.shown()[0];
  EXPECT_EQ(shown.caption, "Batch Run Options");
  EXPECT_EQ(shown.texts.at(1314), "No Soundings");
  EXPECT_EQ(shown.texts.at(1316), "All Soundings");
  EXPECT_EQ(shown.texts.at(1315), "No Soundings");
  EXPECT_EQ(shown.texts.at(1317), "Flagged Sndgs not calculated");
  EXPECT_FALSE(cancel);
  EXPECT_EQ((std::vector<int>{forward, inverse, equivalence, smooth}), (std::vector<int>{1, 4, 1, 5}));
  // The second scripted answer picks item 3 for forward, which OK would have stored as 4; after
  // Cancel it is still 1.
  BatchRunOptions(forward, inverse, equivalence, smooth, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(forward, 1) << "Cancel stores nothing";
}

TEST_F(BatchDialogs, ChoicesTakeTheSoundingsTheirNamesSay) {
  // choice, flagged, computed -> taken
  struct Row {
    int choice;
    bool flagged, computed, taken;
  };
  // Choice 1 takes none, 2 takes all, 3 those not yet computed, 4 the flagged ones, and 5 those
  // flagged and not yet computed. 7 is out of range and takes none, even when the sounding is
  // flagged.
  const Row rows[] = {{1, true, false, false}, {2, false, true, true},  {3, false, true, false},
                      {3, true, false, true},  {4, true, true, true},   {4, false, false, false},
                      {5, true, true, false},  {5, true, false, true},  {7, true, false, false}};
  for (const Row& row : rows) {
    EXPECT_EQ(batchChoiceTakes(row.choice, row.flagged, row.computed), row.taken)
        << row.choice << " " << row.flagged << " " << row.computed;
  }
}

// Rows are soundings, and a column button changes its column from the current row to the last one.
// Existing flags are set beforehand both above and below the starting rows, to show which of them
// a button reaches.
TEST_F(BatchDialogs, ColumnButtonsWorkFromTheCurrentRowDownAndOkStoresEveryRow) {
  addSoundings(8);
  setBatchFlag(database.Soundings(2), BatchFlag::Inverse, true);
  setBatchFlag(database.Soundings(8), BatchFlag::M, true);
  setBatchGroup(database.Soundings(3), 4);
  database.Soundings(1).ResolutionPresent = kTrue;
  DialogScript script;
  // Positions are column, then row. Column 7 from row 5 turns Inverse on for soundings 5 to 8.
  // Toggling column 13 from row 7 turns M on for 7 and off for 8, which had it. Column 5 goes on
  // from row 1 and off again from row 3, leaving Forward on for 1 and 2 only.
  script.whileShown(kFlagsDialog)
      .moveTo(kFlagsGrid, 7, 5)
      .press(kColumnOn)
      .moveTo(kFlagsGrid, 13, 7)
      .press(kToggle)
      .moveTo(kFlagsGrid, 5, 1)
      .press(kColumnOn)
      .moveTo(kFlagsGrid, 5, 3)
      .press(kColumnOff)
      .cell(kFlagsGrid, 14, 6, "9")
      .moveTo(kFlagsGrid, 1, 1)
      .press(kDialogButtonOk);
  bool cancel = true;
  BatchSubmitFlags(database.Soundings, database.Twins, database.NumSoundings, cancel);
  EXPECT_FALSE(cancel);
  ASSERT_FALSE(script.shown().empty());
  EXPECT_EQ(script.shown()[0].caption, "Batch Submit Flags");
  EXPECT_EQ(flagsOf(BatchFlag::Inverse), (std::vector<int>{0, 1, 0, 0, 1, 1, 1, 1})) << "rows 1 to 4 as they were";
  EXPECT_EQ(flagsOf(BatchFlag::M), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(flagsOf(BatchFlag::Forward), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(flagsOf(BatchFlag::Smooth), (std::vector<int>(8, 0)));
  // The 9 typed in column 14 reaches sounding 6, while the group 4 of sounding 3, never touched in
  // the grid, passes through OK unchanged.
  EXPECT_EQ(batchGroup(database.Soundings(6)), 9);
  EXPECT_EQ(batchGroup(database.Soundings(3)), 4);
}

// The button has already switched on column 9 for all six rows when Cancel is pressed, so the
// zeros show that the grid works on a copy until OK.
TEST_F(BatchDialogs, CancelInTheFlagsGridStoresNothing) {
  addSoundings(6);
  DialogScript script;
  script.whileShown(kFlagsDialog).moveTo(kFlagsGrid, 9, 1).press(kColumnOn).press(kDialogButtonCancel);
  bool cancel = false;
  BatchSubmitFlags(database.Soundings, database.Twins, database.NumSoundings, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(flagsOf(BatchFlag::Equivalence), (std::vector<int>(6, 0)));
}

TEST_F(BatchDialogs, GridsRefuseMoreSoundingsThanTheyHold) {
  int status = 0;
  // One more than the grids hold is the smallest count that must be refused.
  GrowDatabase(database, kBatchGridRows + 1, status);
  ASSERT_EQ(status, 0);
  MessageBoxScript boxes;
  DialogScript script;
  bool cancel = false;
  BatchSubmitFlags(database.Soundings, database.Twins, database.NumSoundings, cancel);
  EXPECT_TRUE(cancel);
  // Set back to false, so that the refusal by EditLocations has to set it again by itself.
  cancel = false;
  EditLocations(database, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[0].text, kTooManySoundingsForGrid);
  EXPECT_EQ(boxes.shown()[1].text, kTooManySoundingsForGrid);
  EXPECT_TRUE(script.shown().empty()) << "no grid is shown";
}

TEST_F(BatchDialogs, LocationsOfAnEmptyDatabaseAreRefused) {
  MessageBoxScript boxes;
  bool cancel = false;
  EditLocations(database, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "No Soundings!");
}

TEST_F(BatchDialogs, ATypedLocationConfirmedByOkIsStoredAndTheDatabaseMarkedChanged) {
  addSoundings(3);
  // Starts as saved, so a false value at the end can come only from the edit.
  database.Saved = true;
  DialogScript script;
  // Column 3 is the easting and row 2 the second sounding; the neighbours' eastings are checked
  // below to show that only this row moved.
  script.next().cell(kLocationsGrid, 3, 2, "1234.5").press(kDialogButtonOk);
  bool cancel = true;
  EditLocations(database, cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, 172);
  EXPECT_EQ(script.shown()[0].caption, "Sounding Locations");
  EXPECT_FALSE(cancel);
  EXPECT_EQ(database.Soundings(2).Easting, 1234.5f);
  EXPECT_EQ(database.Twins(2).Easting, 1234.5f) << "the twin's image of the data part follows";
  EXPECT_EQ(database.Soundings(1).Easting, 100.0f);
  EXPECT_EQ(database.Soundings(3).Easting, 300.0f);
  EXPECT_FALSE(database.Saved) << "exit must offer to save the moved station";
}

TEST_F(BatchDialogs, LocationsUnchangedOrCancelledLeaveTheDatabaseSaved) {
  addSoundings(2);
  database.Saved = true;
  // The answers are used in order, one for each EditLocations call: first OK with nothing typed,
  // then a northing typed in column 4 and cancelled. Neither may clear Saved.
  DialogScript script;
  script.next().press(kDialogButtonOk);
  script.next().cell(kLocationsGrid, 4, 1, "99").press(kDialogButtonCancel);
  bool cancel = true;
  EditLocations(database, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(database.Saved);
  EditLocations(database, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(database.Soundings(1).Northing, 50.0f);
  EXPECT_TRUE(database.Saved);
}

// A single fixed-loop sounding among the three is enough to bring dialog 285 with its coil
// columns, 7 for RxX and 8 for RxY. The 55 typed in the Schlumberger row must be ignored, leaving
// the 7 that addSoundings stored.
TEST_F(BatchDialogs, AFixedLoopSoundingBringsTheCoilColumnsEditableInLoopRowsOnly) {
  addSoundings(2);
  addSoundings(1, kFixedLoopTEM);
  DialogScript script;
  script.next()
      .cell(kLocationsGrid, 7, 1, "55")
      .cell(kLocationsGrid, 7, 3, "66")
      .cell(kLocationsGrid, 8, 3, "-3")
      .moveTo(kLocationsGrid, 3, 1)
      .press(kDialogButtonOk);
  bool cancel = true;
  EditLocations(database, cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, 285);
  EXPECT_EQ(script.shown()[0].caption, "Sounding and Receiver Locations");
  EXPECT_FALSE(cancel);
  EXPECT_EQ(database.Soundings(1).RxX, 7.0f) << "a Schlumberger row's coil cell is read-only";
  EXPECT_EQ(database.Soundings(3).RxX, 66.0f);
  EXPECT_EQ(database.Soundings(3).RxY, -3.0f);
}

TEST_F(BatchDialogs, CalculationsCountTheOpenProfileAndBatchProcessingTheDatabase) {
  addSoundings(6);
  // The profile holds three of the six soundings, so the two ways of counting give different
  // numbers.
  testing_support::addProfile(database, "LINE", {2, 4, 5});
  stateCommon().OpenProfile = 1;
  SoundingRecord sounding;
  SmoothTwin twin;
  WorkingFrames frames{};
  PlotFrame mapFrame;
  InversionControls controls;
  WindowlessView view;
  BatchDialogPlace place;
  struct Row {
    bool calculation;
    int count;
  };
  // The profile stays open in both passes: BatchStart counts its 3 soundings, while BatchStart2
  // disregards it and counts all 6.
  for (const Row row : {Row{true, 3}, Row{false, 6}}) {
    bool cancel = true;
    const OpenWork work{sounding, twin, frames, frames, mapFrame, controls};
    if (row.calculation) {
      BatchStart("Multiple Iteration Inversion", view, database, work, kBatchProgressDialog, place, cancel);
    } else {
      BatchStart2(kBatchProcessingCaption, view, database, work, kBatchProgressDialog, place, cancel);
    }
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(stateCommon().BatchInProgress);
    // Makes the progress dialog current, since the field read that follows names no dialog.
    WDialogSelect(kBatchProgressDialog);
    int count = 0;
    WDialogGetInteger(kBatchCountField, count);
    EXPECT_EQ(count, row.count) << row.calculation;
    BatchProgress(kBatchProgressDialog, 1, 1);  // one sounding of one: a valid range all the same
    // Each start has its own end: BatchStart goes with BatchEnd, which also needs the database,
    // and BatchStart2 with BatchEnd2.
    if (row.calculation) {
      BatchEnd(database, kBatchProgressDialog, place);
    } else {
      BatchEnd2(kBatchProgressDialog, place);
    }
    EXPECT_FALSE(stateCommon().BatchInProgress);
    EXPECT_NE(place.x, -1) << "the place is kept for the next batch";
  }
}

}  // namespace
}  // namespace orva
