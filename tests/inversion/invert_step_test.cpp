#include "inversion/invert_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "data/record_array.h"
#include "inversion/iteration_workspace.h"
#include "inversion/partial_derivatives.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::kToyExponents;
using testing_support::kToyTruth;
using testing_support::PowerLawSolver;
using testing_support::sameBits;
using testing_support::RecordingObserver;
using testing_support::toyRecord;


class InvertStepTest : public ::testing::Test {
 protected:
  template <class Solver>
  InversionStepResult step(SoundingRecord& record, Solver& solver) {
    return InvertStep(record, solver, observer.context, reuse, work, observer);
  }

  IterationWorkspace work;
  RecordingObserver observer;
  int reuse = 0;
};

TEST_F(InvertStepTest, OneIterationImprovesTheFitAndLeavesTheResolutionMatrix) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.InStep = kTrue;
  record.EquivalencePresent = kTrue;
  PowerLawSolver solver{kToyExponents};
  solver(record);
  const float before = record.Misfit;
  const InversionStepResult result = step(record, solver);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.cancelled);
  EXPECT_GT(result.damping, 0.0f);
  EXPECT_LT(record.Misfit, 0.5f * before);
  EXPECT_TRUE(isTrue(record.ResolutionPresent));
  ASSERT_EQ(record.RESOLV.size(), 3);
  for (int k = 1; k <= 3; k += 2) {
    EXPECT_GT(record.RESOLV(k), 0.0f);
    EXPECT_LE(record.RESOLV(k), 1.0f);
  }
  EXPECT_FALSE(isTrue(record.InStep));
  EXPECT_FALSE(isTrue(record.EquivalencePresent));
  EXPECT_TRUE(isTrue(record.ResponseValid)) << "the last run belongs to the new model";
  SoundingRecord check = record;
  solver(check);
  EXPECT_EQ(check.Misfit, record.Misfit);
}

TEST_F(InvertStepTest, CancelAtAnyPollBeforeTheNewModelLeavesTheModelBitIdentical) {
  SoundingRecord entry = toyRecord({30.0f, 3.0f});
  entry.LMTP(1) = kTrue;  // soft limits that exclude the value: the iteration switches them off
  entry.PARD(1) = 40.0f;
  entry.PARU(1) = 50.0f;
  PowerLawSolver counting{kToyExponents};
  counting(entry);
  {
    SoundingRecord record = entry;
    step(record, counting);
  }
  const int runs = counting.runs - 1;  // the runs of one uncancelled iteration
  ASSERT_GE(runs, 5);
  for (int cancelAfter = 1; cancelAfter < runs; ++cancelAfter) {
    SCOPED_TRACE("Cancel after run " + std::to_string(cancelAfter));
    SoundingRecord record = entry;
    PowerLawSolver solver{kToyExponents};
    RecordingObserver user;
    solver.afterRun = [cancelAfter, &user](SoundingRecord&, int run) {
      if (run == cancelAfter) user.requestStop();
    };
    const InversionStepResult result = InvertStep(record, solver, user.context, reuse, work, user);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(sameBits(record.PAR, entry.PAR));
    EXPECT_TRUE(sameBits(record.PARU, entry.PARU));
    EXPECT_TRUE(sameBits(record.PARD, entry.PARD));
    EXPECT_TRUE(sameBits(record.LMTP, entry.LMTP));
    EXPECT_TRUE(sameBits(record.SVOLT, entry.SVOLT)) << "the entry model's response is given back";
    EXPECT_EQ(record.Misfit, entry.Misfit);
    EXPECT_FALSE(isTrue(record.ResolutionPresent));
  }
}

