#include "inversion/invert_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::kToyExponents;
using testing_support::PowerLawSolver;
using testing_support::RecordingObserver;
using testing_support::toyRecord;

// How close a converged toy comes to its truth.
constexpr double kRecoveryTolerance = 0.02;  // relative
// The toy's derivatives by log10 of its parameters are its exponents, so its normal matrix is
// EᵀE of the exponent table: trace 7.25 + 4.25.
constexpr double kToyTrace = 11.5;
// Finite differences of single-precision responses give the trace to about 1e-5.
constexpr double kTraceTolerance = 1e-4;  // relative

class InvertLoopTest : public ::testing::Test {
 protected:
  InversionSummary run(SoundingRecord& record, PowerLawSolver& solver, const InversionTriple& triple) {
    return InvertLoop(record, solver, observer.context, triple, reuse, work, observer);
  }

  IterationWorkspace work;
  RecordingObserver observer;
  int reuse = 0;
};

TEST_F(InvertLoopTest, ALogLinearToyConvergesFromTwoDecadesAwayWithoutTheMisfitEverRising) {
  SoundingRecord record = toyRecord({1.0f, 1000.0f});
  PowerLawSolver solver{kToyExponents};
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_LT(record.MisfitPercent, 1.0f);
  EXPECT_NEAR(record.PAR(1), 100.0, kRecoveryTolerance * 100.0);
  EXPECT_NEAR(record.PAR(2), 10.0, kRecoveryTolerance * 10.0);
  const int iterations = testing_support::expectMisfitNeverRose(observer.fitsShown);
  EXPECT_GE(iterations, 2);
  EXPECT_LE(iterations, 9);
  EXPECT_EQ(summary.iterations, iterations);
  EXPECT_TRUE(summary.stop == InversionStop::TargetReached || summary.stop == InversionStop::StoppedImproving);
  EXPECT_EQ(summary.misfit, record.Misfit);
  EXPECT_EQ(summary.misfitPercent, record.MisfitPercent);
  EXPECT_EQ(summary.forwardRuns, solver.runs);
  EXPECT_GT(summary.damping, 0.0f);
  EXPECT_EQ(summary.status, 0);
  EXPECT_FALSE(summary.interrupted);
}

// The observer learns which iteration is the run's last, whether the fit settles or the iterations
// run out (the shell's window then leaves that one to its redraw after the run).
TEST_F(InvertLoopTest, OnlyTheRunsLastIterationIsShownAsTheLast) {
  struct Row {
    const char* name;
    InversionTriple triple;
    InversionStop stop;
  };
  const Row rows[] = {{"the fit settles", {0.98f, 1.0f, 9}, InversionStop::TargetReached},
                      {"the iterations run out", {0.98f, 0.0f, 2}, InversionStop::IterationsSpent}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    observer.calls.clear();
    SoundingRecord record = toyRecord({1.0f, 1000.0f});
    PowerLawSolver solver{kToyExponents};
    const InversionSummary summary = run(record, solver, row.triple);
    ASSERT_EQ(summary.stop, row.stop);
    ASSERT_GE(summary.iterations, 2);
    EXPECT_EQ(observer.count("iterationDone"), summary.iterations - 1);
    EXPECT_EQ(observer.count("iterationDone, last"), 1);
    const auto last = std::find(observer.calls.begin(), observer.calls.end(), "iterationDone, last");
    EXPECT_EQ(std::find(last, observer.calls.end(), "iterationDone"), observer.calls.end()) << "none after the last";
  }
}

TEST_F(InvertLoopTest, AnOccamFitOfThreeLayersNeverRaisesTheMisfitAndEndsBelowTheTarget) {
  // Three resistivities and two thicknesses seen through eight log-linear data.
  const std::vector<std::vector<double>> exponents = {{1, 0, 0, 0, 0},   {0.7, 0.3, 0, 0.1, 0}, {0.3, 0.6, 0.1, 0, 0.1},
                                                      {0, 0.6, 0.4, 0, 0.2}, {0, 0.2, 0.8, 0, 0},   {0, 0, 1, 0, 0},
                                                      {0, 0, 0, 1, 0},       {0, 0, 0, 0, 1}};
  SoundingRecord record = makeToyRecord(3, 1, {30.0f, 30.0f, 30.0f, 10.0f, 10.0f}, 8, 1);
  testing_support::setDataFromModel(record, PowerLawSolver{exponents}, {100.0f, 50.0f, 20.0f, 5.0f, 20.0f});
  record.OccamSwitch = kTrue;
  PowerLawSolver solver{exponents};
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_GE(testing_support::expectMisfitNeverRose(observer.fitsShown), 1);
  EXPECT_LT(record.MisfitPercent, 1.0f);
  EXPECT_EQ(summary.stop, InversionStop::TargetReached);
}

