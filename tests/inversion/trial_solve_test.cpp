/*
 * Checks one damped trial of the inversion against a solver that computes nothing. trialsFor puts
 * a normal matrix N and a gradient g into a workspace and prepares it with the misfit to beat.
 * TrySolve then steps the record's parameters, runs the scripted solver on them and returns its
 * misfit. The solver notes the parameters it was shown, so a test can compare the step taken, the
 * best model kept in the workspace and the model given back to the record. The best carries over
 * from trial to trial within one workspace.
 */
#include "inversion/trial_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::RecordingObserver;

// 10^u of a single-precision step applied to a single-precision value.
constexpr double kStepTolerance = 1e-6;  // relative

// A solver that remembers the parameters it was run with and reports scripted misfits in turn.
struct ScriptedSolver {
  explicit ScriptedSolver(std::vector<float> script) : misfits(std::move(script)) {}

  std::vector<float> misfits;
  std::vector<std::vector<float>> seen;
  RecordingObserver* cancelOnRun = nullptr;  // the user who presses Cancel during every run

  void operator()(SoundingRecord& r, const SolverContext& /*context*/) {
    seen.emplace_back(r.PAR.values().begin(), r.PAR.values().end());
    // Runs take the script's values in order, and runs past its end repeat the last one: with two
    // values, run 3 reads index min(3, 2) - 1 = 1. The script must hold at least one value.
    r.Misfit = misfits[std::min(seen.size(), misfits.size()) - 1];
    r.ResponseValid = kTrue;
    if (cancelOnRun != nullptr) cancelOnRun->requestStop();
  }
};

// A workspace holding the normal equations N (row by row) and g, ready for trials.
IterationWorkspace trialsFor(const SoundingRecord& record, const std::vector<float>& normal,
                             const std::vector<float>& gradient, float referenceMisfit) {
  IterationWorkspace work;
  EXPECT_TRUE(sizeIterationWorkspace(work, 1, record.NumParams, false));
  work.normalMatrix = normal;
  work.gradient = gradient;
  prepareTrials(record, referenceMisfit, work);
  return work;
}

// Compares bits, not values, so 0 and -0 differ and a NaN matches its own copy. Comparing the
// sizes first keeps memcmp inside both arrays.
bool sameBits(const std::vector<float>& a, const RecordArray<float>& b) {
  return a.size() == static_cast<std::size_t>(b.size()) && std::memcmp(a.data(), b.values().data(), a.size() * sizeof(float)) == 0;
}

