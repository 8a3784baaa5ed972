/*
 * Checks the bookkeeping around a forward solver: refusing a layering, marking a model without a
 * response, and turning residuals into the record's misfit words. Residuals go one by one into a
 * MisfitSums, directly or as the log ratio of a synthetic and an observed value, and
 * storeMisfitWords then writes the result in the chosen measure. The weighted word is a separate
 * path: it needs weighting switched on in the record and positive error bars, which
 * errorBarInMeasure first converts to the scale of the residual.
 */
#include "forward/solver_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/sounding_record.h"

namespace orva {
namespace {

// Misfit words are stored in single precision.
constexpr double kFrameSingleRounding = 1e-6;  // relative

// The parameter vector holds layers * props property values and then layers - 1 depths or
// thicknesses, and only that tail is compared. With 3 layers and 2 properties the depths start at
// the seventh value: 5, 20 passes and 20, 5 fails, whatever the six values before them do. A
// vector too short for its counts, 4 values where 5 are needed, is invalid as well.
TEST(SolverFrame, LayeringIsInvalidOnlyWhenDepthsFailToIncrease) {
  struct Row {
    std::string name;
    std::vector<float> par;
    int layers;
    int props;
    bool depths;
    bool invalid;
  };
  const Row rows[] = {
      {"two layers: the single depth is never compared", {100, 10, -5}, 2, 1, true, false},
      {"increasing depths", {100, 10, 100, 5, 20}, 3, 1, true, false},
      {"equal depths", {100, 10, 100, 5, 5}, 3, 1, true, true},
      {"decreasing depths", {100, 10, 100, 20, 5}, 3, 1, true, true},
      {"the last pair out of order", {1, 2, 3, 4, 10, 30, 20}, 4, 1, true, true},
      {"thicknesses are never compared", {100, 10, 100, 20, 5}, 3, 1, false, false},
      {"with IP the depths follow both properties", {100, 10, 100, 30, 20, 10, 5, 20}, 3, 2, true, false},
      {"with IP an out-of-order depth pair", {100, 10, 100, 1, 2, 3, 20, 5}, 3, 2, true, true},
      {"a parameter vector shorter than its counts", {100, 10, 100, 5}, 3, 1, true, true},
      {"one layer", {100}, 1, 1, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isInvalidLayering(row.par, row.layers, row.props, row.depths), row.invalid);
  }
}

// A record with n values in one component, observed 100 with error bar 10, and misfit words that
// show whether they were written.
SoundingRecord frameRecord(int n, bool weighting) {
  // LOGDAT stays unallocated here, which errorBarInMeasure takes as a log scale: the error bar 10
  // then means 10 percent. Tests that need bars in the data's units allocate the flags themselves.
  SoundingRecord s;
  s.NumPoints = n;
  s.NumComponents = 1;
  s.VOLTS.allocate(n, 1, 1, 100.0f);
  s.UVOLTS.allocate(n, 1, 1, 10.0f);
  s.SVOLT.allocate(n, 1);
  s.WeightMisfit = toLogical(weighting);
  // These starting words differ from the marks and are exact in single precision, so an untouched
  // word can be compared with EXPECT_EQ.
  s.Misfit = 0.5f;
  s.MisfitPercent = 12.0f;
  s.WeightedMisfit = 0.25f;
  return s;
}

TEST(SolverFrame, AnInvalidModelIsMarkedInTheMisfitWordsAndTheFirstResponseColumn) {
  for (const bool weighting : {false, true}) {
    SCOPED_TRACE(weighting ? "weighting on" : "weighting off");
    SoundingRecord s = frameRecord(3, weighting);
    std::vector<float> column = {1.0f, 2.0f, 3.0f};
    // Two marks are in play: 1e10 in the misfit words says there is no fit, 1e20 in the response
    // column says there is no value.
    markInvalidModel(s, column);
    EXPECT_EQ(s.Misfit, 1e10f);
    EXPECT_EQ(s.MisfitPercent, 1e10f);
    EXPECT_EQ(s.WeightedMisfit, weighting ? 1e10f : 0.25f) << "the weighted word, only while it is in use";
    EXPECT_EQ(column, (std::vector<float>{1e20f, 1e20f, 1e20f}));
  }
}

TEST(SolverFrame, ValuesCountUnlessMaskedMissingZeroOrUncomputable) {
  struct Row {
    std::string name;
    float synthetic;
    float observed;
    bool masked;
    bool counts;
  };
  // A NaN passes this filter on purpose of the rule tested here: once counted, it makes the whole
  // fit invalid in addLogRatioResidual, whereas skipping it would let the remaining values pass
  // for a good fit.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {"an ordinary pair", 90.0f, 100.0f, false, true},
      {"masked", 90.0f, 100.0f, true, false},
      {"observed exactly 1e10 is missing", 90.0f, 1e10f, false, false},
      {"observed just below 1e10 counts", 90.0f, 9.9e9f, false, true},
      {"observed 0 has no ratio", 90.0f, 0.0f, false, false},
      {"negative observed counts by its magnitude", 90.0f, -100.0f, false, true},
      {"synthetic no-value mark", 1e20f, 100.0f, false, false},
      {"a synthetic NaN counts: the solver decides", nan, 100.0f, false, true},
      {"synthetic 0 counts", 0.0f, 100.0f, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(countsInLogRatioMisfit(row.synthetic, row.observed, row.masked), row.counts);
  }
}

TEST(SolverFrame, LogRatioMisfitAndItsPercentForm) {
  // The misfit is the rms of log10(synthetic / observed), and its percent form is (10^misfit - 1)
  // * 100. Synthetics 1000 and 100 against 100 give residuals 1 and 0, so the misfit is sqrt(1/2)
  // = 0.707 and the percent form about 409.
  struct Row {
    std::string name;
    std::vector<double> synthetics;  // against 100 each
    double misfit;
    double percent;  // expected; -1: keeps the previous value
  };
  const Row rows[] = {
      {"a perfect fit", {100, 100}, 0.0, 0.0},
      {"ten percent high everywhere", {110, 110}, std::log10(1.1), 10.0},
      {"a factor 10 and a perfect point", {1000, 100}, std::sqrt(0.5), (std::pow(10.0, std::sqrt(0.5)) - 1) * 100},
      {"30 decades off: the percent form is kept", {1e32}, 30.0, -1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = frameRecord(static_cast<int>(row.synthetics.size()), false);
    // A percentage that cannot result from a fit, so that the last row shows the word was left
    // alone.
    s.MisfitPercent = -1.0f;
    MisfitSums sums;
    for (int i = 1; i <= s.NumPoints; ++i) {
      addLogRatioResidual(sums, s, i, 1, row.synthetics[static_cast<std::size_t>(i - 1)], 100.0);
    }
    storeMisfitWords(sums, MisfitMeasure::LogRatio, s);
    // The 1 added to the expected value keeps the tolerance above zero for the perfect fit.
    EXPECT_NEAR(s.Misfit, row.misfit, kFrameSingleRounding * (1 + row.misfit));
    EXPECT_NEAR(s.MisfitPercent, row.percent, kFrameSingleRounding * (1 + std::abs(row.percent)) * 10);
  }
}

TEST(SolverFrame, EveryMeasureStatesTheRmsOfTheResiduals) {
  struct Row {
    std::string name;
    MisfitMeasure measure;
    double misfit;
    double percent;
  };
  // The rms is sqrt((0.01 + 0.09) / 2) = 0.2236. Read as a log ratio it is 67.3 percent, read as a
  // fraction 22.36 percent; the measure passed to storeMisfitWords decides which, while the sums
  // stay the same.
  const double rms = std::sqrt((0.1 * 0.1 + 0.3 * 0.3) / 2);  // residuals 0.1 and 0.3
  const double logPercent = (std::pow(10.0, rms) - 1) * 100;
  const Row rows[] = {
      {"log ratio", MisfitMeasure::LogRatio, rms, logPercent},
      {"log ratio in percent", MisfitMeasure::LogRatioPercent, logPercent, logPercent},
      {"percent", MisfitMeasure::Percent, 100 * rms, 100 * rms},
      {"plain", MisfitMeasure::Plain, rms, rms},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = frameRecord(2, false);
    MisfitSums sums;
    // The residuals are handed over ready made, so the record's observed and synthetic values play
    // no part in the expected rms.
    addResidual(sums, s, 1, 1, 0.1, ResidualMeasure::Difference);
    addResidual(sums, s, 2, 1, 0.3, ResidualMeasure::Difference);
    storeMisfitWords(sums, row.measure, s);
    EXPECT_NEAR(s.Misfit, row.misfit, kFrameSingleRounding * row.misfit);
    EXPECT_NEAR(s.MisfitPercent, row.percent, kFrameSingleRounding * row.percent);
    EXPECT_EQ(s.WeightedMisfit, 0.25f) << "weighting off: the weighted word is not written";
  }
}

// A fit that counts no value, or whose counted synthetic values include one without a logarithm,
// is no fit: the invalid-fit mark in every misfit word in use, in every measure, never 0.
TEST(SolverFrame, NoFitGetsTheInvalidFitMarkInEveryWord) {
  struct Row {
    std::string name;
    std::vector<double> synthetics;  // against 100 each; none: nothing counted
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const Row rows[] = {
      {"nothing counted", {}},
      {"a synthetic 0 beside a perfect value", {0.0, 100.0}},
      {"a negative synthetic value", {100.0, -100.0}},
      {"a synthetic NaN", {nan}},
      {"an infinite synthetic value", {infinity, 100.0}},
  };
  for (const Row& row : rows) {
    for (const MisfitMeasure measure : {MisfitMeasure::LogRatio, MisfitMeasure::LogRatioPercent}) {
      for (const bool weighting : {false, true}) {
        SCOPED_TRACE(row.name + (weighting ? ", weighting on" : ", weighting off"));
        // The row that counts nothing still gets a record of one value, so the arrays are not
        // allocated with size 0.
        SoundingRecord s = frameRecord(std::max<int>(1, static_cast<int>(row.synthetics.size())), weighting);
        MisfitSums sums;
        for (std::size_t k = 0; k < row.synthetics.size(); ++k) {
          addLogRatioResidual(sums, s, static_cast<int>(k) + 1, 1, row.synthetics[k], 100.0);
        }
        // One value without a finite logarithm spoils the sums for good: the perfect value added
        // after the synthetic 0 does not make them a fit again.
        EXPECT_FALSE(sums.isFit());
        storeMisfitWords(sums, measure, s);
        EXPECT_EQ(s.Misfit, 1e10f);
        EXPECT_EQ(s.MisfitPercent, 1e10f);
        EXPECT_EQ(s.WeightedMisfit, weighting ? 1e10f : 0.25f);
      }
    }
  }
}

TEST(SolverFrame, TheWeightedMisfitUsesTheErrorBarsOnlyWhileWeightingIsOn) {
  // Differences 0.2 (error bar 0.1 in the data's units, w = 10), 0.4 (0.2, w = 5) and two without
  // a positive error bar, which count in the misfit but carry no weight.
  SoundingRecord s = frameRecord(4, true);
  // A linear scale, so that the bars below are differences in the data's units.
  s.LOGDAT.allocate(1, 1, 1, kFalse);
  const float bars[] = {0.1f, 0.2f, 0.0f, -1.0f};
  const double residuals[] = {0.2, 0.4, 3.0, 3.0};
  MisfitSums sums;
  for (int i = 1; i <= 4; ++i) {
    s.UVOLTS(i, 1) = bars[i - 1];
    addResidual(sums, s, i, 1, residuals[i - 1], ResidualMeasure::Difference);
  }
  // The plain misfit counts the two values without a usable bar too, so it and the weighted misfit
  // rest on different sets of values.
  EXPECT_EQ(sums.count, 4);
  storeMisfitWords(sums, MisfitMeasure::LogRatio, s);
  // Squared residuals are weighted by 1 / bar^2, here 100 and 25, and divided by the sum of the
  // weights: sqrt((4 + 4) / 125) = 0.253. The two residuals of 3 would dominate if they had any
  // weight.
  const double expected = std::sqrt((0.04 * 100 + 0.16 * 25) / (100.0 + 25.0));
  EXPECT_NEAR(s.WeightedMisfit, expected, kFrameSingleRounding * expected);

  SoundingRecord noBars = frameRecord(1, true);
  // With no weight at all the weighted mean would be 0 / 0, so the word is left as it was while
  // the plain misfit is still stored.
  noBars.UVOLTS(1, 1) = 0.0f;
  MisfitSums unweighted;
  addResidual(unweighted, noBars, 1, 1, 0.5, ResidualMeasure::Difference);
  storeMisfitWords(unweighted, MisfitMeasure::LogRatio, noBars);
  EXPECT_EQ(noBars.WeightedMisfit, 0.25f) << "no positive error bar: the weighted misfit keeps its value";
  EXPECT_NEAR(noBars.Misfit, 0.5f, kFrameSingleRounding);

  // The record has a positive error bar of 10, so only the switch keeps the weight out.
  SoundingRecord off = frameRecord(1, false);
  MisfitSums notWeighted;
  addResidual(notWeighted, off, 1, 1, 0.5, ResidualMeasure::Difference);
  EXPECT_EQ(notWeighted.weights, 0.0) << "weighting off: no weight is summed";
}

// An error bar is a percent of the datum on a log scale and in the data's units on a linear one;
// in the measure of a residual it is the change of that residual when the datum moves by it.
TEST(SolverFrame, AnErrorBarIsMeasuredAsTheResidualItBounds) {
  using enum ResidualMeasure;
  struct Row {
    std::string name;
    bool logScale;
    float errorBar;
    float datum;
    ResidualMeasure measure;
    double divisor;
    double expected;
  };
  // The bar is first put in the data's units, then passed through the residual's formula. For a
  // log ratio, 5 on 50 gives log10(55 / 50). A phase is offset by 45 degrees before its ratio is
  // taken: 5 on 30 gives log10((30 + 45 + 5) / (30 + 45)). A relative residual divides by the
  // magnitude of the divisor, 2 / 4 = 0.5. A bar that is zero, negative or without a log ratio
  // gives 0, which means no weight.
  const Row rows[] = {
      {"10 percent of a log-ratio datum", true, 10.0f, 50.0f, LogRatio, 1.0, std::log10(1.1)},
      {"5 units of a datum 50 on a linear scale, log ratio", false, 5.0f, 50.0f, LogRatio, 1.0, std::log10(1.1)},
      {"... of a negative datum, by its magnitude", false, 5.0f, -50.0f, LogRatio, 1.0, std::log10(1.1)},
      {"5 degrees of a phase of 30", false, 5.0f, 30.0f, PhaseOffset, 1.0, std::log10(80.0 / 75.0)},
      {"10 percent of a phase of 30 (3 degrees)", true, 10.0f, 30.0f, PhaseOffset, 1.0, std::log10(78.0 / 75.0)},
      {"2 units of a difference", false, 2.0f, -7.0f, Difference, 1.0, 2.0},
      {"10 percent of -50 as a difference", true, 10.0f, -50.0f, Difference, 1.0, 5.0},
      {"2 units relative to a divisor of 4", false, 2.0f, 7.0f, Relative, -4.0, 0.5},
      {"10 percent relative to the datum", true, 10.0f, 50.0f, Relative, 50.0, 0.1},
      {"no error bar", true, 0.0f, 50.0f, LogRatio, 1.0, 0.0},
      {"a negative error bar", false, -2.0f, 50.0f, Difference, 1.0, 0.0},
      {"units against a datum of 0 have no log ratio", false, 2.0f, 0.0f, LogRatio, 1.0, 0.0},
  };
  // The bars and data in the rows are exact in single precision, so double-precision accuracy can
  // be asked for.
  constexpr double kExact = 1e-12;  // relative
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = frameRecord(1, true);
    s.LOGDAT.allocate(1, 1, 1, toLogical(row.logScale));
    s.UVOLTS(1, 1) = row.errorBar;
    s.VOLTS(1, 1) = row.datum;
    // The tolerance scales with the expected value, so the rows that expect 0 must give exactly 0.
    EXPECT_NEAR(errorBarInMeasure(s, 1, 1, row.measure, row.divisor), row.expected, kExact * row.expected);
  }

  // Error bar 10 on a datum of 50: 5 in the data's units as a percent, 10 as units.
  SoundingRecord s = frameRecord(1, true);
  s.VOLTS(1, 1) = 50.0f;
  EXPECT_NEAR(errorBarInMeasure(s, 1, 1, Difference), 5.0, kExact) << "no log flags: a log scale";
  EXPECT_EQ(errorBarInMeasure(s, 2, 1, Difference), 0.0) << "beyond UVOLTS";
  s.LOGDAT.allocate(1, 1, 1, kFalse);
  EXPECT_NEAR(errorBarInMeasure(s, 1, 1, Difference), 10.0, kExact) << "a linear scale";
  // The flags still cover one component while the record now has two. They are then ignored as a
  // whole: component 1, flagged linear, goes back to 10 percent of 50 = 5 instead of 10 units.
  s.NumComponents = 2;
  s.VOLTS.allocate(1, 2, 1, 50.0f);
  s.UVOLTS.allocate(1, 2, 1, 10.0f);
  EXPECT_NEAR(errorBarInMeasure(s, 1, 1, Difference), 5.0, kExact) << "flags short of the components: log scales";
}

}  // namespace
}  // namespace orva
