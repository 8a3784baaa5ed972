/*
 * Checks sum, mean, root mean square, strided dot product and range over float arrays against
 * tables of results worked out by hand. The count passed with an array is an upper limit, not a
 * promise: zero or less yields no terms, and one larger than the array stops at its end. Mean and
 * root mean square leave out very large values as dummies, the plain sum keeps them, and the range
 * applies magnitude limits of its own. Each test walks its table row by row, and no row depends on
 * another.
 */
#include "tests/support/special_floats.h"
#include "util/array_statistics.h"

#include "base/no_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;
using testing_support::kInfinity;

// Sums of a few small single-precision terms are exact.
constexpr float kExact = 0.0f;
// One or two single-precision roundings of a result near 1 to 10.
constexpr float kSingleRounding = 1e-6f;


// One row shared by the sum, mean and root mean square tests. The count n is separate from
// a.size() so that rows can ask for fewer elements, more than exist, or a negative number.
struct ArrayCase {
  std::string name;
  std::vector<float> a;
  int n;
  float expected;
  float tolerance;
};

// In the dummy row the exact sum 20000000001 does not fit a float, whose steps near 2e10 are 2048
// wide. It rounds to 2e10, so a tolerance of zero still holds.
TEST(ArraySum, AddsTheFirstNElementsDummiesIncluded) {
  const std::vector<ArrayCase> cases{
      {"all elements", {1, 2, 3}, 3, 6, kExact},
      {"the first two of three", {1, 2, 3}, 2, 3, kExact},
      {"a dummy is summed like any value", {1, 2e10f}, 2, 2e10f, kExact},
      {"a zero count gives zero", {1, 2}, 0, 0, kExact},
      {"a negative count gives zero", {1, 2}, -3, 0, kExact},
      {"a count beyond the array sums what exists", {1, 2}, 9, 3, kExact},
  };
  for (const ArrayCase& c : cases) {
    // Adds the row's name to a failure message, since the rows share one assertion.
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(ArraySum(c.a, c.n), c.expected, c.tolerance);
  }
}

// The divisor is the number of values kept, not n: {1, 3, 2e10} gives (1 + 3) / 2 = 2. With
// nothing kept the result is 0 instead of 0 / 0. The rows place the dummy limit at or above 1e10
// and below 2e10.
TEST(MeanSkipDummy, AveragesTheValuesThatAreNoDummies) {
  const std::vector<ArrayCase> cases{
      {"1e10 is a value, not a dummy", {1e10f, 1e10f}, 2, 1e10f, kExact},
      {"a dummy is left out", {1, 3, 2e10f}, 3, 2, kExact},
      {"only dummies give zero", {5e10f, 1e20f}, 2, 0, kExact},
      {"positive infinity is a dummy", {kInfinity, 4}, 2, 4, kExact},
      {"a zero count gives zero", {1, 3}, 0, 0, kExact},
      {"a negative count gives zero", {1, 3}, -1, 0, kExact},
      {"a count beyond the array averages what exists", {2, 4}, 10, 3, kExact},
      {"a third is rounded once", {1, 0, 0}, 3, 1.0f / 3.0f, kSingleRounding},
  };
  for (const ArrayCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(MeanSkipDummy(c.a, c.n), c.expected, c.tolerance);
  }
}

// Dummies drop out of both the squares and the divisor: {3, 1e20, 4} gives sqrt((9 + 16) / 2) =
// sqrt(12.5).
TEST(RmsSkipDummy, IsTheRootMeanSquareOfTheValuesThatAreNoDummies) {
  const std::vector<ArrayCase> cases{
      {"a missing value is left out", {3, 1e20f, 4}, 3, std::sqrt(12.5f), kSingleRounding},
      {"a negative value counts by its square", {-2}, 1, 2, kExact},
      {"only dummies give zero", {2e10f, 1e20f}, 2, 0, kExact},
      {"a zero count gives zero", {3, 4}, 0, 0, kExact},
      {"a count beyond the array uses what exists", {3, 4}, 5, std::sqrt(12.5f), kSingleRounding},
  };
  for (const ArrayCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(RmsSkipDummy(c.a, c.n), c.expected, c.tolerance);
  }
}

TEST(SkipDummyAverages, ANaNIsNoDummyAndMakesTheResultNaN) {
  const std::vector<float> a{1, kNaN, 3};
  // NaN compares unequal even to itself, so a table row with an expected value could not express
  // this result.
  EXPECT_TRUE(std::isnan(MeanSkipDummy(a, 3)));
  EXPECT_TRUE(std::isnan(RmsSkipDummy(a, 3)));
}

