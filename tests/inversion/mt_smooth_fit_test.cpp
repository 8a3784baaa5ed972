// The smooth model of an MT sounding as Estimate Smooth Model fits it (20 layers with fixed
// boundaries from 50 m to 50 km, 100 ohm-m to start, Occam's inversion, the first triple: ratio 0.98,
// target 1 %, 9 iterations) against the responses of layered earths (the closed form of the
// impedance recursion): 31 frequencies, six a decade from 100 Hz to 1 mHz.
// - With 2 % noise on the apparent resistivities and the matching 0.573 degrees on the phases (1 %
//   of the impedance), those standard deviations as error bars and Use Error Bars on: the fit ends
//   within 1.2 of the errors (chi; the truth gives about 1) on nine earths. The smooth fit used to
//   stop at chi 1.34 on 100/1000/10 ohm-m.
// - Noise-free: the fit reaches the target on seven of them. The 20 fixed boundaries cannot follow
//   every earth: after 150 iterations damped by ridge regression the best 20-layer model of
//   100/1000/10 ohm-m (layers of 1000 and 10000 m) misfits 0.93 %, and the 9 iterations end at
//   1.01 % (10/1/100/1000 ohm-m at 1.02 %, which 60 iterations take to 0.1 %).
// Left out, as the smooth model does not reach the bars in 9 iterations: 30/300/3/100 ohm-m (layers
// of 200, 1000 and 3000 m; best 20-layer model 0.78 % after 150 iterations, the fit 1.05 % noise-free
// and chi 1.4 to 2.1 over eight noise seeds) and 500/20/500/5 ohm-m (1000, 2000, 10000 m; 1.03 %,
// 1.18 %, chi 1.13 to 1.57): contrasts of a factor 100 across a few hundred metres, which a model
// damped towards smoothness approaches only slowly.
// The earths' fits run side by side on the task pool.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "base/all_cores.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "forward/random_deviates.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/mt_closed_form.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"
#include "tests/support/mt_fit_measures.h"

