/*
 * Checks linear table lookup for float, double and integer abscissae, and Lagrange interpolation.
 * The three table lookups each remember the last interval in a field of the shared
 * TableInterpHint(), which survives from call to call and from test to test; a test that depends
 * on the hint therefore sets it first. Fixed rows pin the values at ends, steps, dummies and odd
 * counts, while long walks compare calls that carry the hint with calls that start afresh. Hints
 * and reported indices count from 1.
 */
#include "tests/support/special_floats.h"
#include "util/table_interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;

// One single-precision interpolation step on values of order 10..100.
constexpr float kInterpolationTolerance = 1e-5f;
// Lagrange sums a few products of order 10 in single precision.
constexpr float kLagrangeTolerance = 1e-5f;


// The count n is separate from the arrays, so a row can pass zero, a negative number or more nodes
// than exist.
struct TableCase {
  std::string name;
  std::vector<float> xs;
  std::vector<float> ys;
  int n;
  float x;
  float expected;
};

class TableInterpRows : public testing::TestWithParam<TableCase> {};

// Every row must give its value whatever interval the hint holds before the call.
TEST_P(TableInterpRows, GiveTheTabulatedValueWhateverTheHint) {
  const TableCase& c = GetParam();
  // Starting at -1 and ending two past the size also covers hints that name no interval, as a
  // table of another length could leave behind.
  const int hints = static_cast<int>(c.xs.size()) + 2;
  for (int hint = -1; hint <= hints; ++hint) {
    TableInterpHint().real = hint;
    // The relative part scales with the value, up to 1e15 for a dummy of 1e20; the small absolute
    // part keeps rows that expect 0 from requiring exact equality.
    EXPECT_NEAR(TableInterp(c.xs, c.ys, c.n, c.x), c.expected, kInterpolationTolerance * std::fabs(c.expected) + 1e-6f)
        << "hint " << hint;
  }
}

// The 1e20 marks a node without a value. It must never be blended with its neighbour, whereas 1e10
// in a row below is still interpolated.
const std::vector<float> kWithDummy{10, 20, 1e20f};
// Two nodes at x = 10 make a step: 100 before it and 50 from the step onwards.
const std::vector<float> kStepXs{0, 10, 10, 20};
const std::vector<float> kStepYs{100, 100, 50, 50};

INSTANTIATE_TEST_SUITE_P(
    TableInterp, TableInterpRows,
    testing::Values(TableCase{"BetweenOrdinaryNodes", {1, 2, 3}, kWithDummy, 3, 1.5f, 15.0f},
                    TableCase{"DummyNodeFartherGivesTheNearerValue", {1, 2, 3}, kWithDummy, 3, 2.4f, 20.0f},
                    TableCase{"DummyNodeNearerGivesTheDummy", {1, 2, 3}, kWithDummy, 3, 2.6f, 1e20f},
                    TableCase{"TieNextToADummyGivesTheLowerNode", {1, 2, 3}, kWithDummy, 3, 2.5f, 20.0f},
                    TableCase{"BelowTheTableGivesTheFirstValue", {1, 2, 3}, kWithDummy, 3, 0.0f, 10.0f},
                    TableCase{"AboveTheTableGivesTheLastValueEvenADummy", {1, 2, 3}, kWithDummy, 3, 5.0f, 1e20f},
                    TableCase{"AtAnInnerNode", {1, 2, 3}, {10, 20, 40}, 3, 2.0f, 20.0f},
                    TableCase{"TenToTheTenIsAnOrdinaryValue", {0, 1}, {0, 1e10f}, 2, 0.5f, 5e9f},
                    TableCase{"DescendingBetweenNodes", {3, 2, 1}, {30, 20, 10}, 3, 2.5f, 25.0f},
                    TableCase{"DescendingAboveTheTable", {3, 2, 1}, {30, 20, 10}, 3, 4.0f, 30.0f},
                    TableCase{"DescendingBelowTheTable", {3, 2, 1}, {30, 20, 10}, 3, 0.0f, 10.0f},
                    TableCase{"DescendingNonLinear", {5, 4, 3, 2, 1}, {25, 16, 9, 4, 1}, 5, 3.5f, 12.5f},
                    TableCase{"EqualEndsCountAsDescending", {1, 1}, {5, 6}, 2, 1.0f, 6.0f},
                    TableCase{"OneNode", {7}, {3}, 1, 100.0f, 3.0f},
                    TableCase{"NoNodes", {1, 2}, {3, 4}, 0, 1.5f, 0.0f},
                    TableCase{"NegativeCount", {1, 2}, {3, 4}, -5, 1.5f, 0.0f},
                    TableCase{"CountBeyondTheArraysUsesWhatExists", {1, 2, 3}, {10, 20, 30}, 50, 2.5f, 25.0f},
                    TableCase{"StepTableBeforeTheStep", kStepXs, kStepYs, 4, 9.0f, 100.0f},
                    TableCase{"StepTableAtTheStep", kStepXs, kStepYs, 4, 10.0f, 50.0f},
                    TableCase{"StepTableAfterTheStep", kStepXs, kStepYs, 4, 15.0f, 50.0f}),
    [](const testing::TestParamInfo<TableCase>& row) { return row.param.name; });