TEST_F(InvertStepTest, CancelAfterAnUncomputableTrialStillLeavesTheEntryModelComputed) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver valid{kToyExponents};
  valid(record);
  const float misfit = record.Misfit;
  int runs = 0;
  auto invalidAfterTheBaseRun = [&](SoundingRecord& r, const SolverContext&) {
    valid(r);
    if (++runs < 2) return;
    r.ResponseValid = kFalse;
    r.Misfit = 1e10f;
    observer.requestStop();
  };
  step(record, invalidAfterTheBaseRun);
  EXPECT_TRUE(isTrue(record.ResponseValid));
  EXPECT_EQ(record.Misfit, misfit);
  EXPECT_EQ(record.PAR(1), 30.0f);
}

TEST_F(InvertStepTest, WithEveryParameterFixedItSaysSoAndChangesNothing) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.LFIX(1) = kTrue;
  record.LFIX(2) = kTrue;
  PowerLawSolver solver{kToyExponents};
  step(record, solver);
  EXPECT_EQ(observer.count("message: No parameters available for inversion"), 1);
  EXPECT_EQ(record.PAR(1), 30.0f);
  EXPECT_EQ(record.PAR(2), 3.0f);
  EXPECT_TRUE(isTrue(record.ResolutionPresent));
  for (float r : record.RESOLV.values()) EXPECT_EQ(r, 0.0f);
  EXPECT_EQ(solver.runs, 1) << "no trial on an empty system: the final run repeats the base run";
}

TEST_F(InvertStepTest, WithoutErrorBarsWeightingGoesOffAndTheStepIsStillTaken) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.WeightMisfit = kTrue;
  record.WeightedMisfit = 0.0f;  // a stale word: no error bar ever set it
  PowerLawSolver solver{kToyExponents};
  solver(record);
  const float before = record.Misfit;
  step(record, solver);
  EXPECT_FALSE(isTrue(record.WeightMisfit));
  EXPECT_LT(record.Misfit, 0.5f * before);
}

TEST_F(InvertStepTest, WorkStorageThatCannotBeHadLeavesTheModelAndSaysSo) {
  // 25 000 layers: the resolution system would need 2·np² = 5e9 reals, beyond any array's limit.
  const int nl = 25000;
  std::vector<float> par(static_cast<std::size_t>(2 * nl - 1), 10.0f);
  SoundingRecord record = makeToyRecord(nl, 1, par, 1, 1);
  PowerLawSolver solver{{{1.0}}};
  EXPECT_NE(step(record, solver).status, 0);
  EXPECT_EQ(solver.runs, 1);
  EXPECT_EQ(record.PAR(1), 10.0f);
  EXPECT_FALSE(isTrue(record.ResolutionPresent));
}

TEST_F(InvertStepTest, IdenticalDerivativeColumnsNeverMakeTheModelWorse) {
  // Only the product P1·P2 is seen by the data: the normal matrix is singular.
  const std::vector<std::vector<double>> product = {{1, 1}, {2, 2}, {0.5, 0.5}};
  SoundingRecord record = makeToyRecord(1, 2, {30.0f, 3.0f}, 3, 1);
  testing_support::setDataFromModel(record, PowerLawSolver{product}, kToyTruth);
  PowerLawSolver solver{product};
  solver(record);
  float misfit = record.Misfit;
  for (int iteration = 0; iteration < 4; ++iteration) {
    step(record, solver);
    EXPECT_LE(record.Misfit, misfit);
    misfit = record.Misfit;
    EXPECT_TRUE(std::isfinite(record.PAR(1)) && std::isfinite(record.PAR(2)));
  }
  EXPECT_LT(misfit, 0.01f);
}

TEST_F(InvertStepTest, NaNSyntheticValuesDoNotPoisonTheStep) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  solver.afterRun = [](SoundingRecord& r, int) { r.SVOLT(3, 1) = std::numeric_limits<float>::quiet_NaN(); };
  solver(record);
  const float before = record.Misfit;
  step(record, solver);
  EXPECT_TRUE(std::isfinite(record.PAR(1)) && std::isfinite(record.PAR(2)));
  EXPECT_LT(record.Misfit, 0.5f * before);
  for (float r : record.RESOLV.values()) EXPECT_TRUE(std::isfinite(r));
}

