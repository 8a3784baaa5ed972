#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_max_min.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/normal_equations.h"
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
// iteration, as far as the data determine the model. The linear fit closes in slowly (by
// about a third per iteration): the runs take some 30 iterations of the 60 allowed.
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
constexpr double kCoilWellResolved = 0.9;

SoundingRecord hcpSounding(const std::vector<float>& par, const std::vector<float>& spacings = kSpacings) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float spacing : spacings) {
    for (int k = 0; k < kFrequencies; ++k) {
      readings.push_back({static_cast<float>(std::pow(10.0, 2.0 + k / 4.0)), spacing, kHeight});
    }
  }
  return testing_support::makeCoilSounding(
      {kHorizontalCoplanar, readings, {par.begin(), par.begin() + 3}, {par.begin() + 3, par.end()}});
}

// The sounding with the start model and the truth's response as its data, ready for inversion.
SoundingRecord syntheticSounding(const std::vector<float>& start, const std::vector<float>& truthModel = kTruth,
                                 const std::vector<float>& spacings = kSpacings) {
  testing_support::CollectingContext context;
  SoundingRecord truth = hcpSounding(truthModel, spacings);
  CalcMaxMin(truth, context);
  SoundingRecord s = hcpSounding(start, spacings);
  testing_support::makeReadyForInversion(s, /*logComponents=*/false);
  for (int c = 1; c <= 2; ++c) {
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, c) = truth.SVOLT(i, c);
  }
  return s;
}

// The residuals of the normal equations measure the data as the solver's misfit, which accepts or
// rejects the step, measures them: in percent of the primary field as plain differences; in ppm the
// in-phase relative to its size and the quadrature in units of 1e4 ppm (the misfit then 100 times
// their rms); with weighting, each divided by its error bar in that measure. The error bars are
// chosen to be 0.05 in every measure, so that the weighted misfit is 0.05 times the residuals' rms.
TEST(CoilInversion, TheStepsResidualsMeasureTheDataAsTheMisfitDoes) {
  constexpr double kErrorBarInMeasure = 0.05;
  struct Row {
    std::string name;
    std::string_view unit;
    bool weighted;
    double misfitPerResidualRms;
  };
  const Row rows[] = {
      {"percent", "(percent)", false, 1.0},
      {"ppm", "(ppm)", false, 100.0},
      {"percent, weighted", "(percent)", true, kErrorBarInMeasure},
      {"ppm, weighted", "(ppm)", true, kErrorBarInMeasure},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = syntheticSounding({200.0f, 10.0f, 10.0f, 1.5f, 12.0f});
    s.DataUnit.assign(row.unit);
    const bool ppm = row.unit == "(ppm)";
    s.WeightMisfit = toLogical(row.weighted);
    for (int i = 1; i <= s.NumPoints; ++i) {
      // In ppm the in-phase's error bar is relative to the datum, the quadrature's in 1e4 ppm.
      s.UVOLTS(i, 1) = static_cast<float>(kErrorBarInMeasure * (ppm ? std::fabs(double{s.VOLTS(i, 1)}) : 1.0));
      s.UVOLTS(i, 2) = static_cast<float>(kErrorBarInMeasure * (ppm ? 1e4 : 1.0));
    }
    testing_support::CollectingContext context;
    CalcMaxMin(s, context);
    IterationWorkspace work;
    ASSERT_TRUE(sizeIterationWorkspace(work, dataCount(s), s.NumParams, false));
    fillResiduals(s, work);
    double squares = 0.0;
    for (const float r : work.residuals) squares += double{r} * double{r};
    const double rms = std::sqrt(squares / static_cast<double>(work.residuals.size()));
    const double misfit = fitMisfit(s);
    EXPECT_NEAR(row.misfitPerResidualRms * rms, misfit, 1e-5 * misfit);
  }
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

    testing_support::expectRecoveredWithinResolution(sounding, kTruth, kResolvedTolerance, kCoilWellResolved);
  }
}