// The hinted interval lies next to the right one. In a descending table 6.5 belongs to interval 4,
// from 7 to 6, so the result is (49 + 36) / 2 = 42.5 and the hint moves from 5 to 4.
TEST(TableInterp, AStaleHintInADescendingTablePicksTheIntervalThatHoldsX) {
  const std::vector<float> xs{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  std::vector<float> ys;
  for (float x : xs) ys.push_back(x * x);
  TableInterpHint().real = 5;  // the interval from 6 to 5
  EXPECT_NEAR(TableInterp(xs, ys, 10, 6.5f), 42.5f, kInterpolationTolerance * 42.5f);
  EXPECT_EQ(TableInterpHint().real, 4);
}

TEST(TableInterp, TheHintRecordsTheIntervalAndEndValuesLeaveItAlone) {
  const std::vector<float> xs{1, 2, 3, 4, 5, 6};
  const std::vector<float> ys{1, 2, 3, 4, 5, 6};
  TableInterpHint().real = 1;
  TableInterp(xs, ys, 6, 4.5f);
  EXPECT_EQ(TableInterpHint().real, 4);
  // Beyond the last node the end value is returned before any interval is chosen, so the hint
  // keeps the 4 of the previous call.
  TableInterp(xs, ys, 6, 9.0f);
  EXPECT_EQ(TableInterpHint().real, 4);
  TableInterp(xs, ys, 6, 4.9f);
  EXPECT_EQ(TableInterpHint().real, 4);
  // A node belongs to the interval it starts: 5.0 moves the hint to 5, while 4.9 just before left
  // it at 4.
  TableInterp(xs, ys, 6, 5.0f);
  EXPECT_EQ(TableInterpHint().real, 5);
}

TEST(TableInterp, ANaNArgumentReturnsNaN) {
  // A hint of 1 leads to a fresh scan and 3 to the search from the hint, so NaN is tried on both
  // paths.
  for (int hint : {1, 3}) {
    TableInterpHint().real = hint;
    EXPECT_TRUE(std::isnan(TableInterp(std::vector<float>{1, 2, 3, 4, 5}, std::vector<float>{1, 2, 3, 4, 5}, 5, kNaN)));
  }
}

TEST(TableInterp, AZeroWidthIntervalLeftByTheSearchGivesANonFiniteValue) {
  // No node of non-zero width lies within 1e30 of x, so the search stays on the hinted interval,
  // which has zero width.
  TableInterpHint().real = 1;
  // Interpolating on the first interval divides by its width of 0. Both infinity and NaN are
  // accepted, so callers may rely only on the value not being finite.
  const float value = TableInterp(std::vector<float>{0, 0, 3e30f}, std::vector<float>{1, 2, 3}, 3, 2e30f);
  EXPECT_FALSE(std::isfinite(value));
}

// A long table, strictly monotonic apart from one step (two equal abscissae).
std::vector<double> wavyAbscissae(int n) {
  // Consecutive sines differ by less than 0.96, so each step is at least 1 - 0.3 * 0.96, about
  // 0.71, and the abscissae rise steadily though unevenly.
  std::vector<double> xs;
  for (int i = 1; i <= n; ++i) xs.push_back(i + 0.3 * std::sin(i));
  // Makes the interval between the 50th and 51st nodes zero wide. The function therefore needs n
  // of at least 51.
  xs[50] = xs[49];
  return xs;
}

// The values swing up and down with growing size, so a lookup in a wrong interval is likely to
// show as a different result.
std::vector<float> wavyOrdinates(int n) {
  std::vector<float> ys;
  for (int i = 1; i <= n; ++i) ys.push_back(static_cast<float>(std::cos(0.37 * i) * i));
  return ys;
}

// Points below, through and above the table in increasing order, the nodes themselves included.
template <class X>
std::vector<X> walkThrough(const std::vector<X>& xs, X step) {
  // The table may run downwards, so its smallest and largest abscissae are searched for instead of
  // being taken from the ends.
  const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
  // Starts with the nodes because the regular steps would seldom hit them exactly, and at a node
  // the choice between two intervals matters.
  std::vector<X> points(xs);
  for (X x = *low - 1; x <= *high + 1; x += step) points.push_back(x);
  std::sort(points.begin(), points.end());
  return points;
}

// Calls in the order given (hint carried from call to call) must give exactly what a fresh scan
// (hint reset to 1, which the hint path never uses) gives.
template <class X, class Result, class Interpolate>
void expectSameAsFreshScan(const std::vector<X>& points, int& hint, Interpolate interpolate, const char* order) {
  // All carried results are collected before the second loop, since resetting the hint in between
  // would break the chain from one call to the next.
  std::vector<Result> carried;
  for (X x : points) carried.push_back(interpolate(x));
  for (std::size_t i = 0; i < points.size(); ++i) {
    // This is a reference to the very field that the interpolation reads and updates, so it has to
    // be reset before each comparison call.
    hint = 1;
    const Result fresh = interpolate(points[i]);
    // Exact equality is intended: the same interval leads to the same arithmetic, so any
    // difference means that the hint changed the interval.
    ASSERT_EQ(carried[i], fresh) << order << " at x = " << points[i];
  }
}

template <class X, class Result, class Interpolate>
void expectTheHintNeverChangesTheResult(const std::vector<X>& xs, X step, int& hint, Interpolate interpolate) {
  // One set of points serves all three orders. The sorted walks mostly stay in the hinted interval
  // or move to a neighbour, while the shuffle makes the hint point far away. The fixed seed keeps
  // that order repeatable.
  std::vector<X> points = walkThrough(xs, step);
  expectSameAsFreshScan<X, Result>(points, hint, interpolate, "upward walk");
  std::reverse(points.begin(), points.end());
  expectSameAsFreshScan<X, Result>(points, hint, interpolate, "downward walk");
  std::shuffle(points.begin(), points.end(), std::mt19937(12345));
  expectSameAsFreshScan<X, Result>(points, hint, interpolate, "random order");
}

constexpr int kLongTable = 200;

TEST(TableInterp, WalkingALongTableGivesTheSameValuesAsRandomOrder) {
  const std::vector<double> wide = wavyAbscissae(kLongTable);
  // Narrowing to float keeps the nodes apart, as they are about 0.7 or more from each other, and
  // keeps the one equal pair equal.
  std::vector<float> xs(wide.begin(), wide.end());
  std::vector<float> ys = wavyOrdinates(kLongTable);
  for (const char* orientation : {"ascending", "descending"}) {
    SCOPED_TRACE(orientation);
    expectTheHintNeverChangesTheResult<float, float>(
        xs, 0.0371f, TableInterpHint().real, [&](float x) { return TableInterp(xs, ys, kLongTable, x); });
    // Both arrays are reversed together so that each ordinate stays with its abscissa; the second
    // pass then walks the same curve as a descending table.
    std::reverse(xs.begin(), xs.end());
    std::reverse(ys.begin(), ys.end());
  }
}

TEST(TableInterpDouble, WalkingALongTableGivesTheSameValuesAsRandomOrder) {
  std::vector<double> xs = wavyAbscissae(kLongTable);
  std::vector<float> ys = wavyOrdinates(kLongTable);
  for (const char* orientation : {"ascending", "descending"}) {
    SCOPED_TRACE(orientation);
    // The double version keeps its own hint field, so resetting the float one would have no effect
    // here.
    expectTheHintNeverChangesTheResult<double, float>(xs, 0.0371, TableInterpHint().doublePrecision, [&](double x) {
      // The reported index is required by the call but not compared in this test.
      int e = 0;
      return TableInterpDouble(xs, ys, kLongTable, x, e);
    });
    std::reverse(xs.begin(), xs.end());
    std::reverse(ys.begin(), ys.end());
  }
}

TEST(TableInterpInt, WalkingALongTableGivesTheSameValuesAsRandomOrder) {
  std::vector<int> xs, ys;
  for (int i = 1; i <= kLongTable; ++i) {
    // The remainder adds 0, 1 or 2, so steps are 11 or 8: uneven but always upwards.
    xs.push_back(10 * i + i % 3);
    // Values from -40 to 56 take both signs, so rounding is exercised on either side of zero.
    ys.push_back((i * i) % 97 - 40);
  }
  xs[50] = xs[49];
  for (const char* orientation : {"ascending", "descending"}) {
    SCOPED_TRACE(orientation);
    // A step of 1 visits every integer in the range, including each node.
    expectTheHintNeverChangesTheResult<int, int>(xs, 1, TableInterpHint().integer,
                                                 [&](int x) { return TableInterpInt(xs, ys, kLongTable, x); });
    std::reverse(xs.begin(), xs.end());
    std::reverse(ys.begin(), ys.end());
  }
}

struct DoubleCase {
  std::string name;
  int n;
  double x;
  float expected;
  // Counted from 1: the node used when an end value is returned, otherwise the node that starts
  // the interval.
  int expectedIndex;
};

class TableInterpDoubleRows : public testing::TestWithParam<DoubleCase> {};

TEST_P(TableInterpDoubleRows, GiveTheValueAndTheNodeOrIntervalUsed) {
  const DoubleCase& c = GetParam();
  const std::vector<double> xs{1, 2, 3};
  const std::vector<float> ys{10, 20, 40};
  TableInterpHint().doublePrecision = 1;
  // The value -7 is no valid index, so the check shows that e is set even when there are no nodes.
  int e = -7;
  EXPECT_NEAR(TableInterpDouble(xs, ys, c.n, c.x, e), c.expected, kInterpolationTolerance * 40.0f);
  EXPECT_EQ(e, c.expectedIndex);
}

// An empty table gives 0 but still reports index 1. Only the upper end reports 3; the inner node
// 2.0 reports 2 as the start of the second interval, where 2.25 gives 20 + 0.25 * 20 = 25.
INSTANTIATE_TEST_SUITE_P(TableInterpDouble, TableInterpDoubleRows,
                         testing::Values(DoubleCase{"NoNodes", 0, 1.5, 0.0f, 1}, DoubleCase{"OneNode", 1, 1.5, 10.0f, 1},
                                         DoubleCase{"LowerEnd", 3, 0.5, 10.0f, 1},
                                         DoubleCase{"UpperEnd", 3, 3.0, 40.0f, 3},
                                         DoubleCase{"FirstInterval", 3, 1.5, 15.0f, 1},
                                         DoubleCase{"InnerNodeStartsTheNextInterval", 3, 2.0, 20.0f, 2},
                                         DoubleCase{"SecondInterval", 3, 2.25, 25.0f, 2}),
                         [](const testing::TestParamInfo<DoubleCase>& row) { return row.param.name; });

TEST(TableInterpDouble, InterpolatesAbscissaeThatSinglePrecisionCannotTellApart) {
  // Abscissae 1e9 + 0.25 apart coincide in single precision.
  const std::vector<double> xs{1e9, 1e9 + 0.25, 1e9 + 0.5};
  // Floats near 1e9 are 64 apart, so converting x or the nodes to float would leave only
  // zero-width intervals. In double, x is halfway along the first one, hence 0.5.
  const std::vector<float> ys{0, 1, 2};
  int e = 0;
  EXPECT_NEAR(TableInterpDouble(xs, ys, 3, 1e9 + 0.125, e), 0.5f, kInterpolationTolerance);
  EXPECT_EQ(e, 1);
}

struct IntegerCase {
  std::string name;
  std::vector<int> xs;
  std::vector<int> ys;
  // Set before the call because two rows depend on the search staying on interval 1.
  int hint;
  int x;
  int expected;
};

class TableInterpIntRows : public testing::TestWithParam<IntegerCase> {};

TEST_P(TableInterpIntRows, GiveTheRoundedValue) {
  const IntegerCase& c = GetParam();
  TableInterpHint().integer = c.hint;
  EXPECT_EQ(TableInterpInt(c.xs, c.ys, static_cast<int>(c.xs.size()), c.x), c.expected);
}

// Halves round away from zero, and the rounding applies to the finished sum: -3 + 0.5 = -2.5 gives
// -3, whereas rounding the increment first would give -2. The extreme abscissae are 4e9 apart,
// more than an int can hold. In the last row the hinted interval 0 to 1 has slope 2e9, so x =
// 1.5e9 leads to about 3e18, which is held at INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    TableInterpInt, TableInterpIntRows,
    testing::Values(IntegerCase{"PositiveHalfRoundsUp", {0, 4}, {0, 2}, 1, 1, 1},
                    IntegerCase{"NegativeHalfRoundsDown", {0, 4}, {0, -2}, 1, 1, -1},
                    IntegerCase{"HalfOfTheSumRoundsAwayFromZero", {0, 2}, {-3, -2}, 1, 1, -3},
                    IntegerCase{"OneAndAHalfRoundsToTwo", {0, 4}, {0, 2}, 1, 3, 2},
                    IntegerCase{"BelowTheTable", {0, 4}, {7, 9}, 1, -5, 7},
                    IntegerCase{"AboveTheTable", {0, 4}, {7, 9}, 1, 5, 9},
                    IntegerCase{"Descending", {30, 20, 10}, {3, 2, 1}, 1, 25, 3},
                    IntegerCase{"ExtremeAbscissaeDoNotOverflow", {-2000000000, 2000000000}, {0, 100}, 1, 0, 50},
                    // Every node of non-zero width lies 1e9 or more from x, so the search stays on
                    // the hinted interval.
                    IntegerCase{"ZeroWidthIntervalGivesItsFirstValue", {0, 0, 2100000000}, {1, 2, 3}, 1, 1500000000, 1},
                    IntegerCase{"ExtrapolationBeyondTheIntegerRangeSaturates",
                                {0, 1, 2100000000},
                                {0, 2000000000, 2000000001},
                                1,
                                1500000000,
                                INT_MAX}),
    [](const testing::TestParamInfo<IntegerCase>& row) { return row.param.name; });

