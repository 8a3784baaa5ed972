/*
 * Checks how a value range is split into axis divisions, described by a start, a step and a count,
 * and which whole decades enclose a range on a logarithmic axis. Worked rows fix particular
 * results, a grid of low ends and spans checks the general rules, and further rows probe ranges at
 * the limits of single precision. The linear scales come back from niceScaleOf as one Scale, while
 * LogDecadeRange writes its two bounds into arguments.
 */
#include "util/penplot/axis_scales.h"

#include "tests/util/penplot/nice_scale_of.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orva {
namespace {

using testing_support::niceScaleOf;
using testing_support::Scale;

// NiceScale works in single precision; 10^-k is a product of k factors 0.1.
constexpr float kRelativeTolerance = 1e-6f;

// The tolerance is absolute up to magnitude 1 and relative beyond it: 1e-6 for an expected 0,
// where a purely relative one would vanish, and 1e-3 for -1000.
void expectNear(float actual, float expected) {
  EXPECT_NEAR(actual, expected, kRelativeTolerance * std::max(1.0f, std::fabs(expected)));
}

// Expects the scale's divisions to cover lo..hi, within single precision.
void expectCovers(const Scale& s, float lo, float hi) {
  // Grows with the distance from zero, as float rounding does: 1000..1001 gets about 0.02.
  const float slack = 1e-5f * (std::fabs(lo) + std::fabs(hi));
  EXPECT_LE(s.start, lo + slack);
  EXPECT_GE(s.start + static_cast<float>(s.count) * s.step, hi - slack);
}

TEST(NiceScale, GivesTheWorkedScales) {
  struct Row {
    std::string name;
    float lo, hi;
    float start, step;
    int count;
  };
  // A range that is a single point is widened first: 17..17 becomes 7..27, and steps of 5 from 5
  // need five divisions to pass 27, ending at 30. The end may overshoot, as 0..7.3 does with 4 * 2
  // = 8.
  const Row rows[] = {
      {"0..7.3", 0.0f, 7.3f, 0.0f, 2.0f, 4},
      {"0.5..200", 0.5f, 200.0f, 0.0f, 50.0f, 4},
      {"10..60", 10.0f, 60.0f, 10.0f, 10.0f, 5},
      {"0..0 widened by 10", 0.0f, 0.0f, -10.0f, 5.0f, 4},
      {"5..5 widened by 10", 5.0f, 5.0f, -5.0f, 5.0f, 4},
      {"3..1 upside down is 0..1", 3.0f, 1.0f, 0.0f, 0.5f, 2},
      {"-1000..-900", -1000.0f, -900.0f, -1000.0f, 50.0f, 2},
      {"1000..1001 far from 0", 1000.0f, 1001.0f, 999.5f, 0.5f, 3},
      {"3.2..47.5", 3.2f, 47.5f, 0.0f, 10.0f, 5},
      {"-12..35", -12.0f, 35.0f, -20.0f, 20.0f, 3},
      {"0..90", 0.0f, 90.0f, 0.0f, 20.0f, 5},
      {"17..17", 17.0f, 17.0f, 5.0f, 5.0f, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Scale s = niceScaleOf(row.lo, row.hi);
    expectNear(s.start, row.start);
    expectNear(s.step, row.step);
    EXPECT_EQ(s.count, row.count);
    EXPECT_EQ(s.minor, 5);
  }
}

// The mantissa of a step: 1, 2, 2.5, 4 or 5 times a power of ten.
bool isSimpleStep(float step) {
  // Divides out the power of ten: for 0.25 the logarithm is about -0.6, its floor -1, and 0.25 /
  // 0.1 = 2.5.
  const double mantissa = static_cast<double>(step) / std::pow(10.0, std::floor(std::log10(static_cast<double>(step))));
  // 10 stands for 1 when rounding puts a step just under a power of ten: 0.01f is slightly below
  // 0.01, so it falls in the decade beneath and its mantissa comes out near 10.
  for (const double simple : {1.0, 2.0, 2.5, 4.0, 5.0, 10.0}) {
    if (std::fabs(mantissa - simple) < 1e-5 * simple) return true;
  }
  return false;
}

TEST(NiceScale, CoversEveryRangeWithFewSimpleDivisions) {
  const float lows[] = {-1e6f, -937.0f, -12.0f, -1.0f, -0.013f, 0.0f, 0.0042f, 1.0f, 3.3f, 17.0f, 250.0f, 9.9e5f};
  const float spans[] = {1e-3f, 0.7f, 1.0f, 9.99f, 42.0f, 1e4f};
  for (const float lo : lows) {
    for (const float span : spans) {
      // The sum can round back to lo: floats near 9.9e5 are 0.0625 apart, so a span of 1e-3
      // disappears and the pair tests a single point.
      const float hi = lo + span;
      SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
      const Scale s = niceScaleOf(lo, hi);
      expectCovers(s, lo, hi);
      EXPECT_GE(s.count, 1);
      EXPECT_LE(s.count, 5);
      EXPECT_TRUE(isSimpleStep(s.step)) << s.step;
    }
  }
}

TEST(NiceScale, NarrowRangesFarFromZeroAreScaledAsTheSameRangeNearZero) {
  struct Row {
    std::string name;
    float lo, hi;
    float round;  // a multiple of a power of ten at least ten times the span
  };
  // The northings of a small survey in metres: single precision would put the plain scale's
  // start a whole metre above the range's low end.
  const Row rows[] = {
      {"1e7 .. 1e7 + 10", 1e7f, 1e7f + 10.0f, 1e7f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Scale s = niceScaleOf(row.lo, row.hi);
    const Scale near = niceScaleOf(row.lo - row.round, row.hi - row.round);
    // Exact comparison works here because whole numbers below 2^24 are exact floats, so the
    // shifted range is precisely 0..10.
    EXPECT_EQ(s.start, row.round + near.start);
    EXPECT_EQ(s.step, near.step);
    EXPECT_EQ(s.count, near.count);
    EXPECT_LE(s.start, row.lo);
    EXPECT_GE(static_cast<double>(s.start) + s.count * static_cast<double>(s.step), static_cast<double>(row.hi));
  }
}

TEST(NiceScale, RangesSinglePrecisionCannotDivideGetTheScaleOfZeroToOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float most = std::numeric_limits<float>::max();
  struct Row {
    std::string name;
    float lo, hi;
  };
  // Two rows fail through rounding or overflow: floats near 1e9 are 64 apart, so adding 10 changes
  // nothing, and the span of the whole float range is infinite.
  const Row rows[] = {
      {"NaN low", nan, 5.0f},          {"NaN high", 5.0f, nan},
      {"infinite high", 0.0f, inf},    {"infinite low", -inf, 0.0f},
      {"both infinite", -inf, inf},    {"the whole float range", -most, most},
      {"1e30 down to -1e30", 1e30f, -1e30f},
      {"a point too far out to widen by 10", 1e9f, 1e9f},
      {"a point near the largest float", 3e38f, 3e38f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Scale s = niceScaleOf(row.lo, row.hi);
    EXPECT_EQ(s.start, 0.0f);
    expectNear(s.step, 0.5f);
    EXPECT_EQ(s.count, 2);
  }
}

TEST(NiceScale, ExtremeButResolvableRangesGetFiniteCoveringScales) {
  struct Row {
    std::string name;
    float lo, hi;
  };
  // Floats near 1e12 are 65536 apart, so a span of 1e5 is only a step or two; 1e-40 lies below the
  // smallest normal float.
  const Row rows[] = {
      {"far below 0 and narrow", -1e30f, -1e30f + 1e24f},
      {"far below 0, many steps from the first start", -4e6f, -4e6f + 100.0f},
      {"far above 0 at the edge of precision", 1e12f, 1e12f + 1e5f},
      {"tiny numbers", 1e-40f, 3e-40f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Scale s = niceScaleOf(row.lo, row.hi);
    ASSERT_TRUE(std::isfinite(s.start));
    ASSERT_TRUE(std::isfinite(s.step) && s.step > 0.0f);
    EXPECT_GE(s.count, 1);
    expectCovers(s, row.lo, row.hi);
  }
}

TEST(LogDecadeRange, EnclosesTheMagnitudesInWholeDecades) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    std::string name;
    float lo, hi;
    int low, high;
  };
  // The upper bound lies strictly above the magnitude, so 100 gives 3 just as 200 does. The range
  // stays at least one decade wide: -50 sets the low bound to 1, and the high one is 2 although 5
  // is below 10.
  const Row rows[] = {
      {"1..100: an exact power at the top gets one more decade", 1.0f, 100.0f, 0, 3},
      {"0.5..200", 0.5f, 200.0f, -1, 3},
      {"5..5 is one decade wide", 5.0f, 5.0f, 0, 1},
      {"-50..-5 by magnitude, in the given order", -50.0f, -5.0f, 1, 2},
      {"0.1 at the bottom", 0.1f, 10.0f, -2, 2},
      {"0..0 lies 20 decades down", 0.0f, 0.0f, -21, -20},
      {"the largest float", 1.0f, std::numeric_limits<float>::max(), 0, 39},
      {"NaN bounds count as 1", nan, nan, 0, 1},
      {"infinite bounds count as 1", -inf, inf, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No row expects 99, so a bound the call leaves unwritten shows up as a mismatch.
    int low = 99;
    int high = 99;
    LogDecadeRange(row.lo, row.hi, low, high);
    EXPECT_EQ(low, row.low);
    EXPECT_EQ(high, row.high);
  }
}

}  // namespace
}  // namespace orva
