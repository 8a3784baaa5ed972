/*
 * Checks three small fitting functions on points whose results can be worked out by hand: a
 * straight line with its rms residual, the rms residual of a given line, and a proportional factor
 * with its misfit in percent. They answer bad input differently. A line that cannot be fitted
 * comes back as intercept 0, slope 1 and rms 0, a NaN among the ordinates gives an rms of 9999,
 * and a ratio over no points is NaN.
 */
#include "tests/support/special_floats.h"
#include "util/line_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;

// Single-precision sums over a few points of order 1..10.
constexpr float kFitTolerance = 1e-5f;
// Abscissae near 1000 leave about 1e-4 of rounding in the slope and intercept.
constexpr float kLargeAbscissaTolerance = 1e-3f;


struct FitCase {
  // Becomes part of the GoogleTest test name, so it must be unique in its suite and hold only
  // letters, digits and underscores.
  std::string name;
  std::vector<float> xs;
  std::vector<float> ys;
  // Kept apart from the array sizes, so that rows can ask for fewer points than there are, or for
  // more; with 10 asked and 3 present, 3 are used.
  int n;
  float intercept;
  float slope;
  // The mean is taken over n: in ScatteredPoints the squares add up to 2 * 0.04 + 2 * 0.36 = 0.8,
  // and 0.8 / 4 gives the square root of 0.2.
  float rms;
  // Zero demands exact equality, which the rows that cannot be fitted use for their fixed results.
  float tolerance;
};

class LinearFitRows : public testing::TestWithParam<FitCase> {};

