#include "inversion/damp_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "inversion/trial_solve.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::RecordingObserver;

// One parameter at 1 with N = 1000 and g = 1000: the search brackets 1000, 100, 10 and 1, and the
// trial for damping lambda sets the parameter to 10^(1000 / (1000 + lambda)), from which the
// solver below recovers lambda.
constexpr float kTrace = 1000.0f;
constexpr double kDampingTolerance = 0.01;  // relative, on the dampings tried, chosen and kept
// The trial adds lambda to N = 1000 in single precision (spacing 6e-5 there) and the recovery from
// the single-precision parameter loses about as much again: smaller dampings are not told apart.
constexpr double kSmallestResolvedDamping = 2e-3;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The damping of a trial, recovered from the parameter it set.
double dampingOf(float parameter) {
  return static_cast<double>(kTrace) / std::log10(static_cast<double>(parameter)) - static_cast<double>(kTrace);
}

struct MisfitOfDamping {
  std::function<float(double lambda)> misfit;
  std::vector<double> tried;
  RecordingObserver* user = nullptr;  // presses Cancel during the first trial

  void operator()(SoundingRecord& r, const SolverContext& /*context*/) {
    const double lambda = dampingOf(r.PAR(1));
    tried.push_back(lambda);
    r.Misfit = misfit(lambda);
    r.ResponseValid = kTrue;
    if (user != nullptr) user->requestStop();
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
  std::vector<double> tried;
  float chosen = 0.0f;
  double kept = 0.0;  // the damping whose trial the iteration keeps; 0 when none beat the reference
  std::vector<std::string> calls;
};

SearchResult search(std::function<float(double)> misfit, float referenceMisfit, bool occam,
                    float lower = kTrace / 1000.0f, float upper = kTrace, bool cancel = false) {
  SoundingRecord record = makeToyRecord(1, 1, {1.0f}, 1, 1);
  record.OccamSwitch = toLogical(occam);
  IterationWorkspace work;
  EXPECT_TRUE(sizeIterationWorkspace(work, 1, 1, false));
  work.normalMatrix = {kTrace};
  work.gradient = {kTrace};
  prepareTrials(record, referenceMisfit, work);
  RecordingObserver observer;
  MisfitOfDamping solver{std::move(misfit), {}, cancel ? &observer : nullptr};
  SearchResult result;
  DampSearch(lower, upper, result.chosen, record, solver, observer.context, work, observer);
  result.tried = solver.tried;
  result.kept = work.bestParameters[0] == 1.0f ? 0.0 : dampingOf(work.bestParameters[0]);
  result.calls = observer.calls;
  EXPECT_EQ(record.PAR(1), 1.0f) << "every trial gives the model back";
  return result;
}

void expectDampings(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], std::max(kDampingTolerance * expected[i], kSmallestResolvedDamping))
        << "trial " << i + 1;
  }
}

struct DampRow {
  std::string name;
  std::function<float(double)> misfit;
  float reference;
  bool occam;
  std::vector<double> tried;  // the dampings tried, in order
  double chosen;
  double kept;  // 0: the model before the iteration stays the best
  float lower = kTrace / 1000.0f;
  float upper = kTrace;
};

void runRows(const std::vector<DampRow>& rows) {
  for (const DampRow& row : rows) {
    SCOPED_TRACE(row.name);
    const SearchResult result = search(row.misfit, row.reference, row.occam, row.lower, row.upper);
    expectDampings(result.tried, row.tried);
    EXPECT_NEAR(result.chosen, row.chosen, kDampingTolerance * row.chosen);
    EXPECT_NEAR(result.kept, row.kept, kDampingTolerance * row.kept);
  }
}

TEST(DampSearch, TriesAtMostSevenDampingsAndChoosesByTheRules) {
  const auto linear = [](double lambda) { return static_cast<float>(1.0 + lambda / 1000.0); };
  runRows({
      {"the misfit grows with the damping: two quick tries", table({{1, 1.0f}, {10, 2.0f}, {100, 3.0f}, {1000, 4.0f}}),
       3.0f, false, {1, 10}, 1, 1},
      {"the most damping is best and the misfits are flat", table({{1, 5.0f}, {10, 4.0f}, {100, 3.0f}, {1000, 2.9f}}),
       10.0f, false, {1, 10, 100, 1000}, 1000, 1000},
      {"ridge: the least damping is best and the misfits are flat", linear, 0.5f, false, {1, 10, 100, 1000}, 1, 0},
      {"Occam: the least damping is best, lowered tenfold until the passes are spent", linear, 0.5f, true,
       {1, 10, 100, 1000, 0.1, 0.01, 0.001}, 0.001, 0},
      // Minimum at 10^1.8: the bracket halves the gaps below 100 (in decades) twice.
      {"a minimum between the trials: the bracket refines and stops where flat",
       [](double lambda) {
         const double x = std::log10(lambda) - 1.8;
         return static_cast<float>(x * x + 1.0);
       },
       100.0f, false, {1, 10, 100, 1000, 31.623, 56.234}, 56.234, 56.234},
  });
}