TEST_F(InvertLoopTest, OneIterationTellsTheObserverEveryStepInOrder) {
  SoundingRecord record = toyRecord({1.0f, 1000.0f});
  PowerLawSolver solver{kToyExponents};
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 1});
  // From two decades away less damping always fits better, so the search stops after its first two
  // trials with the least damping, a thousandth of the trace.
  const std::vector<std::string> expected = {
      "runStarted", "entryModelComputed", "iterationsStarting",
      "stop?",                                                        // after the step's base run
      "stop?", "derivativeRunDone 1/2", "stop?", "derivativeRunDone 2/2", "derivativesDone",
      "searchStarted", "stop?", "quickTrialDone 1", "stop?", "quickTrialDone 2",
      "stop?",                                                        // after the search
      "stop?",                                                        // after the resolution matrix
      "stepEnded",
      "stop?", "iterationDone, last",                                 // the loop's poll, then the model shown
      "stop?", "runEnding"};                                          // the last poll
  EXPECT_EQ(observer.calls, expected);
  EXPECT_EQ(summary.stop, InversionStop::IterationsSpent);
  EXPECT_EQ(summary.iterations, 1);
  EXPECT_NEAR(summary.damping, kToyTrace / 1000.0, kTraceTolerance * kToyTrace / 1000.0);
  // The first run, the step's base run (a repeat), two perturbed runs, two trials, the best
  // model's run (the first trial's parameters again) and the final run (a repeat of that).
  EXPECT_EQ(summary.forwardRuns, 6);
  EXPECT_EQ(summary.reusedRuns, 2);
  EXPECT_EQ(solver.runs, 6);
}

TEST_F(InvertLoopTest, NoIterationsMeansOneComputedRunTheFitShownAndTheModelUnchanged) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 0});
  const std::vector<std::string> expected = {"runStarted", "entryModelComputed", "iterationsStarting", "stop?",
                                             "runEnding"};
  EXPECT_EQ(observer.calls, expected);
  EXPECT_EQ(solver.runs, 1) << "the final run repeats the first";
  EXPECT_EQ(summary.forwardRuns, 1);
  EXPECT_EQ(summary.reusedRuns, 1);
  EXPECT_EQ(summary.stop, InversionStop::IterationsSpent);
  EXPECT_EQ(summary.iterations, 0);
  EXPECT_EQ(summary.damping, 0.0f);
  EXPECT_EQ(record.PAR(1), 30.0f);
  EXPECT_EQ(record.PAR(2), 3.0f);
  SoundingRecord fresh = record;
  PowerLawSolver{kToyExponents}(fresh);
  EXPECT_EQ(std::memcmp(fresh.SVOLT.values().data(), record.SVOLT.values().data(),
                        sizeof(float) * static_cast<std::size_t>(record.SVOLT.size())),
            0);
  EXPECT_EQ(summary.misfit, fresh.Misfit);
}

TEST_F(InvertLoopTest, AFitAlreadyBelowTheTargetStillGetsExactlyOneIteration) {
  SoundingRecord record = toyRecord({100.1f, 10.0f});
  PowerLawSolver solver{kToyExponents};
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 5.0f, 9});
  EXPECT_EQ(observer.iterationsShown(), 1);
  EXPECT_EQ(summary.iterations, 1);
  EXPECT_EQ(summary.stop, InversionStop::TargetReached);
}