TEST_P(LinearFitRows, GiveTheLineAndItsResidual) {
  const FitCase& c = GetParam();
  // No row expects -77, so an output that LinearFit leaves unwritten fails, even where the fixed
  // results 0 and 1 are expected.
  float intercept = -77.0f, slope = -77.0f, rms = -77.0f;
  LinearFit(c.xs, c.ys, c.n, intercept, slope, rms);
  EXPECT_NEAR(intercept, c.intercept, c.tolerance);
  EXPECT_NEAR(slope, c.slope, c.tolerance);
  EXPECT_NEAR(rms, c.rms, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    LinearFit, LinearFitRows,
    testing::Values(FitCase{"ThreePointsOnALine", {1, 2, 3}, {3, 5, 7}, 3, 1, 2, 0, kFitTolerance},
                    FitCase{"TwoPointsGiveTheirLineAndNoResidual", {1, 3}, {1, 5}, 2, -1, 2, 0, kFitTolerance},
                    FitCase{"EqualAbscissaeCannotBeFitted", {2, 2, 2}, {1, 3, 5}, 3, 0, 1, 0, 0.0f},
                    FitCase{"OnePointCannotBeFitted", {2}, {5}, 1, 0, 1, 0, 0.0f},
                    FitCase{"NoPointsCannotBeFitted", {1, 2}, {3, 5}, 0, 0, 1, 0, 0.0f},
                    // Hand solution: mean x 1.5, mean y 0.5, slope 1/5, residuals ±0.2 and ±0.6.
                    FitCase{"ScatteredPoints", {0, 1, 2, 3}, {0, 1, 0, 1}, 4, 0.2f, 0.2f, std::sqrt(0.2f), kFitTolerance},
                    FitCase{"LargeAbscissae", {1000, 1001, 1002}, {2001, 2003, 2005}, 3, 1, 2, 0, kLargeAbscissaTolerance},
                    FitCase{"CountBeyondTheArraysUsesWhatExists", {1, 2, 3}, {3, 5, 7}, 10, 1, 2, 0, kFitTolerance}),
    [](const testing::TestParamInfo<FitCase>& row) { return row.param.name; });

TEST(LinearFit, ANaNOrdinateGivesTheUnfittableResidual) {
  float intercept = 0.0f, slope = 0.0f, rms = 0.0f;
  LinearFit(std::vector<float>{1, 2, 3}, std::vector<float>{1, kNaN, 3}, 3, intercept, slope, rms);
  EXPECT_EQ(rms, 9999.0f);
}

struct ResidualCase {
  std::string name;
  std::vector<float> xs;
  std::vector<float> ys;
  int n;
  // The line is given here, not fitted. For the points (0,1) and (1,1) and the line y = x the
  // residuals are 1 and 0, and the rms is the square root of 1/2.
  float intercept;
  float slope;
  float expected;
};

class FitResidualRmsRows : public testing::TestWithParam<ResidualCase> {};

TEST_P(FitResidualRmsRows, GiveTheRmsOfTheResiduals) {
  const ResidualCase& c = GetParam();
  EXPECT_NEAR(FitResidualRms(c.xs, c.ys, c.n, c.intercept, c.slope), c.expected, kFitTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    FitResidualRms, FitResidualRmsRows,
    testing::Values(ResidualCase{"PointsOnTheLine", {0, 1, 2}, {1, 3, 5}, 3, 1, 2, 0},
                    ResidualCase{"OneResidualOfOneInTwoPoints", {0, 1}, {1, 1}, 2, 0, 1, std::sqrt(0.5f)},
                    ResidualCase{"NaNOrdinate", {0, 1, 2}, {1, kNaN, 5}, 3, 1, 2, 9999},
                    ResidualCase{"NaNSlope", {0, 1}, {1, 1}, 2, 0, kNaN, 9999},
                    ResidualCase{"NoPoints", {0, 1}, {1, 1}, 0, 0, 1, 0}),
    [](const testing::TestParamInfo<ResidualCase>& row) { return row.param.name; });

TEST(FitResidualRms, AnInfiniteResidualIsNoNaN) {
  // 1e30 times 1e30 is beyond the range of float, about 3.4e38, so the result is infinite. It is
  // passed on as it is and not replaced by 9999, which stands for NaN.
  EXPECT_TRUE(std::isinf(FitResidualRms(std::vector<float>{1e30f}, std::vector<float>{0}, 1, 0, 1e30f)));
}

struct RatioCase {
  std::string name;
  std::vector<float> xs;
  std::vector<float> ys;
  int n;
  // The least-squares factor through the origin, sum of x*y over sum of x*x: for the points (1,1)
  // and (2,3) it is (1 + 6) / (1 + 4) = 1.4.
  float f;
  // In the TwoPoints row a residual is divided by twice the sum of y and f*x: (1 - 1.4) / 4.8 =
  // -1/12 and (3 - 2.8) / 11.6 = 1/58. Their rms times 100 is 6.01735.
  float pct;
};

class RatioFitRows : public testing::TestWithParam<RatioCase> {};

TEST_P(RatioFitRows, GiveTheFactorAndTheRelativeMisfit) {
  const RatioCase& c = GetParam();
  float f = -77.0f, pct = -77.0f;
  RatioFit(c.xs, c.ys, c.n, f, pct);
  EXPECT_NEAR(f, c.f, kFitTolerance);
  EXPECT_NEAR(pct, c.pct, kFitTolerance * 100.0f);  // pct is in percent
}

INSTANTIATE_TEST_SUITE_P(
    RatioFit, RatioFitRows,
    testing::Values(RatioCase{"ExactProportion", {1, 2, 4}, {2, 4, 8}, 3, 2, 0},
                    // Hand solution: f = 7/5; relative residuals -1/12 and 1/58.
                    RatioCase{"TwoPoints", {1, 2}, {1, 3}, 2, 1.4f, 6.01735f},
                    RatioCase{"CountBeyondTheArraysUsesWhatExists", {1, 2}, {1, 3}, 5, 1.4f, 6.01735f}),
    [](const testing::TestParamInfo<RatioCase>& row) { return row.param.name; });

TEST(RatioFit, NoPointsGiveNaN) {
  float f = 0.0f, pct = 0.0f;
  // The arrays hold a point, but n = 0 leaves it out. There is no fixed fallback as in LinearFit,
  // so a caller has to expect NaN in both results.
  RatioFit(std::vector<float>{1}, std::vector<float>{1}, 0, f, pct);
  EXPECT_TRUE(std::isnan(f));
  EXPECT_TRUE(std::isnan(pct));
}

}  // namespace
}  // namespace orva