// Occam's damping weighs the roughness, not the step: at one damping the steps settle on the model
// that balances misfit and roughness, so trials a decade apart around it come out flat although a
// damping between them fits better. The search does not stop there; and when the quick tries find
// the least damping best, a tenth of it is tried, and when that is worse the damping halfway between
// in decades (the damping falls as the fit gains).
TEST(DampSearch, OccamsSearchNeverStopsOnFlatMisfits) {
  // Minimum at 10^1.6. Ridge: after pass 2 (31.623 best, 10 and 100 within a factor 2) the misfits
  // are flat: done. Occam: the gap below 31.623 is refined (17.783), then the one above 17.783
  // (23.714): the four passes are spent.
  const auto valley = [](double lambda) {
    const double x = std::log10(lambda) - 1.6;
    return static_cast<float>(x * x + 1.0);
  };
  runRows({
      {"ridge: flat misfits end the search", valley, 100.0f, false, {1, 10, 100, 1000, 31.623}, 31.623, 31.623},
      {"Occam: the bracket refines until its passes are spent", valley, 100.0f, true,
       {1, 10, 100, 1000, 31.623, 17.783, 23.714}, 31.623, 31.623},
      {"Occam: the quick tries find the least damping best, a tenth of it is better",
       table({{1, 1.0f}, {10, 2.0f}, {0.1, 0.5f}}), 3.0f, true, {1, 10, 0.1}, 0.1, 0.1},
      {"Occam: the quick tries find the least damping best, a tenth of it is worse, halfway is better",
       table({{1, 1.0f}, {10, 2.0f}, {0.1, 1.5f}, {0.31623, 0.8f}}), 3.0f, true, {1, 10, 0.1, 0.31623}, 0.31623,
       0.31623},
      {"Occam: the quick tries find the least damping best, less is worse",
       table({{1, 1.0f}, {10, 2.0f}, {0.1, 1.5f}, {0.31623, 1.2f}}), 3.0f, true, {1, 10, 0.1, 0.31623}, 1, 1},
  });
}

// The most damping tried is the best and its neighbours are not within a factor 2 of it, or they
// are but the reference is better still: the bracket moves to ten times more damping.
TEST(DampSearch, MovesDownToMoreDampingWhileTheMostDampingIsBest) {
  runRows({
      // Pass 1: 1000 is best (2; 100 gives 4, twice as much): not flat, 10000 next. Pass 2: 10000
      // is best (1.5), but 100's 4 is more than twice it: 100000 next. Pass 3: 100000 is best
      // (1.4) with 10000 and 1000 within a factor 2 and the reference 10 worse: done.
      {"until the misfits are flat", table({{1, 8}, {10, 6}, {100, 4}, {1000, 2}, {1e4, 1.5f}, {1e5, 1.4f}}), 10.0f,
       false, {1, 10, 100, 1000, 1e4, 1e5}, 1e5, 1e5},
      // Flat at every pass, but the reference 2.5 stays better than the best trial: the bracket keeps
      // moving until the four passes are spent, and the model before the iteration stays.
      {"while the reference is better, until the passes are spent",
       table({{1, 3.5f}, {10, 3.2f}, {100, 3.1f}, {1000, 3.0f}, {1e4, 2.9f}, {1e5, 2.8f}, {1e6, 2.7f}}), 2.5f, false,
       {1, 10, 100, 1000, 1e4, 1e5, 1e6}, 1e6, 0},
  });
}