TEST_F(InvertLoopTest, AnIterationThatFindsNoBetterModelStopsTheLoop) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  // Every model but the starting one is worse.
  solver.afterRun = [](SoundingRecord& r, int) {
    if (r.PAR(1) != 30.0f || r.PAR(2) != 3.0f) r.SVOLT(1, 1) *= 1e3f;
  };
  solver(record);
  const float misfit = record.Misfit;
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_EQ(observer.iterationsShown(), 1);
  EXPECT_EQ(summary.stop, InversionStop::StoppedImproving);
  EXPECT_EQ(record.Misfit, misfit);
  EXPECT_EQ(summary.misfit, misfit);
  EXPECT_EQ(record.PAR(1), 30.0f);
}

TEST_F(InvertLoopTest, CancelStopsTheRunAfterTheIterationAndReportsIt) {
  SoundingRecord record = toyRecord({1.0f, 1000.0f});
  PowerLawSolver solver{kToyExponents};
  solver.afterRun = [this](SoundingRecord&, int run) {
    if (run == 2) observer.requestStop();  // the first perturbed run (the base run repeats run 1)
  };
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_TRUE(summary.interrupted);
  EXPECT_EQ(summary.stop, InversionStop::Interrupted);
  EXPECT_EQ(summary.iterations, 0);
  EXPECT_EQ(record.PAR(1), 1.0f) << "the cancelled iteration left the model";
  EXPECT_EQ(observer.iterationsShown(), 0);
  EXPECT_EQ(observer.count("stepEnded cancelled"), 1);
  EXPECT_EQ(solver.runs, 2 + 1) << "the final run computes the response of the model kept";
}

TEST_F(InvertLoopTest, WorkStorageThatCannotBeHadStopsTheRunWithAStatus) {
  const int nl = 25000;
  std::vector<float> par(static_cast<std::size_t>(2 * nl - 1), 10.0f);
  SoundingRecord record = makeToyRecord(nl, 1, par, 1, 1);
  PowerLawSolver solver{{{1.0}}};
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_NE(summary.status, 0);
  EXPECT_EQ(summary.stop, InversionStop::StorageFailed);
  EXPECT_EQ(summary.iterations, 0);
  EXPECT_EQ(solver.runs, 1) << "the failed iteration's base run and the final run repeat the first";
  EXPECT_EQ(summary.reusedRuns, 2);
  EXPECT_EQ(observer.iterationsShown(), 0);
}

TEST_F(InvertLoopTest, ARecordWithoutLayersOrAnUncomputableModelIsLeftAlone) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.NumLayers = 0;
  PowerLawSolver solver{kToyExponents};
  InversionSummary summary = run(record, solver, InversionTriple{});
  EXPECT_EQ(solver.runs, 0);
  EXPECT_TRUE(observer.calls.empty());
  EXPECT_EQ(summary.stop, InversionStop::NothingToFit);

  record.NumLayers = 1;
  int runs = 0;
  auto invalid = [&](SoundingRecord& r, const SolverContext&) {
    ++runs;
    r.ResponseValid = kFalse;
  };
  summary = InvertLoop(record, invalid, observer.context, InversionTriple{}, reuse, work, observer);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(observer.calls, std::vector<std::string>{"runStarted"});
  EXPECT_EQ(summary.stop, InversionStop::ModelNotComputed);
  EXPECT_EQ(summary.forwardRuns, 1);
}

TEST_F(InvertLoopTest, NoTwoComputedRunsInARowHaveTheSameParameters) {
  SoundingRecord record = toyRecord({1.0f, 1000.0f});
  PowerLawSolver solver{kToyExponents};
  std::vector<std::vector<float>> computed;
  solver.afterRun = [&computed](SoundingRecord& r, int) {
    computed.emplace_back(r.PAR.values().begin(), r.PAR.values().end());
  };
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  ASSERT_EQ(static_cast<int>(computed.size()), summary.forwardRuns);
  for (std::size_t i = 1; i < computed.size(); ++i) EXPECT_NE(computed[i], computed[i - 1]) << "run " << i + 1;
  // Each iteration's base run repeats the run before it (the first run, or the last run of the
  // iteration before), and so does the final run.
  EXPECT_GE(summary.reusedRuns, summary.iterations + 1);
  SoundingRecord fresh = record;
  PowerLawSolver{kToyExponents}(fresh);
  EXPECT_EQ(fresh.Misfit, record.Misfit) << "the reused final response is the model's own";
}

}  // namespace
}  // namespace orva
