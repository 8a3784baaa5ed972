/*
 * Checks cubic splines that are built and evaluated through one shared store. A caller puts the
 * knot count, X and Y into splineStore(), SplineSetup derives the coefficients B, C and D there,
 * and SplineValue reads them back. The store outlives each test, so a test has to set up what it
 * needs before evaluating. A refused build negates the knot count, which turns later evaluations
 * into zero until a new count is written. Expected values come from curves that a spline
 * reproduces exactly or from small systems solved by hand.
 */
#include "util/cubic_spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

// Coefficients are formed by a few dozen single-precision operations on values of order 1..30.
constexpr float kSplineTolerance = 2e-5f;
// Values of order 30 (the cubic x³ up to 27) carry proportionally larger rounding.
constexpr float kCubicTolerance = 1e-4f;

struct Sample {
  float x;
  float expected;
};

// One curve to build and the points to check on it. A spacing of 0 takes the piece widths from the
// knots, and a positive one is used as the width of every piece. The mode decides how ends is
// read: second derivatives at the two ends for 0, slopes there for 1.
struct SplineCase {
  std::string name;
  std::vector<float> knots;
  std::vector<float> values;
  float spacing;
  int mode;
  std::array<float, 2> ends;
  std::vector<Sample> samples;
  float tolerance;
};

// Writes the knots to the store and builds; scratch arrays are sized by the caller's count.
void build(const std::vector<float>& knots, const std::vector<float>& values, float spacing, int mode,
           std::array<float, 2> ends) {
  // The knots must fit the store and values must be as long as knots, because the copies below run
  // before SplineSetup can refuse anything. Writing n afresh also clears the negative count that a
  // refusal leaves behind.
  SplineStore& store = splineStore();
  store.n = static_cast<int>(knots.size());
  std::copy(knots.begin(), knots.end(), store.X.begin());
  std::copy(values.begin(), values.end(), store.Y.begin());
  std::vector<float> rhs(knots.size()), widths(knots.size());
  SplineSetup(spacing, mode, ends, rhs, widths);
}

// Samples the cubic at the knots. A clamped spline given the true end slopes 3x² reproduces it
// exactly, for example 27 at x = 3 and 12 at x = 2.
std::vector<float> cube(const std::vector<float>& xs) {
  std::vector<float> ys;
  for (float x : xs) ys.push_back(x * x * x);
  return ys;
}

class SplineValues : public testing::TestWithParam<SplineCase> {};

TEST_P(SplineValues, MatchTheCurveTheKnotsCameFrom) {
  const SplineCase& c = GetParam();
  build(c.knots, c.values, c.spacing, c.mode, c.ends);
  // A refused build would have made n negative and turned every sample into zero, so the test
  // stops here rather than report misleading differences.
  ASSERT_EQ(splineStore().n, static_cast<int>(c.knots.size()));
  for (const Sample& s : c.samples) EXPECT_NEAR(SplineValue(s.x), s.expected, c.tolerance) << "at x = " << s.x;
}

// The hat row also samples -0.1 and 2.1, which lie outside the knots and must give 0 rather than
// an extrapolated value. At 0.5 its first piece is 1.5x - 0.5x³ = 0.75 - 0.0625 = 0.6875. Row
// names become parts of test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CubicSpline, SplineValues,
    testing::Values(
        SplineCase{"NaturalHatShape",
                   {0, 1, 2},
                   {0, 1, 0},
                   0.0f,
                   0,
                   {0, 0},
                   {{0.5f, 0.6875f}, {1.5f, 0.6875f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}, {-0.1f, 0.0f},
                    {2.1f, 0.0f}},
                   kSplineTolerance},
        SplineCase{"NaturalStraightLine",
                   {0, 1, 2.5f, 4},
                   {1, 3, 6, 9},
                   0.0f,
                   0,
                   {0, 0},
                   {{0.3f, 1.6f}, {1.75f, 4.5f}, {3.9f, 8.8f}},
                   kSplineTolerance},
        SplineCase{"ClampedStraightLine",
                   {0, 1, 2.5f, 4},
                   {1, 3, 6, 9},
                   0.0f,
                   1,
                   {2, 2},
                   {{0.3f, 1.6f}, {1.75f, 4.5f}, {3.9f, 8.8f}},
                   kSplineTolerance},
        SplineCase{"ClampedCubicOnEvenKnots",
                   {0, 1, 2, 3},
                   cube({0, 1, 2, 3}),
                   0.0f,
                   1,
                   {0, 27},
                   {{1.5f, 3.375f}, {0.5f, 0.125f}, {2.5f, 15.625f}},
                   kCubicTolerance},
        SplineCase{"ClampedCubicOnUnevenKnots",
                   {0, 0.5f, 2, 3},
                   cube({0, 0.5f, 2, 3}),
                   0.0f,
                   1,
                   {0, 27},
                   {{1.25f, 1.953125f}, {0.25f, 0.015625f}, {2.5f, 15.625f}},
                   kCubicTolerance},
        SplineCase{"ClampedCubicOnThreeKnots",
                   {0, 1, 2},
                   cube({0, 1, 2}),
                   0.0f,
                   1,
                   {0, 12},
                   {{0.5f, 0.125f}, {1.5f, 3.375f}},
                   kCubicTolerance},
        // x² has second derivative 2 everywhere, so mode 0 with ends 2 and 2 reproduces it.
        SplineCase{"ParabolaFromItsSecondDerivatives",
                   {0, 0.5f, 2, 3},
                   {0, 0.25f, 4, 9},
                   0.0f,
                   0,
                   {2, 2},
                   {{1.25f, 1.5625f}, {0.1f, 0.01f}, {2.75f, 7.5625f}},
                   kSplineTolerance},
        SplineCase{"ParabolaOnEqualSpacing",
                   {0, 0.5f, 1, 1.5f},
                   {0, 0.25f, 1, 2.25f},
                   0.5f,
                   0,
                   {2, 2},
                   {{0.75f, 0.5625f}, {1.25f, 1.5625f}},
                   kSplineTolerance}),
    [](const testing::TestParamInfo<SplineCase>& row) { return row.param.name; });

