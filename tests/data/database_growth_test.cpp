// The database's sounding storage grows geometrically: adding pairs one at a time moves the pairs
// only when the room grows, and gives the same database, and the same file, as growing at once.

#include "data/database_file.h"
#include "data/sounding_database.h"
#include "tests/data/database_file_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace orva {
namespace {

using testing_support::DatabaseFileTest;
using testing_support::databaseNames;
using testing_support::fileContent;
using testing_support::makeFixturePair;
using testing_support::resetDocumentState;

constexpr int kPairs = 1000;

class DatabaseGrowthTest : public DatabaseFileTest {
 protected:
  // Adds kPairs copies of the fixture pair, each named after its position; the room the pairs
  // had along the way.
  std::set<int> addOneByOne(SoundingDatabase& database) {
    SoundingRecord working;
    SmoothTwin twin;
    EXPECT_EQ(makeFixturePair(working, twin), 0);
    std::array<PlotFrame, 2> dataFrames{};
    std::array<PlotFrame, 2> modelFrames{};
    PlotFrame mapFrame{};
    std::set<int> rooms;
    for (int k = 1; k <= kPairs; ++k) {
      working.SoundingName = Name24("P" + std::to_string(k));
      dataFrames[0].XOrigin = static_cast<float>(k);
      int status = -1;
      AddSounding(view_, database, working, twin, dataFrames, modelFrames, mapFrame, status);
      EXPECT_EQ(status, 0);
      EXPECT_GE(database.Soundings.capacity(), k);
      rooms.insert(database.Soundings.capacity());
    }
    return rooms;
  }
};

TEST_F(DatabaseGrowthTest, AddingOneByOneMovesThePairsOnlyWhenTheRoomGrows) {
  const std::set<int> rooms = addOneByOne(database_);
  EXPECT_LE(rooms.size(), 11U) << "the room doubles: the pairs move about log2(1000) times";
  ASSERT_EQ(database_.NumSoundings, kPairs);
  EXPECT_EQ(database_.Soundings.size(), kPairs);
  EXPECT_EQ(database_.DataFrames.extent(2), kPairs);
  EXPECT_EQ(database_.DataFrames(1, 700).XOrigin, 700.0f);
  EXPECT_EQ(database_.SoundingNames(999), Name24("P999"));
  EXPECT_TRUE(database_.Twins(500).VOLTS.sharesStorageWith(database_.Soundings(500).VOLTS));
}

TEST_F(DatabaseGrowthTest, AddingOneByOneWritesTheFileOfGrowingAtOnce) {
  addOneByOne(database_);
  database_.DatabaseName = "ONEBYONE";
  ASSERT_FALSE(save(database_, mapFrame_));

  SoundingDatabase atOnce;
  resetDocumentState(atOnce);
  int status = -1;
  GrowDatabase(atOnce, kPairs, status);
  ASSERT_EQ(status, 0);
  for (int k = 1; k <= kPairs; ++k) {
    ASSERT_EQ(copyPairIntoDatabase(atOnce, k, database_.Soundings(k), database_.Twins(k),
                                   {database_.DataFrames(1, k), database_.DataFrames(2, k)},
                                   {database_.ModelFrames(1, k), database_.ModelFrames(2, k)}),
              0);
    atOnce.SoundingNames(k) = database_.SoundingNames(k);
  }
  atOnce.DatabaseName = "ATONCE";
  stateCommon().OpenSounding = kPairs;  // AddSounding opened the last pair
  ASSERT_FALSE(save(atOnce, mapFrame_));
  const std::string oneByOne = fileContent(file("ONEBYONE.OVP"));
  std::string grownAtOnce = fileContent(file("ATONCE.OVP"));
  grownAtOnce.replace(28, 8, "ONEBYONE");  // the stored name: the DATAHEAD body (after 8 + 20 bytes) begins with it
  ASSERT_EQ(oneByOne.size(), grownAtOnce.size());
  const auto differ = std::mismatch(oneByOne.begin(), oneByOne.end(), grownAtOnce.begin());
  EXPECT_EQ(differ.first, oneByOne.end()) << "first difference at byte " << (differ.first - oneByOne.begin());
}

TEST_F(DatabaseGrowthTest, NewPairsAreFreshWhereATrimmedReadLeftStorageBeyondTheCount) {
  testing_support::addNamedSoundings(database_, {"A", "B", "C"});
  database_.NumSoundings = 1;  // as a read that failed at the second sounding leaves it
  int status = -1;
  GrowDatabase(database_, 1, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(databaseNames(database_), (std::vector<std::string>{"A", ""}));
  EXPECT_EQ(database_.Soundings.size(), 2);
  const SoundingRecord& fresh = database_.Soundings(2);
  EXPECT_EQ(fresh.SoundingName, Name24());
  EXPECT_EQ(fresh.NumPoints, 0);
  EXPECT_FALSE(fresh.VOLTS.isAllocated());
  EXPECT_EQ(fresh.RhoUnit, Text10("(ohm-m)"));
  EXPECT_EQ(database_.DataFrames(1, 2).XOrigin, 0.0f);
}

}  // namespace
}  // namespace orva