// One pair of coils 10 m apart, 1 m high, the same 13 frequencies; two three-layer earths, each
// inverted with the usual settings (target 0.98 %, damping 0.1, 20 iterations) from four starts a
// factor 3 off. A start either reaches a fit below 1 % or stops in a valley of its own: then the
// misfit along the straight line (in log parameters) from where it stopped to the truth first
// rises by more than a tenth before it falls to 0, and nowhere near the stop lies more than 1 %
// below it (a local minimum, not a fault of the step).
struct OneSpacingStart {
  std::string name;
  std::vector<float> factors;  // start / truth, parameter by parameter
};

// The misfit (%) of the sounding's data at exp((1 - a) ln from + a ln to), parameter by parameter.
double misfitOnTheLine(const SoundingRecord& s, const std::vector<float>& from, const std::vector<float>& to, double a) {
  testing_support::CollectingContext context;
  SoundingRecord probe = s;
  for (std::size_t j = 0; j < from.size(); ++j) {
    probe.PAR(static_cast<int>(j) + 1) =
        static_cast<float>(std::exp((1 - a) * std::log(double{from[j]}) + a * std::log(double{to[j]})));
  }
  CalcMaxMin(probe, context);
  return probe.MisfitPercent;
}

TEST(CoilInversion, OneSpacingFromStartsAFactorThreeOffReachesTheTargetOrALocalMinimum) {
  const OneSpacingStart starts[] = {
      {"every parameter a third", {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f}},
      {"every parameter three times", {3.0f, 3.0f, 3.0f, 3.0f, 3.0f}},
      {"resistivities /3, x3, /3, thicknesses /3, x3", {1 / 3.0f, 3.0f, 1 / 3.0f, 1 / 3.0f, 3.0f}},
      {"resistivities x3, /3, x3, thicknesses x3, /3", {3.0f, 1 / 3.0f, 3.0f, 3.0f, 1 / 3.0f}},
  };
  const std::vector<std::vector<float>> truths = {kTruth, {10.0f, 100.0f, 1.0f, 5.0f, 10.0f}};
  int localMinima = 0;
  for (const std::vector<float>& truth : truths) {
    for (const OneSpacingStart& start : starts) {
      SCOPED_TRACE(start.name + ", truth " + std::to_string(truth[0]) + " " + std::to_string(truth[1]));
      std::vector<float> par = truth;
      for (std::size_t j = 0; j < par.size(); ++j) par[j] *= start.factors[j];
      SoundingRecord s = syntheticSounding(par, truth, {10.0f});
      IterationWorkspace work;
      testing_support::RecordingObserver observer;
      int reuse = 0;
      const InversionSummary summary =
          InvertLoop(s, ForwardSolverFor(s), observer.context, InversionTriple{0.98f, 0.1f, 20}, reuse, work, observer);
      EXPECT_EQ(summary.status, 0);
      testing_support::expectMisfitNeverRose(observer.fitsShown);
      if (s.MisfitPercent < 1.0f) continue;
      ++localMinima;
      std::vector<float> stop(par.size());
      for (std::size_t j = 0; j < stop.size(); ++j) stop[j] = s.PAR(static_cast<int>(j) + 1);
      const double end = s.MisfitPercent;
      double highest = end;
      double lowestNear = end;
      for (int k = 1; k < 20; ++k) {
        const double misfit = misfitOnTheLine(s, stop, truth, k / 20.0);
        highest = std::max(highest, misfit);
        if (k <= 4) lowestNear = std::min(lowestNear, misfit);
      }
      EXPECT_GT(highest, 1.1 * end) << "the line to the truth crosses no ridge";
      EXPECT_GT(lowestNear, 0.99 * end) << "the run stopped on a slope";
      EXPECT_NEAR(misfitOnTheLine(s, stop, truth, 1.0), 0.0, 1e-3);
    }
  }
  EXPECT_LE(localMinima, 2);
}

}  // namespace
}  // namespace orva
