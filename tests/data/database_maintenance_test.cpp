// Keeping profiles in step with the database: removing positions, deleting soundings, sorting,
// removing duplicates and clearing the database.

#include "data/database_maintenance.h"
#include "tests/data/database_fixture.h"
#include "tests/support/recording_view.h"
#include "tests/support/row_name.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::addProfile;
using testing_support::databaseNames;
using testing_support::indicesOf;
using testing_support::namesShownBy;
using testing_support::resetDocumentState;
using Names = std::vector<std::string>;
using Indices = std::vector<int>;

// Holds one database and one recording view per test. The tests also write to stateCommon(), which
// lives outside the fixture, and there is no TearDown to put it back. The reset in SetUp therefore
// has to run before each test, or the window and open-item numbers set by one test would reach the
// next.
class MaintenanceTest : public ::testing::Test {
 protected:
  void SetUp() override { resetDocumentState(database_); }
  SoundingDatabase database_;
  testing_support::RecordingView view_;
};

TEST_F(MaintenanceTest, DroppingAPositionOfTheOpenProfileRemovesItsWorkingCopyToo) {
  addNamedSoundings(database_, {"A", "B", "C"});
  ProfileRecord& profile = addProfile(database_, "P1", {3, 1, 2});
  // Makes the working copies that copyCount and SoundingCopies read below. The tests that skip
  // this call drop positions from a profile that has only its index list.
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  int status = -1;
  DropProfileSounding(profile, 2, status);
  EXPECT_EQ(status, 0);
  // Positions 1 to 3 hold C, A and B. Dropping position 2 takes out A, so the indices {3, 1, 2}
  // become {3, 2}; the argument is a position in the profile, not a sounding number.
  EXPECT_EQ(indicesOf(profile), (Indices{3, 2}));
  ASSERT_EQ(copyCount(profile), 2);
  EXPECT_EQ(profile.SoundingCopies(1).SoundingName, Name24("C"));
  EXPECT_EQ(profile.SoundingCopies(2).SoundingName, Name24("B"));
  // The second subscript is the position. The frame carries the number of its sounding, so 2 shows
  // that B's frame moved down from position 3 together with the sounding copy.
  EXPECT_EQ(profile.DataFrameCopies(1, 2).XOrigin, 2.0f);
  EXPECT_EQ(profile.Distance(2), 30.0f);
}

TEST_F(MaintenanceTest, DroppingAPositionOutsideTheProfileLeavesStatusAndProfile) {
  addNamedSoundings(database_, {"A"});
  ProfileRecord& profile = addProfile(database_, "P1", {1});
  // With one position the valid range is 1 to 1, so 0 and 2 are the nearest values outside it on
  // either side.
  for (const int k : {0, 2}) {
    // A marker that neither success nor an earlier call would leave behind: finding 77 afterwards
    // shows that status was not written at all. Callers must not take an unchanged status for a
    // result.
    int status = 77;
    DropProfileSounding(profile, k, status);
    EXPECT_EQ(status, 77);
    EXPECT_EQ(profile.SoundingCount, 1);
  }
  int status = -1;
  DropProfileSounding(profile, 1, status);
  EXPECT_EQ(profile.SoundingCount, 0);
}

struct RenumberRow {
  std::string name;
  Indices positions;
  int deleted;
  Indices expected;
};

class RenumberTest : public MaintenanceTest, public ::testing::WithParamInterface<RenumberRow> {};

// Deleting sounding 2 from {2, 3, 2, 4} first removes the last 2, giving {2, 3, 4}, then lowers
// each index above 2 by one, giving {2, 2, 3}. The earlier 2 is not above the deleted number, so
// it stays as it is.
TEST_P(RenumberTest, RemovesTheLastPositionOfTheDeletedSoundingAndLowersTheIndicesAbove) {
  addNamedSoundings(database_, {"A", "B", "C", "D"});
  ProfileRecord& profile = addProfile(database_, "P", GetParam().positions);
  int status = 55;
  RenumberProfileSoundings(profile, GetParam().deleted, status);
  EXPECT_EQ(indicesOf(profile), GetParam().expected);
  EXPECT_EQ(profile.SoundingCount, static_cast<int>(GetParam().expected.size()));
}

