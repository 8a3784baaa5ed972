#include "forward/stehfest_tem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "forward/marine_laplace_kernels.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"

namespace orva {
namespace {

constexpr double kRoundedMu0 = 12.566371e-7;
constexpr double kWholeSpaceRho = 2.0;  // ohm-m, sea and seabed alike
constexpr double kDeepSea = 1e6;        // m: the air is out of reach
constexpr double kRange = 1000.0;       // m
// Gaver-Stehfest with twelve terms inverts these step forms to a few parts in 1e4 of their scale,
// the impulse forms, which change sign, to about half a percent.
constexpr double kWholeSpaceTolerance = 1e-3;
constexpr double kImpulseTolerance = 1e-2;

// theta = r sqrt(mu0 sigma / (4 t)) of a uniform whole space.
double theta(double t) { return kRange * std::sqrt(kRoundedMu0 / (kWholeSpaceRho * 4.0 * t)); }

double normalised(double field) { return field * 2.0 * std::numbers::pi * kRange * kRange * kRange; }

// Quasi-static whole space, dipole moment 1, times 2 pi r^3 (Ward and Hohmann 1988, from the
// Laplace-domain fields e^(-gamma r)(1 + gamma r) inline and -e^(-gamma r)(1 + gamma r + gamma^2 r^2)/2
// broadside, gamma = sqrt(mu0 sigma s)).
double inlineStep(double t) {
  const double q = theta(t);
  return kWholeSpaceRho * (std::erfc(q) + 2.0 * q / std::sqrt(std::numbers::pi) * std::exp(-q * q));
}
double broadsideStep(double t) {
  const double q = theta(t);
  return -kWholeSpaceRho / 2.0 *
         (std::erfc(q) + 2.0 * q / std::sqrt(std::numbers::pi) * (1.0 + 2.0 * q * q) * std::exp(-q * q));
}
double inlineImpulse(double t) {
  const double q = theta(t);
  return kWholeSpaceRho * 2.0 / std::sqrt(std::numbers::pi) * q * q * q * std::exp(-q * q) / t;
}
double broadsideImpulseTimesT(double t) {
  const double q = theta(t);
  return kWholeSpaceRho * 2.0 / std::sqrt(std::numbers::pi) * q * q * q * (1.0 - q * q) * std::exp(-q * q);
}

struct WholeSpace {
  StehfestTemWork work;
  CollectedDiagnostics messages;
  std::vector<double> sigma = {1.0 / kWholeSpaceRho};
  std::vector<double> thickness;
  WholeSpace() { EXPECT_TRUE(prepareStehfestTem(work, 1)); }
  double inlineField(double t) {
    return normalised(StehfestTEM2(work, messages, kRange, t, sigma[0], kDeepSea, sigma, thickness));
  }
  double broadsideField(double t) {
    return normalised(StehfestTEM(work, messages, kRange, t, sigma[0], kDeepSea, sigma, thickness));
  }
};

TEST(StehfestTEM, StepResponsesOfAWholeSpaceFollowTheClosedForms) {
  WholeSpace space;
  for (const double t : {0.05, 0.2, 1.0, 5.0, 30.0}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(space.inlineField(t), inlineStep(t), kWholeSpaceTolerance * kWholeSpaceRho);
    EXPECT_NEAR(space.broadsideField(t), broadsideStep(t), kWholeSpaceTolerance * kWholeSpaceRho);
  }
  // The late-time (DC) values: rho inline and -rho / 2 broadside.
  EXPECT_NEAR(space.inlineField(1e6), kWholeSpaceRho, 1e-4);
  EXPECT_NEAR(space.broadsideField(1e6), -kWholeSpaceRho / 2, 1e-4);
  EXPECT_EQ(space.work.failures, 0);
}

TEST(StehfestTEM, ImpulseResponsesOfAWholeSpaceFollowTheClosedForms) {
  WholeSpace space;
  space.work.kernel.impulse = true;
  for (const double t : {0.1, 0.5, 2.0}) {
    SCOPED_TRACE(t);
    const double peak = kWholeSpaceRho / t;  // the scale of both forms
    EXPECT_NEAR(space.inlineField(t), inlineImpulse(t), kImpulseTolerance * peak);
    // The broadside impulse response comes multiplied by t.
    EXPECT_NEAR(space.broadsideField(t), broadsideImpulseTimesT(t), kImpulseTolerance * kWholeSpaceRho);
  }
}

TEST(StehfestTEM, TheInlineFieldTakesTheRangeWithoutItsSign) {
  WholeSpace space;
  EXPECT_EQ(space.inlineField(1.0), normalised(StehfestTEM2(space.work, space.messages, -kRange, 1.0, space.sigma[0],
                                                            kDeepSea, space.sigma, space.thickness)));
  EXPECT_EQ(space.work.kernel.range, kRange);
}

TEST(StehfestTEM, ATransformThatCannotConvergeIsReportedOnceAndLoggedEveryTime) {
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  WholeSpace space;
  space.sigma[0] = std::numeric_limits<double>::quiet_NaN();
  StehfestTEM2(space.work, space.messages, kRange, 1.0, 1.0, kDeepSea, space.sigma, space.thickness);
  closeDebugLog();
  EXPECT_EQ(space.work.failures, 2);
  EXPECT_EQ(space.messages.texts(), std::vector<std::string>{" ERROR IN BESAUT FOR TMF"});
  const std::string log = testing_support::fileContent(folder.path() / std::string(kDebugLogFileName));
  EXPECT_NE(log.find(" ERROR IN BESAUT FOR TMF"), std::string::npos) << log;
  EXPECT_NE(log.find(" ERROR IN BESAUT FOR PMF"), std::string::npos) << log;
}

LaplaceKernelState layeredState() {
  LaplaceKernelState s;
  s.layers = 3;
  s.sigma = {1.0, 0.02, 0.5};
  s.thickness = {500.0, 100.0};
  s.aniso = {1.5, 1.0, 2.0};
  s.seaSigma = 3.3;
  s.seaDepth = 800.0;
  s.range = 1500.0;
  s.step = std::numbers::ln2 / 0.7;
  s.mu0 = kRoundedMu0;
  return s;
}

TEST(MarineLaplaceKernels, TermsWithTheWavenumberFactorVanishAtZeroWavenumber) {
  const LaplaceKernelState s = layeredState();
  EXPECT_EQ(MarineKernelTE1(s, 0.0), 0.0);
  EXPECT_EQ(MarineKernelTM2(s, 0.0), 0.0);
  EXPECT_NE(MarineKernelTM1(s, 0.0), 0.0);
  EXPECT_NE(MarineKernelTE2(s, 0.0), 0.0);
}

TEST(MarineLaplaceKernels, AHalfSpaceReadsNoThicknessAndADeepSeaHidesTheAir) {
  LaplaceKernelState s = layeredState();
  s.layers = 1;
  const double kappa = 1e-3;
  const double tm = MarineKernelTM2(s, kappa);
  const double te = MarineKernelTE2(s, kappa);
  s.thickness = {std::numeric_limits<double>::quiet_NaN()};
  EXPECT_EQ(MarineKernelTM2(s, kappa), tm);
  EXPECT_EQ(MarineKernelTE2(s, kappa), te);
  // Once tanh(u0 h0) is 1 the sea's depth no longer matters.
  s.seaDepth = 1e5;
  const double deep = MarineKernelTM1(s, kappa);
  s.seaDepth = 1e6;
  EXPECT_EQ(MarineKernelTM1(s, kappa), deep);
}

}  // namespace
}  // namespace orva
