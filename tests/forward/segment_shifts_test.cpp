/*
 * Checks how a Schlumberger sounding measured in overlapping segments is brought to one level.
 * SHIFTP finds where the spacing drops and stores, in the record itself, the last point before the
 * drop and a level factor taken from spacings that occur on both sides. ApplySegmentShifts reads
 * those shifts from the same record, so it has to run second; it either scales the synthetic
 * values or merges the data into one curve. Both calls change the record, so the tests build their
 * own.
 */
#include "forward/segment_shifts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "tests/forward/dc_sounding_fixture.h"

namespace orva {
namespace {

using testing_support::makeDcSounding;
using testing_support::responseColumn;

constexpr float kFloatRounding = 1e-5f;  // relative

// 1, 2, 3, 5, 10 | 5, 10, 20, 50 with the first segment at twice the level of the second.
SoundingRecord twoSegments() {
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {1, 2, 3, 5, 10, 5, 10, 20, 50}, {100}, 1});
  // At the shared spacings 5 and 10 the first segment reads 100 and 200, the second 50 and 100, so
  // either pair gives the factor 2.
  const float levels[] = {20, 40, 60, 100, 200, 50, 100, 30, 70};
  for (int i = 1; i <= 9; ++i) {
    s.VOLTS(i, 1) = levels[i - 1];
    // The uncertainty is the point's own number, so a merged curve shows which measured points it
    // kept.
    s.UVOLTS(i, 1) = static_cast<float>(i);
    s.SVOLT(i, 1) = 10.0f;
  }
  s.NumSweeps = 2;
  // NSET holds the number of the last point in each sweep: points 1 to 5, then 6 to 9.
  s.NSET.allocate(2);
  s.NSET(1) = 5;
  s.NSET(2) = 9;
  return s;
}

std::vector<float> column(const RecordArray<float>& array, int c, int n) {
  std::vector<float> values;
  for (int i = 1; i <= n; ++i) values.push_back(array(i, c));
  return values;
}

TEST(SHIFTP, FindsTheSegmentEndsAndTheLevelFactor) {
  CollectedDiagnostics messages;
  SoundingRecord s = twoSegments();
  EXPECT_EQ(SHIFTP(s, messages), 0);
  ASSERT_EQ(s.NumShifts, 1);
  EXPECT_EQ(s.SHIFTS(1), 5);
  // Repeated spacings 5 (100 / 50) and 10 (200 / 100): the last pair decides.
  EXPECT_FLOAT_EQ(s.SHIFTS2(1), 2.0f);
}

TEST(SHIFTP, IncreasingSpacingsHaveNoShiftsAndLeaveTheArraysAlone) {
  CollectedDiagnostics messages;
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {1, 2, 3, 5}, {100}, 1});
  // A stale count, to show that SHIFTP resets it even when it finds no drop.
  s.NumShifts = 4;
  EXPECT_EQ(SHIFTP(s, messages), 0);
  EXPECT_EQ(s.NumShifts, 0);
  EXPECT_FALSE(s.SHIFTS.isAllocated());
}

TEST(SHIFTP, OnlyThePlainSchlumbergerTypeHasShifts) {
  CollectedDiagnostics messages;
  // Type names fill twenty characters, padded or cut. The drop from 2 to 1 would be a shift in the
  // plain type.
  for (std::string_view type : {"Floating Schlumberge", "Wenner Array        "}) {
    SoundingRecord s = makeDcSounding({type, {1, 2, 1, 2}, {100}, 1});
    s.NumShifts = 3;
    SHIFTP(s, messages);
    EXPECT_EQ(s.NumShifts, 0) << type;
  }
}

TEST(SHIFTP, ASegmentThatRepeatsNoSpacingHasFactorOne) {
  CollectedDiagnostics messages;
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {1, 2, 3, 2.5, 4}, {100}, 1});
  // The drop is from 3 to 2.5, a spacing with no partner, so this outlying level must not enter a
  // factor.
  s.VOLTS(4, 1) = 999.0f;
  SHIFTP(s, messages);
  ASSERT_EQ(s.NumShifts, 1);
  EXPECT_EQ(s.SHIFTS2(1), 1.0f);
}

TEST(SHIFTP, RepeatedSpacingsWithAZeroOrMissingLevelGiveNoFactor) {
  CollectedDiagnostics messages;
  for (float bad : {0.0f, 1e20f}) {
    SoundingRecord s = twoSegments();
    s.VOLTS(7, 1) = bad;  // the later level at spacing 10
    SHIFTP(s, messages);
    EXPECT_FLOAT_EQ(s.SHIFTS2(1), 2.0f) << "the pair at spacing 5 still decides, level " << bad;
    s.VOLTS(6, 1) = bad;  // and at spacing 5
    // The second call on the same record has to put back factor 1, not leave the 2 of the first.
    SHIFTP(s, messages);
    EXPECT_EQ(s.SHIFTS2(1), 1.0f) << "no usable pair, level " << bad;
  }
}