struct DotCase {
  std::string name;
  std::vector<float> x;
  int incx;
  std::vector<float> y;
  int incy;
  int n;
  float expected;
};

// Term k multiplies x[k * incx] by y[k * incy], and the first position outside either array ends
// the sum. With x = {1, 2, 3} and a step of 2, positions 0 and 2 give 1 + 3 = 4, and position 4
// stops it. A step of INT_MAX must stop at its second term, because 2 * INT_MAX would overflow an
// int.
TEST(DotStride, SumsProductsAlongTwoWalksThatNeverLeaveTheArrays) {
  const std::vector<DotCase> cases{
      {"unit steps", {1, 2, 3}, 1, {4, 5, 6}, 1, 3, 32},
      {"a step of two in x", {1, 2, 3, 4, 5}, 2, {1, 1, 1}, 1, 3, 9},
      {"a step of two in y", {1, 1, 1}, 1, {1, 2, 3, 4, 5}, 2, 3, 9},
      {"a zero step repeats the first element", {2, 9}, 0, {1, 2, 3}, 1, 3, 12},
      {"a zero count gives zero", {1, 2}, 1, {1, 2}, 1, 0, 0},
      {"a negative count gives zero", {1, 2}, 1, {1, 2}, 1, -2, 0},
      // Positions outside an array end the sum.
      {"a negative step ends the sum after the first term", {2, 3}, -1, {5, 7}, 1, 2, 10},
      {"a walk past the end of x ends the sum", {1, 2, 3}, 2, {1, 1, 1, 1, 1}, 1, 3, 4},
      {"a count beyond y ends the sum at its end", {1, 1, 1, 1}, 1, {1, 2}, 1, 4, 3},
      {"the largest step ends the sum without overflow", {3, 4}, INT_MAX, {5, 6}, 1, 3, 15},
  };
  for (const DotCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DotStride(c.x, c.incx, c.y, c.incy, c.n), c.expected);
  }
}

struct RangeCase {
  std::string name;
  std::vector<float> a;
  int n;
  float lo;  // in
  float hi;  // in
  float expectedLo;
  float expectedHi;
};

// Magnitude decides what counts, from 1e-30 to 1e15 with both limits included, and exact zero is
// let in besides. Starting from kRangeStart and its negative gives an inverted range, so the first
// valid element sets both ends.
TEST(ArrayRange, WidensTheRangeByValidElementsOnly) {
  const std::vector<RangeCase> cases{
      {"zero counts, tiny and huge values do not", {0, 1e-31f, -2, 5e15f, 7}, 5, kRangeStart, -kRangeStart, -2, 7},
      {"a lone zero is a range", {0}, 1, kRangeStart, -kRangeStart, 0, 0},
      {"1e15 itself counts", {1e15f}, 1, kRangeStart, -kRangeStart, 1e15f, 1e15f},
      {"1e-30 itself counts", {1e-30f}, 1, kRangeStart, -kRangeStart, 1e-30f, 1e-30f},
      {"a tiny negative value is left out", {-1e-31f, 3}, 2, kRangeStart, -kRangeStart, 3, 3},
      {"a huge negative value is left out", {-2e15f, 3}, 2, kRangeStart, -kRangeStart, 3, 3},
      {"NaN and infinities are left out", {kNaN, kInfinity, -kInfinity, 4}, 4, kRangeStart, -kRangeStart, 4, 4},
      {"a given range is only widened", {3}, 1, 1, 5, 1, 5},
      {"a given range is widened on both sides", {-1, 8}, 2, 1, 5, -1, 8},
      {"the count limits the elements", {1, 9}, 1, kRangeStart, -kRangeStart, 1, 1},
      {"a zero count leaves the range alone", {1, 9}, 0, 2, 3, 2, 3},
      {"a count beyond the array uses what exists", {1, 9}, 7, kRangeStart, -kRangeStart, 1, 9},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ArrayRange reads and updates these two in place, so they start as copies of the row's input
    // range.
    float lo = c.lo;
    float hi = c.hi;
    ArrayRange(c.a, c.n, lo, hi);
    EXPECT_EQ(lo, c.expectedLo);
    EXPECT_EQ(hi, c.expectedHi);
  }
}

}  // namespace
}  // namespace orva
