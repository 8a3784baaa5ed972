// DC soundings with error bars inverted through the loop with the error-bar switch on: the loop
// and the damping search judge every trial by CalcDC's error-weighted misfit, so the fit improves
// at every iteration and stops by the ratio rule or the target, as it does with the switch off.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "forward/calc_dc.h"
#include "forward/random_deviates.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/aushield_schlumberger.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/start_model.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

using testing_support::kAushield;
using testing_support::StartModel;

SoundingRecord schlumbergerSounding(const std::vector<float>& halfAB, const StartModel& model) {
  std::vector<float> par = model.resistivities;
  par.insert(par.end(), model.boundaries.begin(), model.boundaries.end());
  SoundingRecord s = testing_support::makeDcSounding({.type = "Schlumberger Array  ",
                                                      .spacings = halfAB,
                                                      .par = par,
                                                      .layers = static_cast<int>(model.resistivities.size()),
                                                      .depths = model.smooth});
  testing_support::makeReadyForInversion(s, true);
  testing_support::applySmoothness(s, model.smooth);
  return s;
}

// The Australian sounding with its error bars.
SoundingRecord aushield(const StartModel& model, bool weighted) {
  SoundingRecord s = schlumbergerSounding(testing_support::aushieldHalfAB(), model);
  testing_support::putAushieldData(s);
  s.WeightMisfit = toLogical(weighted);
  return s;
}

// Starts: a half-space of 10 ohm-m cut into 5 layers, and a smooth model of 30 layers with fixed
// depths spaced evenly in log from 1 m to 5 km.
std::vector<StartModel> startModels() {
  std::vector<float> depths;
  for (int j = 0; j < 29; ++j) depths.push_back(static_cast<float>(std::pow(5000.0, j / 28.0)));
  return {{"5 layers", {10, 10, 10, 10, 10}, {5, 30, 200, 1000}},
          {"30 layers, smooth", std::vector<float>(30, 10.0f), depths, true}};
}

// Whether the run stopped by the fit: the ratio rule or the target (not the iteration budget).
bool stoppedByTheFit(InversionStop stop) {
  return stop == InversionStop::StoppedImproving || stop == InversionStop::TargetReached;
}

// The real sounding, from each start, with and without the error-bar switch: the misfit that
// accepts the steps never rises, the run stops by the fit, and the model fits the data within
// their errors (chi below 1) with resistivities of the order of the data's (a diverging fit ran
// off to thousandths and tens of thousands of ohm-m).
TEST(DcWeightedInversion, TheAustralianSchlumbergerSoundingFitsWithinItsErrorsFromEveryStart) {
  constexpr double kWithinTheErrors = 1.0;
  const auto [lowest, highest] = std::minmax_element(kAushield.begin(), kAushield.end(),
                                                     [](const auto& a, const auto& b) { return a.log10Rho < b.log10Rho; });
  constexpr double kDecadesBeyondTheData = 1.0;
  for (const StartModel& start : startModels()) {
    for (const bool weighted : {false, true}) {
      SCOPED_TRACE(start.name + (weighted ? ", weighting on" : ", weighting off"));
      SoundingRecord s = aushield(start, weighted);
      testing_support::RecordingObserver observer;
      const InversionSummary summary = testing_support::invertRecorded(s, ForwardSolverFor(s), InversionTriple{}, observer);
      EXPECT_EQ(summary.status, 0);
      EXPECT_GE(testing_support::expectMisfitNeverRose(observer.fitsShown), 2);
      EXPECT_TRUE(stoppedByTheFit(summary.stop));
      EXPECT_LT(testing_support::chiRms(s), kWithinTheErrors);
      for (int j = 1; j <= s.NumLayers; ++j) {
        const double log10Rho = std::log10(double{s.PAR(j)});
        EXPECT_GT(log10Rho, lowest->log10Rho - kDecadesBeyondTheData) << "layer " << j;
        EXPECT_LT(log10Rho, highest->log10Rho + kDecadesBeyondTheData) << "layer " << j;
      }
    }
  }
}

