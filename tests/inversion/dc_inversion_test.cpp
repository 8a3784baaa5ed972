#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/recovery_check.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

// A noise-free 3-layer Schlumberger sounding (an H-type earth: a conductive layer between two
// resistive ones, whose resistivity and thickness trade against each other), inverted with CalcDC
// from starts a factor 3 away from the truth. The target is lowered from the shell's 1 % to
// 0.1 % so that the fit goes on until it stops improving by 2 % per iteration, as far as the
// data determine the model.
const std::vector<float> kDcTruth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};  // ohm-m x 3, m x 2
constexpr int kDcPoints = 25;  // AB/2 from 1 m over four decades, six per decade
constexpr double kPointsPerDecade = 6.0;
const InversionTriple kDcTightTriple{0.98f, 0.1f, 9};
// A resolved combination of parameters (the error projected by the resolution matrix) is
// recovered to within 1 % (in log10: 0.0043); the unresolved part of the error is the
// equivalence the resolution matrix reports.
const double kDcResolvedTolerance = std::log10(1.01);
// A parameter whose resolution is at least 0.9 counts as resolved on its own.
constexpr double kDcWellResolved = 0.9;

SoundingRecord syntheticDcSounding(const std::vector<float>& start) {
  return testing_support::makeSyntheticDcSounding(
      {.type = "Schlumberger Array  ", .spacings = testing_support::logSpacings(kDcPoints, kPointsPerDecade),
       .par = start, .layers = 3},
      kDcTruth);
}

TEST(DcInversion, AThreeLayerSchlumbergerSoundingConvergesAndRecoversTheModelWithinItsEquivalence) {
  struct Row {
    std::string name;
    std::vector<float> start;
  };
  const Row rows[] = {
      {"every parameter three times too large", {300.0f, 30.0f, 3000.0f, 15.0f, 60.0f}},
      {"every parameter a third", {100.0f / 3, 10.0f / 3, 1000.0f / 3, 5.0f / 3, 20.0f / 3}},
      {"alternately too large and too small", {300.0f, 10.0f / 3, 3000.0f, 5.0f / 3, 60.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord sounding = syntheticDcSounding(row.start);
    IterationWorkspace work;
    testing_support::RecordingObserver observer;
    int reuse = 0;
    const InversionSummary summary =
        InvertLoop(sounding, ForwardSolverFor(sounding), observer.context, kDcTightTriple, reuse, work, observer);
    EXPECT_EQ(summary.status, 0);
    EXPECT_LT(sounding.MisfitPercent, 1.0f);
    EXPECT_GE(testing_support::expectMisfitNeverRose(observer.fitsShown), 2);

    testing_support::expectRecoveredWithinResolution(sounding, kDcTruth, kDcResolvedTolerance, kDcWellResolved);
  }
}

}  // namespace
}  // namespace orva
