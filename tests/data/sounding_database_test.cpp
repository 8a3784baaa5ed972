// The database's sounding storage: growing, adding the working pair and deleting.

#include "data/sounding_database.h"
#include "tests/data/database_fixture.h"
#include "tests/support/recording_view.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::databaseNames;
using testing_support::makeFixturePair;
using testing_support::resetDocumentState;

class SoundingDatabaseTest : public ::testing::Test {
 protected:
  // Tests also look at stateCommon(), which is no member of this fixture, so the document state is
  // reset before each test and not left from the one before.
  void SetUp() override { resetDocumentState(database_); }
  SoundingDatabase database_;
  testing_support::RecordingView view_;
};

// Pins the start values of a new sounding. Status begins at -1 so that the 0 must come from the
// call, and positions run from 1 to NumSoundings.
TEST_F(SoundingDatabaseTest, GrowingAnEmptyDatabaseGivesNewPairsWithTheirStartUnitsAndNoArrays) {
  int status = -1;
  GrowDatabase(database_, 3, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(database_.NumSoundings, 3);
  for (int k = 1; k <= 3; ++k) {
    const SoundingRecord& s = database_.Soundings(k);
    // Unit texts have a fixed width of 10 characters: "(ohm-m)" has 7 and is filled with 3 blanks.
    EXPECT_EQ(s.RhoUnit, Text10("(ohm-m)   "));
    EXPECT_EQ(s.LengthUnit, Text10("(m)       "));
    EXPECT_EQ(s.IpUnit, Text10("(PFE)     "));
    EXPECT_EQ(s.NumComponents, 1);
    EXPECT_EQ(s.NumSweeps, 1);
    EXPECT_EQ(s.NumPoints, 0);
    EXPECT_TRUE(isTrue(s.UseMask));
    EXPECT_EQ(s.Statics, 1.0f);
    EXPECT_EQ(s.ShiftMode, 1);
    EXPECT_EQ(s.ShiftSwitch, 2);
    EXPECT_EQ(s.DipoleLength, 1.0f);
    EXPECT_FALSE(s.TIME.isAllocated());
    EXPECT_FALSE(s.VOLTS.isAllocated());
    EXPECT_FALSE(s.PAR.isAllocated());
  }
  // The second index of the frame arrays is the sounding position, so that extent must grow along
  // with the count.
  EXPECT_EQ(database_.DataFrames.extent(2), 3);
  EXPECT_EQ(database_.ModelFrames.extent(2), 3);
}

TEST_F(SoundingDatabaseTest, GrowingByNothingChangesNothing) {
  addNamedSoundings(database_, {"A"});
  // Zero and a negative number are both accepted as no work: status still becomes 0 and the count
  // stays at 1.
  for (const int n : {0, -4}) {
    int status = -1;
    GrowDatabase(database_, n, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(database_.NumSoundings, 1);
  }
}

TEST_F(SoundingDatabaseTest, GrowingKeepsEveryPairWithItsFramesAndTheTwinStillSharesTheData) {
  // The helper marks each sounding with its number: the second has 2 in VOLTS(1, 1) and in the
  // XOrigin of its frame. Pair and frame can thus be matched after the arrays have been enlarged.
  addNamedSoundings(database_, {"A", "B"});
  int status = 0;
  GrowDatabase(database_, 2, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"A", "B", "", ""}));
  EXPECT_EQ(database_.Soundings(2).VOLTS(1, 1), 2.0f);
  EXPECT_EQ(database_.DataFrames(2, 2).XOrigin, 2.0f);
  // Growing moves the pairs into larger arrays. A twin that received its own copy of the data
  // would show the right values but no longer follow changes to its sounding.
  EXPECT_TRUE(database_.Twins(2).VOLTS.sharesStorageWith(database_.Soundings(2).VOLTS));
  EXPECT_EQ(database_.SoundingNames(1), Name24("A"));
}