// With second derivative 0 at both ends, the one at the middle knot, m, solves 4m = 6(-1 - 1), so
// m = -3. The slope at the first knot is then 1 + 3 / 6 = 1.5, and symmetry gives 0 and -1.5 for
// the others.
TEST(CubicSpline, NaturalBuildGivesTheHandSolvedSlopes) {
  build({0, 1, 2}, {0, 1, 0}, 0.0f, 0, {0, 0});
  const SplineStore& s = splineStore();
  EXPECT_NEAR(s.B[0], 1.5f, kSplineTolerance);
  EXPECT_NEAR(s.B[1], 0.0f, kSplineTolerance);
  EXPECT_NEAR(s.B[2], -1.5f, kSplineTolerance);
}

TEST(CubicSpline, EqualSpacingOfOneGivesTheCoefficientsOfTheKnotWidths) {
  const std::vector<float> knots{0, 1, 2, 3};
  const std::vector<float> values{1, 3, 2, 5};
  for (int mode : {0, 1}) {
    build(knots, values, 0.0f, mode, {0.5f, -1.0f});
    // This has to be a copy: the next build overwrites the shared store, and a reference would
    // compare the second result with itself.
    const SplineStore fromKnots = splineStore();
    build(knots, values, 1.0f, mode, {0.5f, -1.0f});
    const SplineStore& fromSpacing = splineStore();
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(fromSpacing.B[k], fromKnots.B[k]) << "mode " << mode << " knot " << k + 1;
      EXPECT_FLOAT_EQ(fromSpacing.C[k], fromKnots.C[k]) << "mode " << mode << " knot " << k + 1;
      EXPECT_FLOAT_EQ(fromSpacing.D[k], fromKnots.D[k]) << "mode " << mode << " knot " << k + 1;
    }
  }
}

// Fills the store directly instead of calling build, whose scratch arrays are gone when it
// returns. Entry k holds X[k] - X[k - 1], so the first distance is at index 1, and entry 0 is left
// unchecked.
TEST(CubicSpline, WidthsScratchHoldsTheKnotDistancesAfterTheBuild) {
  SplineStore& store = splineStore();
  store.n = 4;
  const float knots[] = {0, 0.5f, 2, 3};
  std::copy(std::begin(knots), std::end(knots), store.X.begin());
  std::fill_n(store.Y.begin(), 4, 1.0f);
  std::vector<float> rhs(4), widths(4);
  SplineSetup(0.0f, 0, {0, 0}, rhs, widths);
  EXPECT_FLOAT_EQ(widths[1], 0.5f);
  EXPECT_FLOAT_EQ(widths[2], 1.5f);
  EXPECT_FLOAT_EQ(widths[3], 1.0f);
}

TEST(CubicSpline, AKnotBelongsToThePieceThatEndsThere) {
  build({0, 1, 2}, {0, 1, 0}, 0.0f, 0, {0, 0});
  EXPECT_NEAR(SplineValue(1.0f), 1.0f, kSplineTolerance);
  // Changing the constant coefficient of the second piece must not move the value at X(2): that
  // value comes from the end of the first piece.
  splineStore().Y[1] = 100.0f;
  // Evaluated from the second piece, this would now be 100, its constant term at distance 0. The
  // first piece still gives 0 + 1.5 - 0.5 = 1.
  EXPECT_NEAR(SplineValue(1.0f), 1.0f, kSplineTolerance);
  // No piece ends at the first knot, so the first piece has to take it as its start.
  EXPECT_NEAR(SplineValue(0.0f), 0.0f, kSplineTolerance);
}

struct RefusedCase {
  std::string name;
  int n;
  float spacing;
  int mode;
  int scratchSize;  // elements in each scratch array
};