// A 3-layer earth (100, 10 and 1000 ohm-m; 5 m and 20 m) seen at 25 spacings with 3 % noise and
// error bars of 3 % (one point in five 6 %, with noise to match), inverted from a factor 3 away with the switch on,
// layered and smooth: the weighted misfit never rises and the fit ends near the noise (chi below
// 1.2) by the ratio rule or the target.
TEST(DcWeightedInversion, ANoisyThreeLayerSoundingWithErrorBarsConverges) {
  testing_support::CollectingContext context;
  constexpr double kNoise = 0.03;
  constexpr double kNearTheNoise = 1.2;
  const std::vector<float> truth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  const std::vector<float> halfAB = testing_support::logSpacings(25, 6.0);
  SoundingRecord data = schlumbergerSounding(halfAB, {"truth", {100, 10, 1000}, {5, 20}});
  CalcDC(data, context);
  RandomState noise;
  int seed = -11;
  std::vector<float> observed;
  std::vector<float> errorBars;
  for (int i = 1; i <= data.NumPoints; ++i) {
    const double error = i % 5 == 0 ? 2 * kNoise : kNoise;
    observed.push_back(static_cast<float>(double{data.SVOLT(i, 1)} * (1.0 + error * double{GaussDev(seed, noise)})));
    errorBars.push_back(static_cast<float>(100.0 * error));
  }
  std::vector<float> depths;
  for (int j = 0; j < 24; ++j) depths.push_back(static_cast<float>(0.5 * std::pow(400.0, j / 23.0)));
  const StartModel starts[] = {{"3 layers", {300, 30, 3000}, {15, 60}},
                               {"25 layers, smooth", std::vector<float>(25, 50.0f), depths, true}};
  for (const StartModel& start : starts) {
    SCOPED_TRACE(start.name);
    SoundingRecord s = schlumbergerSounding(halfAB, start);
    for (int i = 1; i <= s.NumPoints; ++i) {
      s.VOLTS(i, 1) = observed[static_cast<std::size_t>(i - 1)];
      s.UVOLTS(i, 1) = errorBars[static_cast<std::size_t>(i - 1)];
    }
    s.WeightMisfit = kTrue;
    testing_support::RecordingObserver observer;
    const InversionSummary summary = testing_support::invertRecorded(s, CalcDC, InversionTriple{0.98f, 0.1f, 20}, observer);
    EXPECT_EQ(summary.status, 0);
    EXPECT_GE(testing_support::expectMisfitNeverRose(observer.fitsShown), 2);
    EXPECT_TRUE(stoppedByTheFit(summary.stop));
    double chi = 0.0;
    for (int i = 1; i <= s.NumPoints; ++i) {
      chi += std::pow(std::log(double{s.SVOLT(i, 1)} / double{s.VOLTS(i, 1)}) * 100.0 / double{s.UVOLTS(i, 1)}, 2);
    }
    EXPECT_LT(std::sqrt(chi / s.NumPoints), kNearTheNoise);
  }
}

// A model whose responses can never be measured against the data (a type without a branch gives
// the response 0; every value masked counts nothing) is no fit: the loop never reports the target
// reached, and the misfit words keep the invalid-fit mark, with the switch on or off.
TEST(DcWeightedInversion, AModelWhoseResponsesAreAllInvalidNeverReportsSuccess) {
  struct Row {
    std::string name;
    std::string_view type;
    bool masked;
  };
  const Row rows[] = {
      {"a type without a branch", "Submergd Schlumberge", false},
      {"every value masked", "Schlumberger Array  ", true},
  };
  for (const Row& row : rows) {
    for (const bool weighted : {false, true}) {
      SCOPED_TRACE(row.name + (weighted ? ", weighting on" : ", weighting off"));
      SoundingRecord s = schlumbergerSounding(testing_support::logSpacings(10, 3.0), {"start", {100, 10}, {10}});
      s.DataType.assign(row.type);
      s.UVOLTS.fill(5.0f);
      s.WeightMisfit = toLogical(weighted);
      s.UseMask = toLogical(row.masked);
      s.LMASK.fill(toLogical(row.masked));
      testing_support::RecordingObserver observer;
      const InversionSummary summary = testing_support::invertRecorded(s, CalcDC, InversionTriple{}, observer);
      EXPECT_NE(summary.stop, InversionStop::TargetReached);
      EXPECT_EQ(s.Misfit, 1e10f);
      EXPECT_EQ(s.MisfitPercent, 1e10f);
      EXPECT_EQ(summary.misfitPercent, 1e10f);
      EXPECT_EQ(s.WeightedMisfit == 1e10f, weighted) << "the weighted word carries the mark while it is in use";
    }
  }
}

}  // namespace
}  // namespace orva
