// Profiles: their working copies, per-position arrays, ordering by distance and removal from the
// database's list.

#include "data/profile_order.h"
#include "data/profiles.h"
#include "tests/data/database_fixture.h"
#include "tests/support/row_name.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::addProfile;
using testing_support::indicesOf;
using testing_support::resetDocumentState;

// Each test starts from a reset state and a database filled with three named soundings, so
// database indices 1 to 3 are usable and 0, 7 or 9 count as missing in the rows below.
class ProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetDocumentState(database_);
    addNamedSoundings(database_, {"A", "B", "C"});
  }
  SoundingDatabase database_;
};

// One case of opening a profile: positions holds database indices in profile order, and
// expectedCount is how many of them come before the first one the database does not have.
struct OpenRow {
  std::string name;
  std::vector<int> positions;
  int expectedCount;
  int expectedMessages;
};

// The parameter comes in through WithParamInterface rather than TestWithParam, because the fixture
// already derives from testing::Test and a second Test base would make the class ambiguous.
class AllocProfileArraysTest : public ProfilesTest, public ::testing::WithParamInterface<OpenRow> {};

TEST_P(AllocProfileArraysTest, CopiesThePairsUpToTheFirstMissingSoundingAndMarksTheProfileSaved) {
  const OpenRow& row = GetParam();
  ProfileRecord& profile = addProfile(database_, "P", row.positions);
  // Must exist before AllocProfileArrays runs, since the messages raised by that call are read
  // back from it below.
  MessageBoxScript script;
  EXPECT_EQ(AllocProfileArrays(profile, database_), 0);
  EXPECT_EQ(profile.SoundingCount, row.expectedCount);
  EXPECT_EQ(copyCount(profile), row.expectedCount);
  EXPECT_EQ(profile.SoundingCopies.size(), row.expectedCount);
  EXPECT_TRUE(profile.Saved);
  // Fatal on a mismatch, because the next check reads the first message and would run past the end
  // of an empty list.
  ASSERT_EQ(static_cast<int>(script.shown().size()), row.expectedMessages);
  if (row.expectedMessages > 0) {
    EXPECT_EQ(script.shown()[0].text, "All soundings not available from database");
  }
  // Bounded by the copies actually made, so the rows that expect none skip the body.
  for (int i = 1; i <= copyCount(profile); ++i) {
    const int j = profile.DatabaseIndex(i);
    EXPECT_EQ(profile.SoundingCopies(i).SoundingName, database_.Soundings(j).SoundingName);
    EXPECT_FALSE(profile.SoundingCopies(i).VOLTS.sharesStorageWith(database_.Soundings(j).VOLTS)) << "deep copy";
    // The twin starts out on the same voltage storage as the working copy, while the working copy
    // itself is detached from the database.
    EXPECT_TRUE(profile.TwinCopies(i).VOLTS.sharesStorageWith(profile.SoundingCopies(i).VOLTS));
    // The origins are compared with the database index j and not the position i: for positions {3,
    // 1, 2} the frames at position 1 must carry 3.
    EXPECT_EQ(profile.DataFrameCopies(2, i).XOrigin, static_cast<float>(j));
    EXPECT_EQ(profile.ModelFrameCopies(1, i).YOrigin, static_cast<float>(j));
  }
}

// Copying stops at the first bad index instead of skipping it. In {2, 0, 1} the 0 ends the run
// after one copy, so the valid 1 behind it is dropped too, and in {9, 1} nothing is copied. One
// message is expected however many positions are lost.
INSTANTIATE_TEST_SUITE_P(Positions, AllocProfileArraysTest,
                         ::testing::Values(OpenRow{"AllPresent", {3, 1, 2}, 3, 0},
                                           OpenRow{"ThirdBeyondTheDatabase", {1, 2, 7}, 2, 1},
                                           OpenRow{"FirstBeyondTheDatabase", {9, 1}, 0, 1},
                                           OpenRow{"ZeroIndexFromAFile", {2, 0, 1}, 1, 1},
                                           OpenRow{"NoPositions", {}, 0, 0}),
                         testing_support::rowName<OpenRow>);