struct LagrangeCase {
  std::string name;
  std::vector<float> xs;
  std::vector<float> ys;
  int n;
  float x;
  float expected;
};

class LagrangeRows : public testing::TestWithParam<LagrangeCase> {};

TEST_P(LagrangeRows, EvaluateThePolynomialThroughTheNodes) {
  const LagrangeCase& c = GetParam();
  // Adding 1 to the size of the expected value keeps an absolute tolerance for small results such
  // as 0.25 and for the row that expects 0.
  EXPECT_NEAR(LagrangeInterp(c.xs, c.ys, c.x, c.n), c.expected, kLagrangeTolerance * (1.0f + std::fabs(c.expected)));
}

// The nodes are taken from the square and the cube. Three and four nodes fix those polynomials
// completely, so expected values are simply x squared or x cubed.
const std::vector<float> kSquareXs{0, 1, 2};
const std::vector<float> kSquareYs{0, 1, 4};
const std::vector<float> kCubeXs{-1, 0, 1, 2};
const std::vector<float> kCubeYs{-1, 0, 1, 8};

// Unlike the table lookup, this continues beyond the nodes: at x = 3 the three weights are 1, -3
// and 3, so the result is 0 - 3 + 12 = 9. A count of 9 on three nodes uses those three, and no
// nodes give 0.
INSTANTIATE_TEST_SUITE_P(LagrangeInterp, LagrangeRows,
                         testing::Values(LagrangeCase{"ParabolaBeyondTheNodes", kSquareXs, kSquareYs, 3, 3.0f, 9.0f},
                                         LagrangeCase{"ParabolaBetweenNodes", kSquareXs, kSquareYs, 3, 0.5f, 0.25f},
                                         LagrangeCase{"CubicBetweenNodes", kCubeXs, kCubeYs, 4, 1.5f, 3.375f},
                                         LagrangeCase{"CubicBelowTheNodes", kCubeXs, kCubeYs, 4, -0.5f, -0.125f},
                                         LagrangeCase{"OneNodeIsAConstant", {2}, {7}, 1, -3.0f, 7.0f},
                                         LagrangeCase{"NoNodes", kSquareXs, kSquareYs, 0, 1.0f, 0.0f},
                                         LagrangeCase{"CountBeyondTheArrays", kSquareXs, kSquareYs, 9, 3.0f, 9.0f}),
                         [](const testing::TestParamInfo<LagrangeCase>& row) { return row.param.name; });

// At a node every other term contains a zero factor and the node's own weight is 1, so the result
// can be compared without a tolerance.
TEST(LagrangeInterp, AtANodeGivesItsValueExactly) {
  EXPECT_EQ(LagrangeInterp(kSquareXs, kSquareYs, 1.0f, 3), 1.0f);
  EXPECT_EQ(LagrangeInterp(kCubeXs, kCubeYs, 2.0f, 4), 8.0f);
}

TEST(LagrangeInterp, ANaNArgumentGivesNaN) { EXPECT_TRUE(std::isnan(LagrangeInterp(kSquareXs, kSquareYs, kNaN, 3))); }

}  // namespace
}  // namespace orva
