/*
 * Checks two transforms of an MT sounding curve into resistivity against depth, and a routine that
 * computes resistivity and phase from one packed model array. NiblettBostick works on pairs of
 * neighbouring frequencies, BostickPhase on single points with their phases. Both write the kept
 * resistivities to the front of T and the depths directly behind them, so the returned count is
 * needed to find a depth: entry i has its depth at T[count + i]. NiblettBostick also reads its
 * count on entry, as the number of pairs.
 */
#include "forward/mt_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "forward/mt_impedance.h"
#include "base/logical.h"

namespace orva {
namespace {

constexpr float kMtRho = 100.0f;
constexpr double kMtRhoD = kMtRho;
// A float resolves about 1.2e-7 relative, so this leaves room for the rounding of several logs,
// roots and products.
constexpr double kSingle = 1e-5;  // relative: single-precision results
// Frequencies fall, so the depths derived from them grow along the list.
const std::vector<float> kTransformFrequencies = {1000, 300, 100, 30, 10, 3, 1};

// The length depends on the transform under test: one flag per pair for NiblettBostick, one per
// point for BostickPhase.
std::vector<Logical> noMasks(std::size_t n) { return std::vector<Logical>(n, kFalse); }

// A flat curve has zero slope, so the transform must hand back the resistivity itself.
TEST(NiblettBostick, AHalfSpaceCurveGivesItsResistivityAtEveryPair) {
  const std::vector<float> rho(kTransformFrequencies.size(), kMtRho);
  const int pairs = static_cast<int>(kTransformFrequencies.size()) - 1;
  std::vector<float> T(2 * static_cast<std::size_t>(pairs));
  int n = pairs;
  NiblettBostick(kTransformFrequencies, rho, pairs, T, n, noMasks(6), false);
  ASSERT_EQ(n, pairs);
  for (int i = 0; i < n; ++i) {
    // Each pair is placed at the geometric mean of its two frequencies: 1000 and 300 Hz give 547.7
    // Hz and a depth of 503 sqrt(50 / 547.7), about 152 m.
    const double meanFrequency = std::sqrt(static_cast<double>(kTransformFrequencies[static_cast<std::size_t>(i)]) *
                                           static_cast<double>(kTransformFrequencies[static_cast<std::size_t>(i) + 1]));
    EXPECT_NEAR(T[static_cast<std::size_t>(i)], kMtRhoD, kSingle * kMtRhoD);
    const double depth = 503 * std::sqrt(0.5 * kMtRhoD / meanFrequency);
    EXPECT_NEAR(T[static_cast<std::size_t>(n + i)], depth, kSingle * depth);
  }
}

// With two pairs kept, the depths are expected at T[2] and T[3], right behind the resistivities,
// and not at an offset set by kNMax.
TEST(NiblettBostick, DropsEqualFrequenciesSteepSlopesAndMaskedPairsAndCompactsTheDepths) {
  // Pairs: (1000,300) kept; (300,300) equal frequencies; (300,100) masked; (100,30) a slope of
  // -3 from 300 Hz (100 ohm-m) to 30 Hz (10^5 ohm-m) dropped; (30,10) kept.
  const std::vector<float> f = {1000, 300, 300, 100, 30, 10};
  const std::vector<float> rho = {kMtRho, kMtRho, kMtRho, kMtRho, 1e5f, 1e5f};
  std::vector<Logical> masks = noMasks(5);
  // Index 2 is the third pair, (300,100). Masking it also keeps 100 Hz from becoming the start of
  // the next slope, which therefore runs over the full decade from 300 to 30 Hz.
  masks[2] = kTrue;
  constexpr int kNMax = 8;
  std::vector<float> T(2 * kNMax, -1.0f);
  int n = 5;
  NiblettBostick(f, rho, kNMax, T, n, masks, false);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(T[0], kMtRhoD, kSingle * kMtRhoD);
  EXPECT_NEAR(T[1], 1e5, kSingle * 1e5);  // measured from 30 Hz, the last point whose logs were taken
  EXPECT_NEAR(T[2], 503 * std::sqrt(0.5 * kMtRhoD / std::sqrt(1000.0 * 300)), 1e-2);
  EXPECT_NEAR(T[3], 503 * std::sqrt(0.5 * 1e5 / std::sqrt(30.0 * 10)), 1e-1);
}

TEST(NiblettBostick, IgnoresTheMasksWhenAskedToUseAllPoints) {
  const std::vector<float> rho(kTransformFrequencies.size(), kMtRho);
  std::vector<Logical> masks(6, kTrue);
  std::vector<float> T(12);
  int n = 6;
  NiblettBostick(kTransformFrequencies, rho, 6, T, n, masks, true);
  EXPECT_EQ(n, 6);
  // The count is input as well as output, so it is set again before the second call, which then
  // drops all six masked pairs.
  n = 6;
  NiblettBostick(kTransformFrequencies, rho, 6, T, n, masks, false);
  EXPECT_EQ(n, 0);
}

// Six pairs are usable but T has room for two resistivities and two depths, so the count has to
// stop at NMax.
TEST(NiblettBostick, NeverWritesPastTheOutputArray) {
  const std::vector<float> rho(kTransformFrequencies.size(), kMtRho);
  std::vector<float> T(4);  // room for NMax = 2
  int n = 6;
  NiblettBostick(kTransformFrequencies, rho, 2, T, n, noMasks(6), false);
  EXPECT_EQ(n, 2);
}

// At 45 degrees the phase transform leaves the resistivity unchanged. Y is packed like T, with the
// resistivities first and the phases from index points on.
TEST(BostickPhase, FortyFiveDegreesGiveTheApparentResistivity) {
  const std::size_t points = kTransformFrequencies.size();
  std::vector<float> Y(2 * points);
  for (std::size_t i = 0; i < points; ++i) {
    Y[i] = kMtRho;
    Y[points + i] = 45.0f;
  }
  std::vector<float> T(2 * points);
  // Not a possible count: the number of points goes in as a separate argument and m only brings
  // the result back.
  int m = -1;
  BostickPhase(kTransformFrequencies, Y, static_cast<int>(points), T, m, noMasks(points), false);
  ASSERT_EQ(m, static_cast<int>(points));
  for (std::size_t i = 0; i < points; ++i) {
    EXPECT_NEAR(T[i], kMtRhoD, kSingle * kMtRhoD);
    // The factor is not interchangeable with the pair transform's: 503 sqrt(0.5) is 355.68, about
    // 6e-4 relative away and far outside kSingle.
    const double depth = 355.88126 * std::sqrt(kMtRhoD / static_cast<double>(kTransformFrequencies[i]));
    EXPECT_NEAR(T[points + i], depth, kSingle * depth);
  }
}

// Depths must grow strictly from one kept point to the next. Point 4 lies at 355.88 sqrt(100 /
// 30), about 650 m, and point 5 at 355.88 sqrt(1 / 10), about 113 m, so point 5 goes and point 6,
// at 3559 m, stays.
TEST(BostickPhase, RemovesRepeatsPhasesAboveNinetyAndPointsNotDeeperThanTheDeepest) {
  // 1: kept; 2: repeated frequency; 3: phase 95 gives a negative value; 4: kept;
  // 5: its depth (rho 1 at 10 Hz) lies above point 4's; 6: kept.
  const std::vector<float> f = {1000, 1000, 100, 30, 10, 1};
  const std::vector<float> Y = {kMtRho, kMtRho, kMtRho, kMtRho, 1, kMtRho, 45, 45, 95, 45, 45, 45};
  std::vector<float> T(12);
  int m = 0;
  BostickPhase(f, Y, 6, T, m, noMasks(6), false);
  ASSERT_EQ(m, 3);
  const std::vector<double> keptFrequencies = {1000, 30, 1};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(T[i], kMtRhoD, kSingle * kMtRhoD);
    const double depth = 355.88126 * std::sqrt(kMtRhoD / keptFrequencies[i]);
    EXPECT_NEAR(T[3 + i], depth, kSingle * depth);
  }
  EXPECT_LT(T[3], T[4]);
  EXPECT_LT(T[4], T[5]);
}

// The 100 Hz point has zero phase and is dropped, so T[0] comes from the 10 Hz point.
TEST(BostickPhase, AZeroPhaseGivesNoInfiniteValue) {
  const std::vector<float> f = {100, 10};
  const std::vector<float> Y = {kMtRho, kMtRho, 0, 45};
  std::vector<float> T(4);
  int m = 0;
  BostickPhase(f, Y, 2, T, m, noMasks(2), false);
  ASSERT_EQ(m, 1);
  EXPECT_NEAR(T[0], kMtRhoD, kSingle * kMtRhoD);
}

TEST(BostickPhase, MaskedPointsAreRemovedUnlessAllPointsAreUsed) {
  const std::vector<float> f = {100, 10};
  const std::vector<float> Y = {kMtRho, kMtRho, 45, 45};
  const std::vector<Logical> masks = {kTrue, kFalse};
  std::vector<float> T(4);
  int m = 0;
  BostickPhase(f, Y, 2, T, m, masks, false);
  EXPECT_EQ(m, 1);
  BostickPhase(f, Y, 2, T, m, masks, true);
  EXPECT_EQ(m, 2);
}

// The packed array holds the resistivities and then the depths of the boundaries, not thicknesses,
// so the reference call sets the depth flag.
TEST(MtRhoPhase, AgreesWithTheLandKernelOnTheSameModelGivenByDepths) {
  std::vector<float> values = {100, 10, 300, 200, 700};  // three resistivities, two depths
  float rhoA = 0, phi = 0;
  MtRhoPhase(2.0f, rhoA, phi, values, 3);
  std::vector<float> rho = {100, 10, 300};
  std::vector<float> depths = {200, 700};
  EXPECT_FLOAT_EQ(rhoA, MtImpedance(2.0f, {rho, depths, true}));
  EXPECT_FLOAT_EQ(phi, MtPhase(2.0f, {rho, depths, true}));
}

// The repair turns the model into 10 ohm-m throughout, which is why a half-space response is
// expected from a two-layer input.
TEST(MtRhoPhase, AHalfSpaceGivesItsResistivityAndRepairsBadValues) {
  std::vector<float> values = {-1, 10, 0};  // resistivities -1 and 10, depth 0
  float rhoA = 0, phi = 0;
  MtRhoPhase(0.5f, rhoA, phi, values, 2);
  EXPECT_EQ(values, (std::vector<float>{10, 10, 10}));
  constexpr double kConstants = 1e-4;  // mu0 = 1.2566e-6 against the 4 pi 1e-7 of the divisor
  // The two mu0 values differ by 3e-5 relative, which shifts 10 ohm-m by about 0.0003 against a
  // bound of 0.001.
  EXPECT_NEAR(rhoA, 10, kConstants * 10);
  EXPECT_NEAR(phi, 45, 2e-3);
}

}  // namespace
}  // namespace orva
