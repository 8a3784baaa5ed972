#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "forward/calc_dc.h"
#include "inversion/curve_extension.h"
#include "inversion/resistivity_transform_filters.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

// log10 of a master curve at a position x in table steps from its first sample (linear between
// samples): the curve the extension should follow.
double masterCurveAt(std::span<const float> curve, double x) {
  const auto i = static_cast<std::size_t>(std::floor(x));
  const double t = x - static_cast<double>(i);
  return (1.0 - t) * std::log10(double{curve[i]}) + t * std::log10(double{curve[i + 1]});
}

TEST(MasterCurveSlopes, AreSteepestWhereTheSearchesStart) {
  const MasterCurveSlopes& slopes = masterCurveSlopes();
  EXPECT_NEAR(slopes.rising[kSteepestRising - 1], 0.87106f, 1e-4f);
  EXPECT_NEAR(slopes.falling[kSteepestFalling - 1], -2.21301f, 1e-4f);
  for (std::size_t i = 0; i < slopes.rising.size(); ++i) EXPECT_LE(slopes.rising[i], slopes.rising[kSteepestRising - 1]) << i;
  for (std::size_t i = 0; i < slopes.falling.size(); ++i) {
    EXPECT_GE(slopes.falling[i], slopes.falling[kSteepestFalling - 1]) << i;
  }
}

TEST(ExtendCurve, ContinuesFlatEndsFlatAndAddsNothingInFrontOfThem) {
  // End slopes (log10 per decade at 6 points per decade) of 0, -0.0005 and +0.005 are flat: the far
  // end gets 8 copies of the last value and nothing comes in front.
  for (const float slope : {0.0f, -0.0005f, 0.005f}) {
    std::vector<float> s = {1.0f, std::pow(10.0f, 1.0f / 6.0f)};
    std::vector<float> rho = {100.0f, 100.0f * std::pow(10.0f, slope / 6.0f)};
    int prepended = -1;
    ExtendCurve(6, s, rho, prepended);
    EXPECT_EQ(prepended, 0) << slope;
    ASSERT_EQ(rho.size(), 10u) << slope;
    for (std::size_t i = 2; i < rho.size(); ++i) EXPECT_EQ(rho[i], rho[1]) << slope;
    EXPECT_NEAR(s.back(), std::pow(10.0f, 9.0f / 6.0f), 1e-3f) << slope;
  }
}

TEST(ExtendCurve, FollowsTheMasterCurveWhoseSlopeTheEndHas) {
  constexpr double kOneTableStepOfSlope = 0.05 * 2.3;
  // A curve sampled from a master curve at 6 points per decade (every 10/3 table steps) and cut
  // off on its steep part is continued along that master curve, at both ends.
  struct Row {
    const char* name;
    std::span<const float> master;
    double firstStep;  // table position of the curve's first point
    int points;
  };
  const Row rows[] = {
      {"rising", RisingMasterCurve(), 16.0, 4},
      {"falling", FallingMasterCurve(), 18.0, 3},
  };
  for (const Row& row : rows) {
    const double stepsPerPoint = 10.0 / 3.0;
    std::vector<float> s;
    std::vector<float> rho;
    for (int i = 0; i < row.points; ++i) {
      s.push_back(std::pow(10.0f, static_cast<float>(i) / 6.0f));
      rho.push_back(std::pow(10.0f, static_cast<float>(masterCurveAt(row.master, row.firstStep + i * stepsPerPoint))));
    }
    int prepended = 0;
    ExtendCurve(6, s, rho, prepended);
    EXPECT_GT(prepended, 0) << row.name;
    ASSERT_EQ(rho.size(), static_cast<std::size_t>(row.points + 8 + prepended)) << row.name;
    ASSERT_EQ(s.size(), rho.size()) << row.name;
    // Within a table step's worth of slope of the master curve: the walk reads each value one table
    // step (0.05 decade) on, where the slopes reach 2.2 in magnitude.
    for (std::size_t k = 0; k < rho.size(); ++k) {
      const double position = row.firstStep + (static_cast<double>(k) - prepended) * stepsPerPoint;
      if (position < 0.0 || position > static_cast<double>(row.master.size() - 1)) continue;
      EXPECT_NEAR(std::log10(rho[k]), masterCurveAt(row.master, position), kOneTableStepOfSlope) << row.name << " point " << k;
    }
    for (std::size_t k = 1; k < s.size(); ++k) EXPECT_NEAR(std::log10(s[k] / s[k - 1]), 1.0 / 6.0, 1e-5) << row.name;
  }
}