TEST_F(InvertStepTest, JacobianReuseSkipsTheDerivativesAfterTheFirstIteration) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  reuse = 1;
  step(record, solver);
  const int firstRuns = solver.runs;
  EXPECT_EQ(reuse, 1);
  const float misfit = record.Misfit;
  solver.runs = 0;
  observer.calls.clear();
  step(record, solver);
  EXPECT_LE(solver.runs, firstRuns - 2) << "no perturbed runs";
  EXPECT_EQ(observer.count("derivativeRunDone 1/2"), 0);
  EXPECT_EQ(observer.count("derivativesDone"), 1);
  EXPECT_LE(record.Misfit, misfit);
}

TEST_F(InvertStepTest, ARecordWithoutPointsOrLayersIsNotTouched) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.NumPoints = 0;
  PowerLawSolver solver{kToyExponents};
  EXPECT_EQ(step(record, solver).status, 0);
  EXPECT_EQ(solver.runs, 0);
  EXPECT_TRUE(observer.calls.empty());
}

TEST_F(InvertStepTest, AModelTheSolverCannotComputeEndsTheIteration) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  int runs = 0;
  auto invalid = [&](SoundingRecord& r, const SolverContext&) {
    ++runs;
    r.ResponseValid = kFalse;
  };
  step(record, invalid);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(record.PAR(1), 30.0f);
}

// Parameter 1 seen through one datum of 10^2.9 (the law s = p), the misfit taken as
// (log10 p - 0.0009)^2: the record of the halving tests below, with the given parameters.
SoundingRecord slopeRecord(int propertiesPerLayer, const std::vector<float>& parameters) {
  SoundingRecord record = makeToyRecord(1, propertiesPerLayer, parameters, 1, 1);
  record.VOLTS(1, 1) = static_cast<float>(std::pow(10.0, 2.9));
  return record;
}

void slopeSolver(SoundingRecord& r, const SolverContext&) {
  const double x = std::log10(static_cast<double>(r.PAR(1)));
  r.SVOLT(1, 1) = r.PAR(1);
  r.Misfit = static_cast<float>((x - 0.0009) * (x - 0.0009));
  r.MisfitPercent = r.Misfit;
  r.ResponseValid = kTrue;
}

// From p = 1 every step of the search heads for log10 p = 2.9, the more damped ones less far
// (2.9 / (1 + d), d the damping over the trace: the search moves up to d = 1000 while the most
// damping is best), but the misfit is least at log10 p = 0.0009, so that every trial is worse than
// the entry model (8.1e-7): the least misfit comes with the most damping, log10 p = 2.9 / 1001, and
// half of that step betters the entry model. The iteration keeps it; before, the model stayed and
// the loop stopped on the slope.
TEST_F(InvertStepTest, WhenNoTrialBettersTheModelTheStepOfLeastMisfitIsHalved) {
  SoundingRecord record = slopeRecord(1, {1.0f});
  auto solver = slopeSolver;
  step(record, solver);
  EXPECT_NEAR(std::log10(static_cast<double>(record.PAR(1))), 2.9 / 1001.0 / 2.0, 1e-6);
  EXPECT_LT(record.Misfit, 8.1e-7f);
}

// The same halving beside a fixed parameter of 0 that the response does not depend on: the step
// leaves it 0 (no 0 / 0), and the halved step is kept as above.
TEST_F(InvertStepTest, AHalvedStepLeavesAFixedZeroParameterAsItIs) {
  SoundingRecord record = slopeRecord(2, {1.0f, 0.0f});
  record.LFIX(2) = kTrue;
  auto solver = slopeSolver;
  step(record, solver);
  EXPECT_EQ(record.PAR(2), 0.0f);
  EXPECT_NEAR(std::log10(static_cast<double>(record.PAR(1))), 2.9 / 1001.0 / 2.0, 1e-6);
}

}  // namespace
}  // namespace orva