class RefusedBuilds : public testing::TestWithParam<RefusedCase> {};

// B, C and D still hold a usable spline when the refusal comes, so the zeros can only come from
// the negated count and not from empty coefficients.
TEST_P(RefusedBuilds, MakeTheKnotCountNegativeAndEveryEvaluationZero) {
  const RefusedCase& c = GetParam();
  build({0, 1, 2}, {0, 1, 0}, 0.0f, 0, {0, 0});  // a good spline whose coefficients stay behind
  SplineStore& store = splineStore();
  for (int k = 0; k < 3; ++k) {
    store.X[k] = static_cast<float>(k);
    store.Y[k] = static_cast<float>(k * k);
  }
  // Set directly because one row's count exceeds the store, and build would copy that many knots.
  store.n = c.n;
  std::vector<float> rhs(c.scratchSize), widths(c.scratchSize);
  SplineSetup(c.spacing, c.mode, {0, 0}, rhs, widths);
  EXPECT_EQ(store.n, -c.n);
  for (float x : {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}) EXPECT_EQ(SplineValue(x), 0.0f) << "at x = " << x;
}

// Each row breaks one condition and keeps the others valid, so a missing check shows up under its
// own name. NaN needs its own row because it compares false with everything, including a test for
// a negative spacing.
INSTANTIATE_TEST_SUITE_P(
    CubicSpline, RefusedBuilds,
    testing::Values(RefusedCase{"TwoKnots", 2, 0.0f, 0, 3}, RefusedCase{"ModeTwo", 3, 0.0f, 2, 3},
                    RefusedCase{"NegativeSpacing", 3, -1.0f, 0, 3},
                    RefusedCase{"NaNSpacing", 3, std::numeric_limits<float>::quiet_NaN(), 0, 3},
                    RefusedCase{"MoreKnotsThanTheStoreHolds", kSplineCapacity + 1, 0.0f, 0, kSplineCapacity + 1},
                    RefusedCase{"ScratchShorterThanTheKnots", 3, 0.0f, 0, 2}),
    [](const testing::TestParamInfo<RefusedCase>& row) { return row.param.name; });

// Two knots are too few, which leaves n at -2. The second build must work from a fresh count with
// nothing else reset.
TEST(CubicSpline, ABuildAfterARefusalIsUsedAgain) {
  build({0, 1}, {0, 1}, 0.0f, 0, {0, 0});
  ASSERT_EQ(splineStore().n, -2);
  build({0, 1, 2}, {0, 1, 0}, 0.0f, 0, {0, 0});
  EXPECT_NEAR(SplineValue(0.5f), 0.6875f, kSplineTolerance);
}

TEST(CubicSpline, AnEmptyStoreEvaluatesToZero) {
  // Only the count is cleared, so knots left by an earlier test may still be there and must not be
  // used.
  splineStore().n = 0;
  EXPECT_EQ(SplineValue(0.0f), 0.0f);
}

TEST(CubicSpline, TheFullCapacityBuildsAndFollowsALine) {
  std::vector<float> knots(kSplineCapacity), values(kSplineCapacity);
  for (int k = 0; k < kSplineCapacity; ++k) {
    knots[k] = 0.5f * static_cast<float>(k);
    values[k] = 3.0f - knots[k];
  }
  build(knots, values, 0.0f, 0, {0, 0});
  ASSERT_EQ(splineStore().n, kSplineCapacity);
  // The point lies midway between the knots at 400 and 400.5, indices 800 and 801, far along the
  // chain of pieces.
  EXPECT_NEAR(SplineValue(400.25f), 3.0f - 400.25f, 1e-2f);  // values near 400 carry 1e-5 relative rounding
}

// The two knots at 1 make a piece of width 0, and its rise of 1 divided by 0 is infinite in
// floating point. The equations couple neighbouring knots, so the damage also reaches the first
// piece, whose own width is ordinary.
TEST(CubicSpline, RepeatedKnotsGiveNonFiniteCoefficientsButTheBuildAndEvaluationReturn) {
  build({0, 1, 1, 2}, {0, 1, 2, 3}, 0.0f, 0, {0, 0});
  const SplineStore& s = splineStore();
  const bool someNonFinite = std::any_of(s.C.begin(), s.C.begin() + 4, [](float v) { return !std::isfinite(v); }) ||
                             std::any_of(s.D.begin(), s.D.begin() + 4, [](float v) { return !std::isfinite(v); });
  EXPECT_TRUE(someNonFinite);
  EXPECT_FALSE(std::isfinite(SplineValue(0.5f)));
}

TEST(CubicSpline, ANaNAbscissaEvaluatesToNaN) {
  build({0, 1, 2}, {0, 1, 0}, 0.0f, 0, {0, 0});
  // A NaN must come through as NaN, not as the 0 given for points outside the knots.
  EXPECT_TRUE(std::isnan(SplineValue(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace orva