TEST_F(SoundingDatabaseTest, AddingTwiceGivesTwoIndependentCopiesAndOpensTheLast) {
  SoundingRecord working;
  SmoothTwin twin;
  ASSERT_EQ(makeFixturePair(working, twin), 0);
  std::array<PlotFrame, 2> dataFrames{};
  std::array<PlotFrame, 2> modelFrames{};
  // The working frames count from 0 and the database frames from 1, so element 1 here is read back
  // as DataFrames(2, k).
  dataFrames[1].XStep = 7.0f;
  PlotFrame mapFrame{};
  int status = -1;
  AddSounding(view_, database_, working, twin, dataFrames, modelFrames, mapFrame, status);
  ASSERT_EQ(status, 0);
  AddSounding(view_, database_, working, twin, dataFrames, modelFrames, mapFrame, status);
  ASSERT_EQ(status, 0);

  ASSERT_EQ(database_.NumSoundings, 2);
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  // The working pair is changed after both additions. The stored soundings must still read 101,
  // which is point 1 and component 1 of the fixture.
  working.VOLTS(1, 1) = -99.0f;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(database_.Soundings(k).VOLTS(1, 1), 101.0f);
    EXPECT_EQ(database_.SoundingNames(k), Name24("Station 7"));
    EXPECT_EQ(database_.DataFrames(2, k).XStep, 7.0f);
  }
  // The copies must be independent of each other as well as of the working pair, or an edit to one
  // stored sounding would change the other.
  EXPECT_FALSE(database_.Soundings(1).VOLTS.sharesStorageWith(database_.Soundings(2).VOLTS));
  // Each addition redraws the sounding window, then fits and draws the map with the new count.
  const std::vector<std::string> oneAddition = {"RedrawSounding", "SetSoundingMenu", "SetSoundingMenuChecks",
                                                "ShowTitle",      "ChooseRootWindow", "AutoScaleMap",
                                                "RedrawMapWindow"};
  std::vector<std::string> twoAdditions = oneAddition;
  twoAdditions.insert(twoAdditions.end(), oneAddition.begin(), oneAddition.end());
  EXPECT_EQ(view_.calls(), twoAdditions);
  // An addition contributes two counts because the map is both fitted and drawn. Both must be the
  // new count, so the database has to be enlarged before the view is called.
  EXPECT_EQ(view_.mapSoundingCounts, (std::vector<int>{1, 1, 2, 2}));
}

// One deletion case: k is the position to delete, counted from 1, and expected lists the names
// that remain, in order.
struct DeleteRow {
  std::string name;
  int k;
  std::vector<std::string> expected;
};

class DeleteSoundingsTest : public SoundingDatabaseTest, public ::testing::WithParamInterface<DeleteRow> {};

TEST_P(DeleteSoundingsTest, RemovesOnlyAnExistingPositionAndClosesTheGap) {
  addNamedSoundings(database_, {"A", "B", "C"});
  int status = -1;
  // A position outside 1 to 3 is no error: status is 0 and the names stay as they were.
  DeleteSoundings(database_, GetParam().k, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(databaseNames(database_), GetParam().expected);
  // The names, frames, soundings and twins are separate arrays and must close the gap alike. After
  // position 1 is deleted, B stands first and still carries 2 in both its frame and its voltages.
  for (int i = 1; i <= database_.NumSoundings; ++i) {
    EXPECT_EQ(database_.SoundingNames(i), database_.Soundings(i).SoundingName);
    EXPECT_EQ(database_.DataFrames(1, i).XOrigin, database_.Soundings(i).VOLTS(1, 1)) << "frames move with the pair";
    EXPECT_TRUE(database_.Twins(i).VOLTS.sharesStorageWith(database_.Soundings(i).VOLTS));
  }
}

// Positions 0 and 4 lie just outside the three soundings, where an off-by-one test would delete
// the wrong one.
INSTANTIATE_TEST_SUITE_P(
    Positions, DeleteSoundingsTest,
    ::testing::Values(DeleteRow{"Zero", 0, {"A", "B", "C"}}, DeleteRow{"Negative", -1, {"A", "B", "C"}},
                      DeleteRow{"BeyondTheCount", 4, {"A", "B", "C"}}, DeleteRow{"First", 1, {"B", "C"}},
                      DeleteRow{"Middle", 2, {"A", "C"}}, DeleteRow{"Last", 3, {"A", "B"}}),
    testing_support::rowName<DeleteRow>);

TEST_F(SoundingDatabaseTest, DeletingTheOnlySoundingLeavesNoSoundingsAndNoArrays) {
  addNamedSoundings(database_, {"A"});
  int status = -1;
  DeleteSoundings(database_, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(database_.NumSoundings, 0);
  // The last deletion must release the arrays and not leave them allocated with no elements.
  EXPECT_FALSE(database_.Soundings.isAllocated());
  EXPECT_FALSE(database_.Twins.isAllocated());
  EXPECT_FALSE(database_.SoundingNames.isAllocated());
  EXPECT_FALSE(database_.DataFrames.isAllocated());
  EXPECT_FALSE(database_.ModelFrames.isAllocated());
}

}  // namespace
}  // namespace orva
