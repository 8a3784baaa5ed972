#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_max_min.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/recovery_check.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

// A noise-free horizontal coplanar sounding (coils 5, 10 and 20 m apart, 1 m above the ground,
// 13 frequencies from 100 Hz to 100 kHz at each spacing) over three layers that grow more
// conductive with depth, inverted with CalcMaxMin from starts a factor 2 to 3 away. In-phase and
// quadrature are fitted linearly (in percent of the primary field), as the solver measures them.
// The target is lowered to 1e-4 so that the fit goes on until it stops improving by 2 % per
// iteration, as far as the data determine the model. The linear fit closes in slowly (near the
// end by about a tenth per iteration: a linear component's derivative is taken at twice its
// slope), so the run may take 60 iterations.
const std::vector<float> kTruth = {100.0f, 20.0f, 5.0f, 3.0f, 6.0f};  // ohm-m x 3, m x 2
constexpr int kFrequencies = 13;
const std::vector<float> kSpacings = {5.0f, 10.0f, 20.0f};  // m
constexpr float kHeight = 1.0f;                             // m
const InversionTriple kTightTriple{0.98f, 1e-4f, 60};
// The fit ends at least ten thousand times below the entry model's.
constexpr float kFitReached = 1e-4f;
// A resolved combination of parameters (the error projected by the resolution matrix) is
// recovered to within 1 % (in log10: 0.0043); a parameter whose resolution is at least 0.9 counts
// as resolved on its own.
const double kResolvedTolerance = std::log10(1.01);
constexpr double kWellResolved = 0.9;

SoundingRecord hcpSounding(const std::vector<float>& par) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float spacing : kSpacings) {
    for (int k = 0; k < kFrequencies; ++k) {
      readings.push_back({static_cast<float>(std::pow(10.0, 2.0 + k / 4.0)), spacing, kHeight});
    }
  }
  return testing_support::makeCoilSounding(
      {kHorizontalCoplanar, readings, {par.begin(), par.begin() + 3}, {par.begin() + 3, par.end()}});
}

// The sounding with the start model and the truth's response as its data, ready for inversion.
SoundingRecord syntheticSounding(const std::vector<float>& start) {
  testing_support::CollectingContext context;
  SoundingRecord truth = hcpSounding(kTruth);
  CalcMaxMin(truth, context);
  SoundingRecord s = hcpSounding(start);
  testing_support::makeReadyForInversion(s, /*logComponents=*/false);
  for (int c = 1; c <= 2; ++c) {
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, c) = truth.SVOLT(i, c);
  }
  return s;
}

TEST(CoilInversion, AThreeLayerHorizontalCoplanarSoundingRecoversTheModelWithinItsResolution) {
  struct Row {
    std::string name;
    std::vector<float> start;
  };
  const Row rows[] = {
      {"every parameter twice as large", {200.0f, 40.0f, 10.0f, 6.0f, 12.0f}},
      {"every parameter a third", {100.0f / 3, 20.0f / 3, 5.0f / 3, 1.0f, 2.0f}},
      {"alternately too large and too small", {200.0f, 10.0f, 10.0f, 1.5f, 12.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord sounding = syntheticSounding(row.start);
    IterationWorkspace work;
    testing_support::RecordingObserver observer;
    int reuse = 0;
    const InversionSummary summary =
        InvertLoop(sounding, ForwardSolverFor(sounding), observer.context, kTightTriple, reuse, work, observer);
    EXPECT_EQ(summary.status, 0);
    ASSERT_FALSE(observer.fitsShown.empty());
    EXPECT_LT(sounding.MisfitPercent, kFitReached * observer.fitsShown.front());
    EXPECT_GE(testing_support::expectMisfitNeverRose(observer.fitsShown), 2);

    testing_support::expectRecoveredWithinResolution(sounding, kTruth, kResolvedTolerance, kWellResolved);
  }
}

}  // namespace
}  // namespace orva