TEST_F(ProfilesTest, FreeingWorkingCopiesKeepsThePositionsAndWithoutCopiesDoesNothing) {
  ProfileRecord& profile = addProfile(database_, "P", {1, 2});
  // Called before any copies exist, which must succeed just like the later call that has something
  // to free.
  EXPECT_EQ(FreeProfileArrays(profile), 0);
  ASSERT_EQ(AllocProfileArrays(profile, database_), 0);
  EXPECT_EQ(FreeProfileArrays(profile), 0);
  EXPECT_FALSE(profile.SoundingCopies.isAllocated());
  EXPECT_FALSE(profile.DataFrameCopies.isAllocated());
  EXPECT_EQ(indicesOf(profile), (std::vector<int>{1, 2}));
}

TEST_F(ProfilesTest, DeletingTheFirstOfThreeProfilesMovesTheOthersAndTheirNamesDown) {
  addProfile(database_, "P1", {1});
  addProfile(database_, "P2", {2});
  addProfile(database_, "P3", {3, 1});
  // Starts at a value other than success, so the 0 checked below must have been written by
  // DeleteProfile.
  int status = -1;
  DeleteProfile(database_, 1, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(database_.NumProfiles, 2);
  EXPECT_EQ(database_.Profiles(1).ProfileName, Text20("P2"));
  EXPECT_EQ(database_.ProfileNames(1), Name24("P2"));
  EXPECT_EQ(database_.Profiles(2).ProfileName, Text20("P3"));
  EXPECT_EQ(indicesOf(database_.Profiles(2)), (std::vector<int>{3, 1}));
  EXPECT_FALSE(database_.Profiles(3).DatabaseIndex.isAllocated()) << "the vacated place owns nothing";
  EXPECT_TRUE(database_.Profiles(3).ProfileName.isBlank());
}

TEST_F(ProfilesTest, DeletingTheLastProfileOnlyLowersTheCountAndOutOfRangeDoesNothing) {
  addProfile(database_, "P1", {1});
  addProfile(database_, "P2", {2});
  int status = -1;
  // With two profiles, 0 and -1 lie below the valid range and 3 is the first index above it.
  for (const int k : {0, 3, -1}) {
    DeleteProfile(database_, k, status);
    EXPECT_EQ(database_.NumProfiles, 2);
  }
  DeleteProfile(database_, 2, status);
  EXPECT_EQ(database_.NumProfiles, 1);
  EXPECT_EQ(database_.Profiles(1).ProfileName, Text20("P1"));
}

TEST(SortProfileByDistance, OrdersAllSevenArraysAndKeepsEqualDistancesInOrder) {
  ProfileRecord profile;
  profile.SoundingCount = 4;
  ASSERT_EQ(AllocProfilePositions(profile), 0);
  const float distances[] = {30.0f, 10.0f, 30.0f, 20.0f};
  for (int i = 1; i <= 4; ++i) {
    profile.Distance(i) = distances[i - 1];
    profile.DatabaseIndex(i) = i;
    profile.Easting(i) = static_cast<float>(i);
    profile.SoundingNames(i) = Name24(std::string(1, static_cast<char>('A' + i - 1)));
  }
  SortProfileByDistance(profile);
  // Distances 30, 10, 30, 20 sort to 10, 20, 30, 30, which came from positions 2, 4, 1 and 3.
  // Positions 1 and 3 tie at 30, so 1 must stay ahead of 3.
  EXPECT_EQ(indicesOf(profile), (std::vector<int>{2, 4, 1, 3}));
  // Place 2 now holds what was at position 4, and place 3 what was at position 1, so the other
  // arrays must have followed the same permutation as the distances.
  EXPECT_EQ(profile.Easting(2), 4.0f);
  EXPECT_EQ(profile.SoundingNames(3), Name24("A"));
}

}  // namespace
}  // namespace orva