TEST(ExtrapolateCurve, ReadsTheFirstNewPointFourTableStepsOnAtSixPerDecade) {
  // A rising end of slope 0.5: i0 is the first index from 21 on whose slope is below 0.5.
  const MasterCurveSlopes& slopes = masterCurveSlopes();
  int i0 = kSteepestRising;
  while (slopes.rising[static_cast<std::size_t>(i0 - 1)] >= 0.5f) ++i0;
  const float r = std::pow(10.0f, 1.0f / 6.0f);
  std::vector<float> rho = {10.0f, 10.0f * std::pow(10.0f, 0.5f / 6.0f)};
  int prepended = 0;
  ExtrapolateCurve(rho, r, 8, prepended);
  const std::span<const float> master = RisingMasterCurve();
  const double offset = 1.0 / 6.0 + 0.05 - 0.2;  // t + step - a after four steps
  const auto at = [](auto table, int i) { return double{table[static_cast<std::size_t>(i - 1)]}; };
  const double expected = std::log10(10.0 * std::pow(10.0, 0.5 / 6.0) / at(master, i0)) + std::log10(at(master, i0 + 4)) +
                          offset * at(slopes.rising, i0 + 4);
  EXPECT_NEAR(std::log10(rho[static_cast<std::size_t>(prepended + 2)]), expected, 1e-5);
}

TEST(ExtrapolateCurve, PrependsNothingAfterAnEarlierCallPrepended) {
  const float r = std::pow(10.0f, 1.0f / 6.0f);
  std::vector<float> steep = {10.0f, 20.0f, 40.0f};
  int prepended = 0;
  ExtrapolateCurve(steep, r, 8, prepended);
  EXPECT_GT(prepended, 0);
  std::vector<float> flatStart = {10.0f, 10.0f, 40.0f};
  ExtrapolateCurve(flatStart, r, 8, prepended);
  EXPECT_EQ(prepended, 0);
  EXPECT_EQ(flatStart.front(), 10.0f);
}

TEST(TransformFilters, GiveAConstantCurveItsValueAndLeaveTheirCountsOfValues) {
  const std::vector<float> rho(40, 25.0f);
  std::vector<float> transform(40);
  int count = 0;
  TransformFilter6(40, rho, transform, count);
  EXPECT_EQ(count, 30);
  for (int i = 0; i < count; ++i) EXPECT_NEAR(transform[static_cast<std::size_t>(i)], 25.0f, 25.0f * 1e-5f) << i;
  TransformFilter10(40, rho, transform, count);
  EXPECT_EQ(count, 26);
  for (int i = 0; i < count; ++i) EXPECT_NEAR(transform[static_cast<std::size_t>(i)], 25.0f * 0.99994f, 25.0f * 1e-5f) << i;
}

// The resistivity transform of two layers (Pekeris): rho1 (1 + k e^(-2 lambda h)) / (1 - k e^(-2 lambda h)).
double twoLayerTransform(double rho1, double rho2, double h, double lambda) {
  const double k = (rho2 - rho1) / (rho2 + rho1);
  const double e = k * std::exp(-2.0 * lambda * h);
  return rho1 * (1.0 + e) / (1.0 - e);
}

TEST(TransformFilters, TurnATwoLayerSchlumbergerCurveIntoItsResistivityTransform) {
  testing_support::CollectingContext context;
  // The apparent resistivity of CalcDC (its own Hankel filter) over two layers, filtered, against
  // the closed form at lambda = 1 / (1.89 s) and 1 / (1.585 s).
  // The short filters are good to 2 % (6 per decade) and 4 % (two interleaved halves of 5 per
  // decade) on these contrasts.
  struct Row {
    const char* name;
    int perDecade;
    float lambdaSpacing;
    void (*filter)(int, std::span<const float>, std::span<float>, int&);
    double tolerance;
  };
  const Row rows[] = {{"6 per decade", 6, kLambdaSpacing6, TransformFilter6, 0.02},
                      {"10 per decade", 10, kLambdaSpacing10, TransformFilter10, 0.04}};
  for (const std::vector<float>& model : {std::vector<float>{100.0f, 10.0f, 10.0f}, std::vector<float>{10.0f, 300.0f, 5.0f}}) {
    for (const Row& row : rows) {
      const int n = 6 * row.perDecade;  // 6 decades from 0.1 m
      std::vector<float> spacings;
      for (int i = 0; i < n; ++i) spacings.push_back(0.1f * std::pow(10.0f, static_cast<float>(i) / static_cast<float>(row.perDecade)));
      SoundingRecord s = testing_support::makeDcSounding(
          {.type = kSchlumbergerArray, .spacings = spacings, .par = model, .layers = 2});
      CalcDC(s, context);
      std::vector<float> rho = testing_support::responseColumn(s, 1);
      std::vector<float> transform(rho.size());
      int count = 0;
      row.filter(n, rho, transform, count);
      for (int i = 0; i < count; ++i) {
        const double lambda = 1.0 / double{row.lambdaSpacing * spacings[static_cast<std::size_t>(i)]};
        const double expected = twoLayerTransform(double{model[0]}, double{model[1]}, double{model[2]}, lambda);
        EXPECT_NEAR(double{transform[static_cast<std::size_t>(i)]} / expected, 1.0, row.tolerance) << row.name << " point " << i;
      }
    }
  }
}

}  // namespace
}  // namespace orva