// A middle slot is best and its neighbours are not within a factor 2: a new damping goes between
// the best and one neighbour, the geometric mean of the two, and the slot beyond the other
// neighbour is dropped.
TEST(DampSearch, RefinesTheBracketAroundABestMiddleSlot) {
  runRows({
      // Pass 1: slots 1000, 100, 10, 1 with misfits 5, 1, 3, 4: 100 (slot 2) is best, 10 gives three
      // times its misfit. The gaps above and below are equal (a decade each), so the gap below is
      // refined: sqrt(100 * 10) = 31.623 joins, 1 goes. Pass 2: 1000, 100, 31.623, 10; 100 stays best
      // (31.623 gives 1.5, but 1000 gives 5): the gap below is now the narrower one (0.9 * 0.1 is not
      // above 0.316), so it is refined again: sqrt(100 * 31.623) = 56.234, 10 goes. Pass 3 likewise:
      // sqrt(100 * 56.234) = 74.989. Pass 4 ends the search at 100.
      {"the best in slot 2: the gap below it, three times",
       table({{1, 4}, {10, 3}, {100, 1}, {1000, 5}, {31.623, 1.5f}, {56.234, 1.2f}, {74.989, 1.1f}}), 10.0f, false,
       {1, 10, 100, 1000, 31.623, 56.234, 74.989}, 100, 100},
      // Bounds 1 and 8 (factor 0.5): slots 8, 4, 2, 1 with misfits 4, 3, 2.5, 1. Pass 1: 1 (slot 4) is
      // best; Occam lowers it tenfold: 4, 2, 1, 0.1. Pass 2: 0.1 gives 1.2, so 1 (slot 3) is best and
      // 2's 2.5 is more than twice its misfit. The gap above (a factor 0.5) is less than 0.9 times
      // as wide as the one below (a factor 0.1), so the gap above is refined: sqrt(1 * 2) = 1.4142
      // joins as slot 3, 0.1 goes. Pass 3: 4, 2, 1.4142, 1 with 1.4142 best (0.9) and 2 (2.5) more
      // than twice it; the gaps above (0.707) and below (0.707) are equal, so the gap below is
      // refined: sqrt(1.4142 * 1) = 1.1892 joins as slot 3, 4 goes. Pass 4: 2, 1.4142, 1.1892, 1
      // with 1.4142 (slot 2) best. The reference 1 is matched by the trial at 1 and beaten at 1.4142.
      {"Occam, the best in slot 3: the gap above it, then the gap below it",
       table({{8, 4}, {4, 3}, {2, 2.5f}, {1, 1}, {0.1, 1.2f}, {1.4142, 0.9f}, {1.1892, 0.95f}}), 1.0f, true,
       {1, 2, 4, 8, 0.1, 1.4142, 1.1892}, 1.4142, 1.4142, 1.0f, 8.0f},
  });
}

// A trial whose misfit is NaN (a response the solver could not measure) counts as the worst
// misfit in every comparison of the search; a NaN reference is beaten by every number.
TEST(DampSearch, ANaNMisfitIsNeverTheBest) {
  runRows({
      // Pass 1: slots 1000, 100, 10, 1 with 3, 2, 2.5, NaN: 100 is best and its neighbours are within a
      // factor 2. (Taking NaN for the best would have chosen 1.)
      {"NaN at the least damping", table({{1, kNaN}, {10, 2.5f}, {100, 2}, {1000, 3}}), 10.0f, false,
       {1, 10, 100, 1000}, 100, 100},
      // The second quick try's NaN is worse than the first try's 2: the misfit grows with the damping.
      {"NaN at the second quick try", table({{1, 2}, {10, kNaN}, {100, 1}, {1000, 1}}), 10.0f, false, {1, 10}, 1, 1},
      // The reference is NaN: the first try's 1 beats it and the second's 2 is worse than 1.
      {"a NaN reference", table({{1, 1}, {10, 2}, {100, 3}, {1000, 4}}), kNaN, false, {1, 10}, 1, 1},
  });
}

TEST(DampSearch, EqualOrInvertedBoundsTryNothingAndChooseTheUpperBound) {
  const auto anything = [](double) { return 1.0f; };
  SearchResult result = search(anything, 2.0f, false, 0.0f, 0.0f);
  EXPECT_TRUE(result.tried.empty());
  EXPECT_EQ(result.chosen, 0.0f);
  result = search(anything, 2.0f, false, 5.0f, -3.0f);
  EXPECT_TRUE(result.tried.empty());
  EXPECT_EQ(result.chosen, 3.0f) << "bounds are taken by magnitude";
}

TEST(DampSearch, ReturnsAtOnceAfterATrialThatSawCancel) {
  const auto anything = [](double) { return 1.0f; };
  const SearchResult result = search(anything, 2.0f, false, kTrace / 1000.0f, kTrace, /*cancel=*/true);
  EXPECT_EQ(result.tried.size(), 1u);
  EXPECT_EQ(result.kept, 0.0) << "a cancelled trial is not kept";
  // The first trial's progress is shown before the search looks at the poll's answer.
  EXPECT_EQ(result.calls, (std::vector<std::string>{"stop?", "quickTrialDone 1"}));
}

TEST(DampSearch, PollsAfterEveryTrialAndTellsTheFirstThree) {
  const auto flat = [](double) { return 1.0f; };
  const SearchResult result = search(flat, 0.5f, false);
  const std::vector<std::string> expected = {"stop?", "quickTrialDone 1", "stop?", "quickTrialDone 2",
                                             "stop?", "quickTrialDone 3", "stop?"};
  EXPECT_EQ(result.calls, expected);
}

}  // namespace
}  // namespace orva
