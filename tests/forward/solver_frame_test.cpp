#include "forward/solver_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/no_value.h"

namespace orva {
namespace {

// Misfit words are stored in single precision.
constexpr double kSingleRounding = 1e-6;  // relative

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

TEST(SolverFrame, AnInvalidModelIsMarkedInTheMisfitWordsAndTheFirstResponseColumn) {
  float misfit = 0.5f;
  float percent = 12.0f;
  std::vector<float> column = {1.0f, 2.0f, 3.0f};
  markInvalidModel(misfit, percent, column);
  EXPECT_EQ(misfit, 1e10f);
  EXPECT_EQ(percent, 1e10f);
  EXPECT_EQ(column, (std::vector<float>{1e20f, 1e20f, 1e20f}));
}

TEST(SolverFrame, ValuesCountUnlessMaskedMissingZeroOrUncomputable) {
  struct Row {
    std::string name;
    float synthetic;
    float observed;
    bool masked;
    bool counts;
  };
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
  struct Row {
    std::string name;
    std::vector<std::pair<double, double>> pairs;  // (synthetic, observed)
    double misfit;
    double percent;  // expected; -1: keeps the previous value
  };
  const Row rows[] = {
      {"a perfect fit", {{100, 100}, {10, 10}}, 0.0, 0.0},
      {"ten percent high everywhere", {{110, 100}, {11, 10}}, std::log10(1.1), 10.0},
      {"a factor 10 and a perfect point", {{1000, 100}, {10, 10}}, std::sqrt(0.5),
       (std::pow(10.0, std::sqrt(0.5)) - 1) * 100},
      {"a synthetic 0 gives exactly 30: percent kept", {{0, 5}}, 30.0, -1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MisfitSums sums;
    for (auto [synthetic, observed] : row.pairs) sums.add(logRatioResidual(synthetic, observed));
    float misfit = -7.0f;
    float percent = -1.0f;
    storeLogRatioMisfit(sums, EmptyMisfit::Zero, misfit, percent);
    EXPECT_NEAR(misfit, row.misfit, kSingleRounding * (1 + row.misfit));
    EXPECT_NEAR(percent, row.percent, kSingleRounding * (1 + std::abs(row.percent)) * 10);
  }
}

TEST(SolverFrame, NoCountedValueZeroesOrKeepsTheWordsAsTheFamilySays) {
  const MisfitSums none;
  float misfit = 0.3f;
  float percent = 99.0f;
  storeLogRatioMisfit(none, EmptyMisfit::Keep, misfit, percent);
  EXPECT_EQ(misfit, 0.3f);
  EXPECT_EQ(percent, 99.0f);
  storeLogRatioMisfit(none, EmptyMisfit::Zero, misfit, percent);
  EXPECT_EQ(misfit, 0.0f);
  EXPECT_EQ(percent, 0.0f);
}

TEST(SolverFrame, WeightedMisfitUsesOnlyPositiveUncertainties) {
  MisfitSums sums;
  sums.addWeighted(0.2, 0.1f);   // w = 10
  sums.addWeighted(0.4, 0.2f);   // w = 5
  sums.addWeighted(3.0, 0.0f);   // counts, but has no weight
  sums.addWeighted(3.0, -1.0f);  // counts, but has no weight
  EXPECT_EQ(sums.count, 4);
  float weighted = -1.0f;
  storeWeightedMisfit(sums, weighted);
  const double expected = std::sqrt((0.04 * 100 + 0.16 * 25) / (100.0 + 25.0));
  EXPECT_NEAR(weighted, expected, kSingleRounding * expected);

  MisfitSums unweighted;
  unweighted.addWeighted(0.5, 0.0f);
  float kept = 4.5f;
  storeWeightedMisfit(unweighted, kept);
  EXPECT_EQ(kept, 4.5f) << "no positive uncertainty: the weighted misfit keeps its value";
}

}  // namespace
}  // namespace orva