namespace orva {
namespace mt_smooth_fit {

struct Earth {
  std::string name;
  std::vector<double> resistivity;  // ohm-m
  std::vector<double> thickness;    // m, of the layers above the last
};

const std::vector<Earth> kReachable = {
    {"100/10/1000 ohm-m", {100, 10, 1000}, {500, 2000}},
    {"1000/100 ohm-m", {1000, 100}, {2000}},
    {"10/100/10 ohm-m", {10, 100, 10}, {300, 3000}},
    {"100/10/1000/30 ohm-m", {100, 10, 1000, 30}, {300, 1000, 5000}},
    {"300/30 ohm-m", {300, 30}, {1000}},
    {"50/500/50 ohm-m", {50, 500, 50}, {500, 3000}},
    {"20/2/200 ohm-m", {20, 2, 200}, {100, 400}},
};
const std::vector<Earth> kBeyondTheBoundaries = {
    {"100/1000/10 ohm-m", {100, 1000, 10}, {1000, 10000}},
    {"10/1/100/1000 ohm-m", {10, 1, 100, 1000}, {50, 250, 5000}},
};

constexpr int kFrequencies = 31;
constexpr double kHighestFrequency = 100.0;  // Hz
constexpr double kFrequenciesPerDecade = 6.0;
constexpr int kSmoothLayers = 20;
constexpr double kShallowestBoundary = 50.0;   // m
constexpr double kBoundarySpan = 1000.0;       // the deepest boundary is 50 km
constexpr float kStartingResistivity = 100.0f;  // ohm-m
constexpr double kRhoNoise = 0.02;
constexpr double kPhaseNoiseDegrees = 0.5 * kRhoNoise * 180.0 / std::numbers::pi;
constexpr double kWithinTheErrors = 1.2;
const InversionTriple kFirstTriple{0.98f, 1.0f, 9};

std::vector<float> frequencies() {
  std::vector<float> f;
  for (int k = 0; k < kFrequencies; ++k) {
    f.push_back(static_cast<float>(kHighestFrequency * std::pow(10.0, -k / kFrequenciesPerDecade)));
  }
  return f;
}

// The smooth model of the sounding: resistivities free, boundary depths fixed, Occam on, the phase
// on a linear scale as the MT import leaves it.
SoundingRecord smoothSounding() {
  std::vector<float> depths;
  for (int k = 0; k < kSmoothLayers - 1; ++k) {
    depths.push_back(static_cast<float>(kShallowestBoundary * std::pow(kBoundarySpan, k / (kSmoothLayers - 2.0))));
  }
  SoundingRecord s = testing_support::makeMtSounding(
      {kMagnetotelluricData, frequencies(), std::vector<float>(kSmoothLayers, kStartingResistivity), depths, true});
  testing_support::makeReadyForInversion(s, true);
  s.LOGDAT(2) = kFalse;
  s.OccamSwitch = kTrue;
  for (int j = kSmoothLayers + 1; j <= s.NumParams; ++j) s.LFIX(j) = kTrue;
  return s;
}

// The earth's response as data, scattered by the noise (seed) and with its error bars when noisy.
void putData(SoundingRecord& s, const Earth& earth, bool noisy, int seed) {
  RandomState state;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const auto exact = testing_support::closedFormMt(earth.resistivity, earth.thickness, double{s.TIME(i, 1)});
    double rho = exact.rho;
    double phase = exact.phase;
    if (noisy) {
      rho *= 1.0 + kRhoNoise * double{GaussDev(seed, state)};
      phase += kPhaseNoiseDegrees * double{GaussDev(seed, state)};
      s.UVOLTS(i, 1) = static_cast<float>(100.0 * kRhoNoise);  // percent, as the MT import keeps it
      s.UVOLTS(i, 2) = static_cast<float>(kPhaseNoiseDegrees);
    }
    s.VOLTS(i, 1) = static_cast<float>(rho);
    s.VOLTS(i, 2) = static_cast<float>(phase);
  }
  s.WeightMisfit = toLogical(noisy);
}

struct Fit {
  double percent = 0.0;
  double chi = 0.0;
  InversionStop stop = InversionStop::IterationsSpent;
};

// Every earth's smooth fit, side by side.
std::vector<Fit> fitSmoothModels(const std::vector<Earth>& earths, bool noisy) {
  std::vector<Fit> fits(earths.size());
  forEachOnAllCores(earths.size(), [&](std::size_t k) {
    testing_support::CollectingContext context;
    SoundingRecord s = smoothSounding();
    putData(s, earths[k], noisy, -7 - static_cast<int>(k));
    IterationWorkspace work;
    InversionObserver batch;
    int reuse = 0;
    const InversionSummary summary = InvertLoop(s, ForwardSolverFor(s), context, kFirstTriple, reuse, work, batch);
    fits[k] = {double{s.MisfitPercent}, testing_support::normalisedMisfit(s), summary.stop};
  });
  return fits;
}

TEST(MtSmoothFit, TwoPercentNoiseIsFittedWithinItsErrorBarsOnNineEarths) {
  std::vector<Earth> earths = kReachable;
  earths.insert(earths.end(), kBeyondTheBoundaries.begin(), kBeyondTheBoundaries.end());
  const std::vector<Fit> fits = fitSmoothModels(earths, true);
  for (std::size_t k = 0; k < earths.size(); ++k) {
    SCOPED_TRACE(earths[k].name);
    EXPECT_LE(fits[k].chi, kWithinTheErrors);
  }
}

TEST(MtSmoothFit, NoiseFreeDataAreFittedToTheTargetOnSevenEarths) {
  const std::vector<Fit> fits = fitSmoothModels(kReachable, false);
  for (std::size_t k = 0; k < kReachable.size(); ++k) {
    SCOPED_TRACE(kReachable[k].name);
    EXPECT_LT(fits[k].percent, double{kFirstTriple.target});
    EXPECT_EQ(fits[k].stop, InversionStop::TargetReached);
  }
}

}  // namespace mt_smooth_fit
}  // namespace orva