// When the sounding is not held, no position goes but the indices still shift: {1, 4, 3} without
// sounding 2 becomes {1, 3, 2}. When it is held once, {4, 2, 1} loses its middle position and the
// 4 drops to 3.
INSTANTIATE_TEST_SUITE_P(
    Profiles, RenumberTest,
    ::testing::Values(RenumberRow{"NotHeldOnlyRenumbers", {1, 4, 3}, 2, {1, 3, 2}},
                      RenumberRow{"HeldOnce", {4, 2, 1}, 2, {3, 1}},
                      RenumberRow{"HeldTwiceLosesTheLast", {2, 3, 2, 4}, 2, {2, 2, 3}},
                      RenumberRow{"EmptyProfile", {}, 1, {}}),
    testing_support::rowName<RenumberRow>);

TEST_F(MaintenanceTest, DeletingASoundingHeldByTheOpenProfileAndTwoOthersKeepsEveryOtherPositionRight) {
  addNamedSoundings(database_, {"A", "B", "C", "D"});
  ProfileRecord& open = addProfile(database_, "Open", {1, 2, 4});
  addProfile(database_, "Second", {2, 3});
  addProfile(database_, "Third", {4, 2, 1});
  addProfile(database_, "Only", {2});
  ASSERT_EQ(AllocProfileArrays(open, database_), 0);
  // Both numbers count from 1 and index the database: the first profile is open, and sounding 4,
  // which is D, is open.
  stateCommon().OpenProfile = 1;
  stateCommon().OpenSounding = 4;

  int status = -1;
  deleteSoundingEverywhere(database_, 2, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(databaseNames(database_), (Names{"A", "C", "D"}));
  // Compared by name rather than by index, so an index that was not lowered would show up as the
  // wrong sounding. Here {1, 2, 4} becomes {1, 3}, and 3 is now D.
  EXPECT_EQ(namesShownBy(database_, database_.Profiles(1)), (Names{"A", "D"}));
  EXPECT_EQ(namesShownBy(database_, database_.Profiles(2)), (Names{"C"}));
  EXPECT_EQ(namesShownBy(database_, database_.Profiles(3)), (Names{"D", "A"}));
  EXPECT_EQ(database_.Profiles(4).SoundingCount, 0) << "a profile left without positions stays";
  EXPECT_EQ(database_.NumProfiles, 4);
  EXPECT_FALSE(open.Saved);
  ASSERT_EQ(copyCount(open), 2);
  EXPECT_EQ(open.SoundingCopies(2).SoundingName, Name24("D"));
  // D moved from 4 to 3 when B went, and the open sounding must follow it to go on meaning D.
  EXPECT_EQ(stateCommon().OpenSounding, 3);
}

// Names are compared after being padded on the left to equal length, and a space sorts before a
// digit or letter: " S1", " S2", "S10". Plain text order would put S10 between the other two. The
// profile {1, 2, 3} named S10, S2, S1, whose new places are 3, 2, 1.
TEST_F(MaintenanceTest, SortingS10S2S1OrdersByAlignedNameAndRemapsProfiles) {
  addNamedSoundings(database_, {"S10", "S2", "S1"});
  addProfile(database_, "P", {1, 2, 3});
  // Starts as true so that the check for false proves the sort wrote it.
  bool cancel = true;
  SortSoundingsByName(database_, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(databaseNames(database_), (Names{"S1", "S2", "S10"}));
  EXPECT_EQ(indicesOf(database_.Profiles(1)), (Indices{3, 2, 1}));
  EXPECT_EQ(database_.SoundingNames(1), Name24(" S1"));
  EXPECT_EQ(database_.SoundingNames(2), Name24(" S2"));
  EXPECT_EQ(database_.SoundingNames(3), Name24("S10"));
  EXPECT_EQ(database_.DataFrames(1, 1).XOrigin, 3.0f) << "frames move with their sounding";
  EXPECT_EQ(database_.Soundings(1).VOLTS(1, 1), 3.0f);
  // Each twin must still share the data of the sounding at its own number after the move;
  // otherwise a change to one would not be seen in the other.
  EXPECT_TRUE(database_.Twins(3).VOLTS.sharesStorageWith(database_.Soundings(3).VOLTS));
  EXPECT_FALSE(database_.Saved);
}

// The first value of each sounding is its number when added, which tells equal names apart. The
// order B1 A2 B3 A4 becomes A2 A4 B1 B3, so the sort has to be stable.
TEST_F(MaintenanceTest, SortingKeepsEqualNamesInTheirOrder) {
  addNamedSoundings(database_, {"B", "A", "B", "A"});
  bool cancel = false;
  SortSoundingsByName(database_, cancel);
  std::vector<float> marks;
  for (int i = 1; i <= 4; ++i) marks.push_back(database_.Soundings(i).VOLTS(1, 1));
  EXPECT_EQ(marks, (std::vector<float>{2.0f, 4.0f, 1.0f, 3.0f}));
}

TEST(SortNames, CarriesEachValueWithItsName) {
  std::vector<Name24> names{Name24("b"), Name24("B"), Name24("a")};
  std::vector<std::int32_t> values{1, 2, 3};
  SortNames(names, values, 3);
  EXPECT_EQ(values, (std::vector<std::int32_t>{2, 3, 1})) << "upper case sorts before lower case";
  // The values stay put only because the first call reordered the names as well. Had the names
  // been left as b, B, a, this call would turn {2, 3, 1} into {3, 1, 2}.
  SortNames(names, values, 99);  // a count beyond the arrays is clamped
  EXPECT_EQ(values, (std::vector<std::int32_t>{2, 3, 1}));
}

TEST_F(MaintenanceTest, DuplicatesABAAKeepTheFirstAAndRedirectProfiles) {
  addNamedSoundings(database_, {"A", "B", "A", "A"});
  addProfile(database_, "P", {4, 2, 3, 1});
  database_.Saved = true;
  MessageBoxScript script;
  RemoveDuplicateSoundings(database_);
  EXPECT_EQ(databaseNames(database_), (Names{"A", "B"}));
  EXPECT_EQ(database_.Soundings(1).VOLTS(1, 1), 1.0f);
  // Soundings 3 and 4 fold into 1 while B keeps number 2, so {4, 2, 3, 1} becomes {1, 2, 1, 1}.
  // The profile keeps all four positions, even where they now repeat a sounding.
  EXPECT_EQ(indicesOf(database_.Profiles(1)), (Indices{1, 2, 1, 1}));
  EXPECT_FALSE(database_.Saved);
  ASSERT_EQ(script.shown().size(), 1u);
  // The count is right-aligned in five columns, hence the four leading spaces.
  EXPECT_EQ(script.shown()[0].text, "    2 Duplicate soundings removed");
}

TEST_F(MaintenanceTest, NoDuplicatesShowZeroAlsoWithFewerThanTwoSoundings) {
  MessageBoxScript script;
  for (const char* name : {"A", "B"}) {
    addNamedSoundings(database_, {name});
    RemoveDuplicateSoundings(database_);
  }
  ASSERT_EQ(script.shown().size(), 2u);
  for (const MessageBoxRequest& box : script.shown()) EXPECT_EQ(box.text, "    0 Duplicate soundings removed");
}

TEST_F(MaintenanceTest, ClearingWithNoWindowOpenEmptiesTheDatabaseAndKeepsItsNameAndSettings) {
  addNamedSoundings(database_, {"A", "B"});
  addProfile(database_, "P", {1, 2});
  database_.DatabaseName = "AREA1";
  database_.SmoothCount = 4;
  database_.Saved = true;
  ClearDatabase(view_, database_);
  EXPECT_EQ(database_.NumSoundings, 0);
  EXPECT_EQ(database_.NumProfiles, 0);
  EXPECT_FALSE(database_.Soundings.isAllocated());
  // Clearing releases the arrays inside a profile, but the profile slots themselves can still be
  // reached.
  EXPECT_FALSE(database_.Profiles(1).DatabaseIndex.isAllocated());
  EXPECT_EQ(database_.DatabaseName, Name24("AREA1"));
  EXPECT_EQ(database_.SmoothCount, 4);
  EXPECT_TRUE(database_.Saved);
  // The old name stays in its slot; NumProfiles being 0 is what says that no profile is there.
  EXPECT_EQ(database_.ProfileNames(1), Name24("P"));
  EXPECT_EQ(view_.calls(), (Names{"ChooseRootWindow"})) << "no window to close";
}

TEST_F(MaintenanceTest, ClearingClosesOpenWindowsAndHidesTheSelectors) {
  stateCommon().ProfileWindow = 3;
  stateCommon().SoundingWindow = 2;
  stateCommon().OpenProfile = 1;
  stateCommon().OpenSounding = 1;
  ClearDatabase(view_, database_);
  // The list is compared in order: both windows close before the selectors are hidden, and the
  // root window is chosen last.
  EXPECT_EQ(view_.calls(),
            (Names{"CloseProfileWindow", "CloseSoundingWindow", "HideSoundingSelectors", "ChooseRootWindow"}));
  EXPECT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
}

}  // namespace
}  // namespace orva