TEST(TrySolve, AppliesTheClampedStepAndGivesTheModelBackExactly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    std::string name;
    int nl;
    std::vector<float> par;
    std::vector<float> normal;
    std::vector<float> gradient;
    float lower = 0.0f;  // soft limit of parameter 1 when lower < upper
    float upper = 0.0f;
    std::vector<double> trial;  // the parameters the solver sees
  };
  // With N the identity and no damping, the step in decades is g itself: 0.5 turns 7 into 7 ·
  // 10^0.5 = 22.1. A step of 10 counts as 3 and gives 7000; the thickness 5 rises to 5 · 10^0.3 =
  // 9.98 only. A step of 2 would take 10 to 1000, but the soft limit stops it at 20.
  const Row rows[] = {
      {"half a decade", 1, {7.0f}, {1}, {0.5f}, 0, 0, {7.0 * std::sqrt(10.0)}},
      {"ten decades are cut to three", 1, {7.0f}, {1}, {10.0f}, 0, 0, {7000.0}},
      {"minus ten decades to minus three", 1, {7.0f}, {1}, {-10.0f}, 0, 0, {0.007}},
      {"a NaN step goes three decades up", 1, {7.0f}, {1}, {nan}, 0, 0, {7000.0}},
      {"a thickness step is cut to 0.3 decades", 2, {10.0f, 100.0f, 5.0f}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
       {0.0f, 0.0f, 1.0f}, 0, 0, {10.0, 100.0, 5.0 * std::pow(10.0, 0.3)}},
      {"a soft limit holds the step up", 1, {10.0f}, {1}, {2.0f}, 5.0f, 20.0f, {20.0}},
      {"a soft limit holds the step down", 1, {10.0f}, {1}, {-2.0f}, 5.0f, 20.0f, {5.0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A single layer takes all the parameters as its properties. The two-layer row has one
    // property per layer, which makes its third parameter the thickness.
    const int ppl = row.nl == 1 ? static_cast<int>(row.par.size()) : 1;
    SoundingRecord record = makeToyRecord(row.nl, ppl, row.par, 1, 1);
    if (row.lower < row.upper) {
      record.LMTP(1) = kTrue;
      record.PARD(1) = row.lower;
      record.PARU(1) = row.upper;
    }
    IterationWorkspace work = trialsFor(record, row.normal, row.gradient, 10.0f);
    ScriptedSolver solver{{1.0f}};
    RecordingObserver observer;
    float damping = 0.0f;
    EXPECT_EQ(TrySolve(damping, record, solver, observer.context, work, observer), 1.0f);
    ASSERT_EQ(solver.seen.size(), 1u);
    for (std::size_t j = 0; j < row.trial.size(); ++j) {
      EXPECT_NEAR(solver.seen[0][j], row.trial[j], kStepTolerance * row.trial[j]) << j;
    }
    EXPECT_TRUE(sameBits(row.par, record.PAR)) << "the model is given back bit for bit";
    EXPECT_EQ(work.bestParameters, solver.seen[0]) << "better than the reference: kept as the best";
  }
}

TEST(TrySolve, KeepsOnlyTrialsNotWorseThanTheBestSoFarAndTheLaterOfTwoEqualOnes) {
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
  IterationWorkspace work = trialsFor(record, {1}, {1.0f}, 2.0f);
  // The dampings 0, 1, 3 and 9 give steps of 1/(1 + damping), that is 1, 0.5, 0.25 and 0.1
  // decades, so each trial shows the solver another model. Misfit 3 loses to the reference 2, 1.5
  // is kept, the second 1.5 replaces it and 1.6 loses.
  ScriptedSolver solver{{3.0f, 1.5f, 1.5f, 1.6f}};
  RecordingObserver observer;
  const float dampings[] = {0.0f, 1.0f, 3.0f, 9.0f};
  for (float damping : dampings) TrySolve(damping, record, solver, observer.context, work, observer);
  EXPECT_EQ(work.bestMisfit, 1.5f);
  EXPECT_EQ(work.bestParameters, solver.seen[2]) << "the tie goes to the later trial";
  EXPECT_NE(solver.seen[1], solver.seen[2]);
  EXPECT_EQ(record.PAR(1), 10.0f);
}

TEST(TrySolve, AWorseTrialLeavesTheBestAtTheModelBeforeTheIteration) {
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
  IterationWorkspace work = trialsFor(record, {1}, {1.0f}, 2.0f);
  ScriptedSolver solver{{2.5f}};
  RecordingObserver observer;
  float damping = 1.0f;
  TrySolve(damping, record, solver, observer.context, work, observer);
  EXPECT_EQ(work.bestMisfit, 2.0f);
  EXPECT_EQ(work.bestParameters, std::vector<float>{10.0f});
}

TEST(TrySolve, CancelGivesTheModelBackAndKeepsNothing) {
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
  IterationWorkspace work = trialsFor(record, {1}, {1.0f}, 2.0f);
  // A misfit of 1 would beat the reference 2, so it is the stop requested during the run that must
  // keep this trial from becoming the best.
  ScriptedSolver solver{{1.0f}};
  RecordingObserver observer;
  solver.cancelOnRun = &observer;
  float damping = 1.0f;
  TrySolve(damping, record, solver, observer.context, work, observer);
  EXPECT_TRUE(work.cancelled);
  EXPECT_EQ(record.PAR(1), 10.0f);
  EXPECT_EQ(work.bestMisfit, 2.0f);
}

TEST(TrySolve, ANaNMisfitIsNeverKeptAndANaNReferenceIsBeatenByAnyNumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    std::string name;
    float reference;
    float misfit;
    bool kept;
  };
  // An ordered comparison with a NaN is false. A plain misfit <= best would turn down the number
  // in the third row, and !(misfit > best) would keep the NaN in the first, so neither form alone
  // satisfies all three rows.
  const Row rows[] = {
      {"a NaN trial against a number", 2.0f, nan, false},
      {"a NaN trial against a NaN reference", nan, nan, false},
      {"a number against a NaN reference", nan, 3.0f, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
    IterationWorkspace work = trialsFor(record, {1}, {1.0f}, row.reference);
    ScriptedSolver solver{{row.misfit}};
    RecordingObserver observer;
    float damping = 1.0f;
    TrySolve(damping, record, solver, observer.context, work, observer);
    EXPECT_EQ(work.bestParameters, row.kept ? solver.seen[0] : std::vector<float>{10.0f});
  }
}

TEST(TrySolve, AFixedParameterKeepsItsValueEvenWhenOccamPullsIt) {
  SoundingRecord record = makeToyRecord(2, 1, {10.0f, 1000.0f, 5.0f}, 1, 1);
  // With g = 0 the damped step alone would move nothing, so the rise of parameter 1 comes from the
  // Occam term. The fixed value is compared exactly because even a small solved step must not
  // reach it.
  record.OccamSwitch = kTrue;
  record.LFIX(2) = kTrue;
  // The fixed resistivity has strong data (N(2, 2) = 100), so the solved step moves it a little.
  IterationWorkspace work = trialsFor(record, {1, 0, 0, 0, 100, 0, 0, 0, 1}, {0.0f, 0.0f, 0.0f}, 2.0f);
  ScriptedSolver solver{{1.0f}};
  RecordingObserver observer;
  float damping = 1.0f;
  TrySolve(damping, record, solver, observer.context, work, observer);
  EXPECT_GT(solver.seen[0][0], 10.0f) << "the free resistivity is pulled towards its neighbour";
  EXPECT_EQ(solver.seen[0][1], 1000.0f);
}

TEST(TrySolve, MakesTheDampingNonNegative) {
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
  IterationWorkspace work = trialsFor(record, {1}, {1.0f}, 2.0f);
  ScriptedSolver solver{{1.0f}};
  RecordingObserver observer;
  // TrySolve writes through its damping argument, here turning -1 into 1. Used as it stands, -1
  // would make N + damping zero; with 1 the step is half a decade and 10 becomes 31.6.
  float damping = -1.0f;
  TrySolve(damping, record, solver, observer.context, work, observer);
  EXPECT_EQ(damping, 1.0f);
  EXPECT_NEAR(solver.seen[0][0], 10.0 * std::pow(10.0, 0.5), kStepTolerance * 40) << "step g/(N + 1)";
}

}  // namespace
}  // namespace orva