TEST(SHIFTP, TwelveDropsKeepTenShiftsInArraysOfTwelve) {
  CollectedDiagnostics messages;
  std::vector<float> spacings;
  // Thirteen segments of two points give twelve drops; the tenth segment ends at point 2 * 10 =
  // 20.
  for (int segment = 0; segment < 13; ++segment) {
    spacings.push_back(1);
    spacings.push_back(2);
  }
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", spacings, {100}, 1});
  SHIFTP(s, messages);
  EXPECT_EQ(s.NumShifts, 10);
  EXPECT_EQ(s.SHIFTS.size(), 12);
  EXPECT_EQ(s.SHIFTS2.size(), 12);
  EXPECT_EQ(s.SHIFTS(10), 20);
}

TEST(ApplySegmentShifts, SyntheticsTakeTheLevelOfTheLongOrTheShortSpacings) {
  CollectedDiagnostics messages;
  struct Row {
    std::string name;
    bool matchShort;
    std::vector<float> expected;
  };
  const Row rows[] = {
      {"match long: the first segment is raised", false, {20, 20, 20, 20, 20, 10, 10, 10, 10}},
      {"match short: later segments are lowered", true, {10, 10, 10, 10, 10, 5, 5, 5, 5}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = twoSegments();
    SHIFTP(s, messages);
    s.SVOLT(9, 1) = 1e20f;
    // The synthetics start at 10: matching long gives 10 * 2 = 20 in points 1 to 5, matching short
    // 10 / 2 = 5 in points 6 to 8.
    ApplySegmentShifts(s, false, row.matchShort);
    std::vector<float> expected = row.expected;
    expected[8] = 1e20f;  // a no-value mark stays a mark
    EXPECT_EQ(responseColumn(s, 1), expected);
    EXPECT_EQ(s.NumShifts, 1) << "synthetic mode keeps the shifts";
  }
}

TEST(ApplySegmentShifts, DataModeMergesTheSegmentsIntoOneCurve) {
  CollectedDiagnostics messages;
  SoundingRecord s = twoSegments();
  SHIFTP(s, messages);
  ApplySegmentShifts(s, true, false);
  ASSERT_EQ(s.NumPoints, 7);
  EXPECT_EQ(column(s.TIME, 1, 7), (std::vector<float>{1, 2, 3, 5, 10, 20, 50}));
  // The first segment divided by its factor 2; the overlap taken from the later segment.
  EXPECT_EQ(column(s.VOLTS, 1, 7), (std::vector<float>{10, 20, 30, 50, 100, 30, 70}));
  EXPECT_EQ(column(s.UVOLTS, 1, 7), (std::vector<float>{1, 2, 3, 6, 7, 8, 9})) << "uncertainties travel with their data";
  EXPECT_EQ(s.TIME(8, 1), 0.0f) << "freed places are cleared";
  // Points 4 and 5 give way to points 6 and 7 at the same spacings, so the segment ends move from
  // 5 to 3 and from 9 to 7.
  EXPECT_EQ(s.NSET(1), 3);
  EXPECT_EQ(s.NSET(2), 7);
  // With no shifts left a repeated call does nothing, so the data cannot be scaled twice.
  EXPECT_EQ(s.NumShifts, 0);
}

TEST(ApplySegmentShifts, DataModeMatchingShortSpacingsKeepsTheFirstLevelToTheLastPoint) {
  CollectedDiagnostics messages;
  SoundingRecord s = twoSegments();
  SHIFTP(s, messages);
  ApplySegmentShifts(s, true, true);
  ASSERT_EQ(s.NumPoints, 7);
  // The levels 20, 40, 60 stay; the later 50, 100, 30, 70 are doubled.
  const std::vector<float> expected = {20, 40, 60, 100, 200, 60, 140};
  const std::vector<float> merged = column(s.VOLTS, 1, 7);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(merged[i], expected[i], kFloatRounding * expected[i]) << i;
}

TEST(ApplySegmentShifts, NothingHappensWithoutShifts) {
  SoundingRecord s = twoSegments();
  s.NumShifts = 0;
  ApplySegmentShifts(s, true, false);
  EXPECT_EQ(s.NumPoints, 9);
  EXPECT_EQ(s.VOLTS(1, 1), 20.0f);
}

}  // namespace
}  // namespace orva
