#include "inversion/damp_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "inversion/inversion_engine_words.h"
#include "inversion/trial_solve.h"
#include "tests/inversion/toy_solvers.h"
#include "toolkit/dialog/progress_bar_standin.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;

// One parameter at 1 with N = 1000 and g = 1000: the search brackets 1000, 100, 10 and 1, and the
// trial for damping lambda sets the parameter to 10^(1000 / (1000 + lambda)), from which the
// solver below recovers lambda. Single-precision parameters give lambda to about 1e-3 absolute.
constexpr float kTrace = 1000.0f;
constexpr double kDampingTolerance = 0.01;  // relative, on the chosen damping

struct MisfitOfDamping {
  std::function<float(double lambda)> misfit;
  std::vector<double> tried;

  void operator()(SoundingRecord& r) {
    const double u = std::log10(static_cast<double>(r.PAR(1)));
    const double lambda = static_cast<double>(kTrace) / u - static_cast<double>(kTrace);
    tried.push_back(lambda);
    r.Misfit = misfit(lambda);
    r.ResponseValid = kTrue;
  }
};

// The misfit of the listed damping nearest to lambda (by ratio).
std::function<float(double)> table(std::vector<std::pair<double, float>> rows) {
  return [rows](double lambda) {
    float best = rows[0].second;
    double nearest = 1e300;
    for (const auto& [value, misfit] : rows) {
      const double distance = std::fabs(std::log(std::max(lambda, 1e-9) / value));
      if (distance < nearest) {
        nearest = distance;
        best = misfit;
      }
    }
    return best;
  };
}

struct SearchResult {
  int trials = 0;
  float chosen = 0.0f;
};

SearchResult search(MisfitOfDamping solver, float referenceMisfit, bool occam, float lower = kTrace / 1000.0f,
                    float upper = kTrace) {
  testing_support::resetEngineState();
  SoundingRecord record = makeToyRecord(1, 1, {1.0f}, 1, 1);
  record.OccamSwitch = toLogical(occam);
  IterationWorkspace& work = iterationWorkspace();
  EXPECT_TRUE(sizeIterationWorkspace(work, 1, 1, false));
  work.normalMatrix = {kTrace};
  work.gradient = {kTrace};
  prepareTrials(record, referenceMisfit, work);
  SearchResult result;
  DampSearch(lower, upper, result.chosen, record, solver, work);
  result.trials = static_cast<int>(solver.tried.size());
  EXPECT_EQ(record.PAR(1), 1.0f) << "every trial gives the model back";
  return result;
}

TEST(DampSearch, TriesAtMostSevenDampingsAndChoosesByTheRules) {
  struct Row {
    std::string name;
    std::function<float(double)> misfit;
    float reference;
    bool occam;
    int trials;
    float chosen;
  };
  const Row rows[] = {
      {"the misfit grows with the damping: two quick tries", table({{1, 1.0f}, {10, 2.0f}, {100, 3.0f}, {1000, 4.0f}}),
       3.0f, false, 2, 1.0f},
      {"the most damping is best and the misfits are flat", table({{1, 5.0f}, {10, 4.0f}, {100, 3.0f}, {1000, 2.9f}}),
       10.0f, false, 4, 1000.0f},
      {"ridge: the least damping is best and the misfits are flat",
       [](double lambda) { return static_cast<float>(1.0 + lambda / 1000.0); }, 0.5f, false, 4, 1.0f},
      {"Occam: the least damping is best, lowered tenfold until the passes are spent",
       [](double lambda) { return static_cast<float>(1.0 + lambda / 1000.0); }, 0.5f, true, 7, 0.001f},
      // Minimum at 10^1.8: the bracket halves the gaps below 100 (in decades) twice.
      {"a minimum between the trials: the bracket refines and stops where flat",
       [](double lambda) {
         const double x = std::log10(lambda) - 1.8;
         return static_cast<float>(x * x + 1.0);
       },
       100.0f, false, 6, 56.234f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SearchResult result = search(MisfitOfDamping{row.misfit, {}}, row.reference, row.occam);
    EXPECT_EQ(result.trials, row.trials);
    EXPECT_NEAR(result.chosen, row.chosen, kDampingTolerance * static_cast<double>(row.chosen));
  }
}

TEST(DampSearch, EqualOrInvertedBoundsTryNothingAndChooseTheUpperBound) {
  const auto anything = [](double) { return 1.0f; };
  SearchResult result = search(MisfitOfDamping{anything, {}}, 2.0f, false, 0.0f, 0.0f);
  EXPECT_EQ(result.trials, 0);
  EXPECT_EQ(result.chosen, 0.0f);
  result = search(MisfitOfDamping{anything, {}}, 2.0f, false, 5.0f, -3.0f);
  EXPECT_EQ(result.trials, 0);
  EXPECT_EQ(result.chosen, 3.0f) << "bounds are taken by magnitude";
}

TEST(DampSearch, ReturnsAtOnceAfterATrialThatSawCancel) {
  const auto cancelAtOnce = [](double) {
    testing_support::pressCancel();
    return 1.0f;
  };
  EXPECT_EQ(search(MisfitOfDamping{cancelAtOnce, {}}, 2.0f, false).trials, 1);
  testing_support::resetEngineState();
}

TEST(DampSearch, MovesTheProgressBarAfterEachQuickTryWhileTheDialogIsShown) {
  const auto flat = [](double) { return 1.0f; };
  testing_support::resetEngineState();
  SoundingRecord record = makeToyRecord(1, 1, {1.0f}, 1, 1);
  IterationWorkspace& work = iterationWorkspace();
  ASSERT_TRUE(sizeIterationWorkspace(work, 1, 1, false));
  work.normalMatrix = {kTrace};
  work.gradient = {kTrace};
  prepareTrials(record, 0.5f, work);
  work.dialogId = 106;
  inversionEngineWords().progressShown = true;
  MisfitOfDamping solver{flat, {}};
  float lower = 1.0f;
  float upper = kTrace;
  float chosen = 0.0f;
  DampSearch(lower, upper, chosen, record, solver, work);
  std::vector<int> positions;
  for (const ProgressBarCall& call : progressBarCalls()) {
    if (!call.setsRange) positions.push_back(call.value);
  }
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
  testing_support::resetEngineState();
}

}  // namespace
}  // namespace orva
