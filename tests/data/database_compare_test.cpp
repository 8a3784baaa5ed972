// The merge of Compare Files on two small databases of the same five soundings whose models
// differ: each position takes the better layered and the better smooth model, independently.

#include "data/database_compare.h"

#include "base/logical.h"
#include "data/parameter_arrays.h"
#include "tests/data/database_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace orva {
namespace {

using testing_support::addNamedSoundings;
using testing_support::resetDocumentState;

constexpr float kNoResponse = -1.0f;  // a record whose model has no computed response

// The fit a record shows (kNoResponse: none), and a marker of where its model came from.
void giveModel(SoundingRecord& record, float fit, float marker) {
  if (record.PAR.size() < 1) {
    record.NumLayers = 2;
    record.PropsPerLayer = 1;
    record.NumParams = 3;
    ASSERT_TRUE(allocateParameterArrays(record, 3));
  }
  record.PAR(1) = marker;
  record.ResponseValid = toLogical(fit != kNoResponse);
  record.MisfitPercent = fit == kNoResponse ? 0.0f : fit;
}

struct Position {
  float firstLayered, secondLayered, firstSmooth, secondSmooth;
  bool layeredFromSecond, smoothFromSecond;
};

const std::vector<Position> kPositions = {
    {5.0f, 3.0f, 2.0f, 4.0f, true, false},           // better layered fit in the second only
    {3.0f, 5.0f, 6.0f, 1.0f, false, true},           // better smooth fit in the second only
    {4.0f, 4.0f, 4.0f, 4.0f, false, false},          // equal fits keep the first's
    {kNoResponse, 50.0f, kNoFit, 80.0f, true, true},  // no model, or a rejected one, loses to any valid one
    {9.0f, kNoResponse, 9.0f, kNoFit, false, false},  // and never wins
};

class DatabaseCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    resetDocumentState(second);
    addNamedSoundings(second, {"S1", "S2 other", "S3", "S4", "S5"});
    resetDocumentState(first);
    addNamedSoundings(first, {"S1", "S2", "S3", "S4", "S5"});
    for (int k = 1; k <= 5; ++k) {
      const Position& p = kPositions[static_cast<std::size_t>(k - 1)];
      giveModel(first.Soundings(k), p.firstLayered, 100.0f + k);
      giveModel(second.Soundings(k), p.secondLayered, 200.0f + k);
      giveModel(first.Twins(k), p.firstSmooth, 300.0f + k);
      giveModel(second.Twins(k), p.secondSmooth, 400.0f + k);
      second.Soundings(k).VOLTS(1, 1) = 1000.0f + k;  // the second's data, to tell the records apart
      shareSoundingData(first.Twins(k), first.Soundings(k));
      shareSoundingData(second.Twins(k), second.Soundings(k));
    }
  }
  SoundingDatabase first;
  SoundingDatabase second;
};

TEST_F(DatabaseCompare, EachPositionTakesTheBetterLayeredAndSmoothModelIndependently) {
  MergeCounts counts;
  ASSERT_TRUE(mergeBetterModels(first, second, counts));
  EXPECT_EQ(counts.layered, 2);
  EXPECT_EQ(counts.smooth, 2);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const Position& p = kPositions[static_cast<std::size_t>(k - 1)];
    const SoundingRecord& s = first.Soundings(k);
    const SmoothTwin& t = first.Twins(k);
    EXPECT_EQ(s.PAR(1), (p.layeredFromSecond ? 200.0f : 100.0f) + k);
    EXPECT_EQ(s.VOLTS(1, 1), p.layeredFromSecond ? 1000.0f + k : static_cast<float>(k)) << "the whole record";
    EXPECT_EQ(t.PAR(1), (p.smoothFromSecond ? 400.0f : 300.0f) + k);
    EXPECT_EQ(&t.VOLTS(1, 1), &s.VOLTS(1, 1)) << "the twin shares the sounding's data";
    EXPECT_EQ(s.SoundingName, first.SoundingNames(k)) << "the first database's name stays";
    EXPECT_EQ(t.SoundingName, first.SoundingNames(k));
    EXPECT_EQ(first.DataFrames(1, k).XOrigin, static_cast<float>(k)) << "the first's frames stay";
  }
  EXPECT_EQ(comparedFit(first.Soundings(4)), 50.0f);
  EXPECT_EQ(second.Soundings(1).PAR(1), 201.0f) << "the second database keeps its models";
}

TEST_F(DatabaseCompare, NamesAreComparedByPosition) {
  EXPECT_EQ(differentlyNamed(first, second), std::vector<int>{2});
  EXPECT_TRUE(differentlyNamed(first, first).empty());
}

TEST(ComparedFit, OnlyAValidFiniteMisfitCounts) {
  SoundingRecord record;
  record.MisfitPercent = 2.5f;
  EXPECT_EQ(comparedFit(record), kNoFit) << "no response";
  record.ResponseValid = kTrue;
  EXPECT_EQ(comparedFit(record), 2.5f);
  record.MisfitPercent = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(comparedFit(record), kNoFit);
}

}  // namespace
}  // namespace orva
