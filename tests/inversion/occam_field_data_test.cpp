// Occam's inversion of real field data as a user runs it: the smooth starting model estimated from
// the data (StartSmooth), then the smooth fit with Occam's damping on the twin.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/sounding_pair.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/smooth_start.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/aushield_schlumberger.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::kAushield;

// The roughness of a smooth model: the sum of squared steps of log10 rho between neighbouring layers.
double roughness(const SoundingRecord& twin) {
  double sum = 0.0;
  for (int j = 1; j < twin.NumLayers; ++j) {
    const double step = std::log10(double{twin.PAR(j + 1)} / double{twin.PAR(j)});
    sum += step * step;
  }
  return sum;
}

struct SmoothFitResult {
  SmoothTwin twin;
  InversionSummary summary;
  std::vector<float> fits;
};

SmoothFitResult smoothFit(bool occam, float target) {
  SoundingRecord sounding = testing_support::makeDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::aushieldHalfAB(), .par = {10.0f}});
  testing_support::putAushieldData(sounding);
  SmoothFitResult result;
  SmoothTwin& twin = result.twin;
  shareSoundingData(twin, sounding);
  twin.SVOLT.allocate(sounding.NumPoints, 1);
  twin.PropsPerLayer = 1;
  twin.OccamSwitch = toLogical(occam);
  IterationWorkspace work;
  testing_support::RecordingObserver fits;
  StartingModelDisplay quiet;
  StartingModelRun run{InversionTriple{}, work, fits, quiet, fits.context};
  bool cancel = true;
  StartSmooth(twin, run, {}, cancel);
  EXPECT_FALSE(cancel);
  testing_support::RecordingObserver observer;
  int reuse = 0;
  result.summary = InvertLoop(twin, ForwardSolverFor(twin), observer.context, InversionTriple{0.98f, target, 20}, reuse,
                              work, observer);
  result.fits = observer.fitsShown;
  return result;
}

// The depth of the middle of layer j of a smooth model (its top for the half-space).
double layerMiddle(const SoundingRecord& twin, int j) {
  const int nl = twin.NumLayers;
  const double top = j == 1 ? 0.0 : double{twin.PAR(nl + j - 1)};
  return j == nl ? top : 0.5 * (top + double{twin.PAR(nl + j)});
}

// The percent misfit at which the log10 residuals have the RMS of the published standard deviations.
float expectedPercentMisfit() {
  double squares = 0.0;
  for (const auto& row : kAushield) squares += row.log10RhoError * row.log10RhoError;
  const double expectedRms = std::sqrt(squares / static_cast<double>(kAushield.size()));
  return static_cast<float>(100.0 * (std::pow(10.0, expectedRms) - 1.0));
}

// The 24-layer smooth model estimated from the data and fitted by Occam's inversion until its
// misfit reaches the data's expected RMS: it does so within a few iterations, the misfit never
// rising, and it shows the structure of the published smooth models (Constable, Parker and
// Constable 1987): conductive sediments of 4 to 15 ohm-m from 5 m to 300 m over a
// resistive basement above 100 ohm-m below 1.5 km, with no step between neighbouring layers of
// half a decade or more.
TEST(OccamFieldData, TheAustralianSchlumbergerSoundingConvergesToASmoothModelAtItsExpectedMisfit) {
  const float target = expectedPercentMisfit();
  SmoothFitResult r = smoothFit(true, target);
  ASSERT_EQ(r.twin.NumLayers, static_cast<int>(kAushield.size()));
  EXPECT_EQ(r.summary.stop, InversionStop::TargetReached);
  EXPECT_LT(r.twin.MisfitPercent, target);
  EXPECT_LT(testing_support::chiRms(r.twin), 1.0);
  EXPECT_GE(testing_support::expectMisfitNeverRose(r.fits), 1);
  for (int j = 1; j <= r.twin.NumLayers; ++j) {
    const double depth = layerMiddle(r.twin, j);
    if (depth > 5.0 && depth < 300.0) {
      EXPECT_GT(r.twin.PAR(j), 4.0f) << "layer " << j;
      EXPECT_LT(r.twin.PAR(j), 15.0f) << "layer " << j;
    }
    if (depth > 1500.0) {
      EXPECT_GT(r.twin.PAR(j), 100.0f) << "layer " << j;
    }
    if (j > 1) {
      EXPECT_LT(std::fabs(std::log10(r.twin.PAR(j) / r.twin.PAR(j - 1))), 0.5f) << "layer " << j;
    }
  }
}

TEST(OccamFieldData, OccamsDampingFitsTheAustralianSoundingMoreSmoothlyThanRidgeRegression) {
  // Pushed to a misfit below the expected one, both damping kinds reach it from the same start;
  // the roughness penalty keeps Occam's model smoother.
  constexpr float kTighterTarget = 9.0f;
  const SmoothFitResult occam = smoothFit(true, kTighterTarget);
  const SmoothFitResult ridge = smoothFit(false, kTighterTarget);
  ASSERT_EQ(occam.summary.stop, InversionStop::TargetReached);
  ASSERT_EQ(ridge.summary.stop, InversionStop::TargetReached);
  EXPECT_LT(roughness(occam.twin), roughness(ridge.twin));
}

}  // namespace
}  // namespace orva
