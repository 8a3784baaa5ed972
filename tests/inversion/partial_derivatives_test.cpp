#include "inversion/partial_derivatives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/all_cores.h"
#include "data/data_type.h"
#include "inversion/fit_data.h"
#include "inversion/normal_equations.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::PowerLawSolver;

// The perturbed parameter and the responses are stored in single precision; the scale
// 1/log10(1.1) magnifies their rounding (about 6e-8 relative) some 24-fold.
constexpr double kJacobianTolerance = 1e-4;
// The expected perturbations below are quoted to five significant digits.
constexpr double kQuotedDigits = 1e-4;  // relative

// Runs the base solve and the derivative phase on a record; the workspace then holds the Jacobian.
IterationWorkspace derivativesOf(SoundingRecord& record, PowerLawSolver& solver) {
  IterationWorkspace work;
  testing_support::RecordingObserver observer;
  solver(record);
  EXPECT_TRUE(sizeIterationWorkspace(work, dataCount(record), record.NumParams, false));
  fillResiduals(record, work);
  int freeCount = 0;
  for (int i = 1; i <= record.NumParams; ++i) freeCount += isTrue(record.LFIX(i)) ? 0 : 1;
  EXPECT_FALSE(computeJacobian(record, solver, observer.context, freeCount, work, observer));
  return work;
}

float jacobianAt(const IterationWorkspace& work, int k, int i) {
  return work.jacobian[static_cast<std::size_t>((i - 1) * work.dataCount + (k - 1))];
}

TEST(PartialDerivatives, APowerLawOnALogComponentGivesItsExponents) {
  struct Row {
    std::string name;
    std::vector<float> par;
    std::vector<std::vector<double>> exponents;  // [k][i]
  };
  const Row rows[] = {
      {"one parameter, square", {10.0f}, {{2.0}}},
      {"one parameter, inverse root", {3.7f}, {{-0.5}}},
      {"two parameters, mixed", {100.0f, 10.0f}, {{1.0, 0.0}, {0.5, 0.5}, {0.0, -1.0}, {2.0, 1.0}}},
      {"a parameter without influence", {1e4f, 1e-3f}, {{0.0, 1.0}, {0.0, 3.0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int np = static_cast<int>(row.par.size());
    SoundingRecord record = makeToyRecord(1, np, row.par, static_cast<int>(row.exponents.size()), 1);
    PowerLawSolver solver{row.exponents};
    const IterationWorkspace work = derivativesOf(record, solver);
    for (std::size_t k = 0; k < row.exponents.size(); ++k) {
      for (int i = 1; i <= np; ++i) {
        EXPECT_NEAR(jacobianAt(work, static_cast<int>(k) + 1, i), row.exponents[k][static_cast<std::size_t>(i - 1)],
                    kJacobianTolerance)
            << "k " << k + 1 << " i " << i;
      }
    }
    for (int i = 1; i <= np; ++i) EXPECT_EQ(record.PAR(i), row.par[static_cast<std::size_t>(i - 1)]) << "restored";
    EXPECT_EQ(solver.runs, 1 + np) << "one base run and one per free parameter";
  }
}

// The slope of the secant, as the residual datum - synthetic changes (not twice it, which halved
// every Gauss-Newton step of a linear component).
TEST(PartialDerivatives, ALinearComponentTakesTheScaledDifference) {
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
  record.DataType.assign(kMarineTEMInlineE);  // a solver that measures differences with its log flag off
  record.LOGDAT(1) = kFalse;
  PowerLawSolver solver{{{1.0}}};
  const IterationWorkspace work = derivativesOf(record, solver);
  const double expected = (static_cast<double>(1.1f * 10.0f) - 10.0) * static_cast<double>(kRaiseScale);
  EXPECT_NEAR(jacobianAt(work, 1, 1), expected, kJacobianTolerance * expected);
}

TEST(PartialDerivatives, FixedParametersKeepAZeroColumnAndCostNoRun) {
  SoundingRecord record = makeToyRecord(1, 2, {10.0f, 20.0f}, 2, 1);
  record.LFIX(1) = kTrue;
  PowerLawSolver solver{{{1.0, 1.0}, {2.0, 1.0}}};
  const IterationWorkspace work = derivativesOf(record, solver);
  EXPECT_EQ(jacobianAt(work, 1, 1), 0.0f);
  EXPECT_EQ(jacobianAt(work, 2, 1), 0.0f);
  EXPECT_NEAR(jacobianAt(work, 2, 2), 1.0, kJacobianTolerance);
  EXPECT_EQ(solver.runs, 2);
}

TEST(PartialDerivatives, SoftLimitsShrinkTheDerivative) {
  struct Row {
    std::string name;
    float lower;
    float upper;
    float factor;
  };
  // X = 10 throughout.
  const Row rows[] = {
      {"far from both limits: the upper side caps at a half", 5.0f, 100.0f, 0.5f},
      {"close above the lower limit: a tenth", 9.5f, 100.0f, 0.1f},
      {"close below the upper limit", 1.0f, 12.0f, 0.2f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(softLimitFactor(10.0f, row.lower, row.upper), row.factor, 1e-6);
    SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
    record.LMTP(1) = kTrue;
    record.PARD(1) = row.lower;
    record.PARU(1) = row.upper;
    PowerLawSolver solver{{{1.0}}};
    EXPECT_NEAR(jacobianAt(derivativesOf(record, solver), 1, 1), row.factor, kJacobianTolerance);
  }
}

TEST(PartialDerivatives, AParameterOutsideItsSoftLimitsLosesThem) {
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 1);
  record.LMTP(1) = kTrue;
  record.PARD(1) = 20.0f;
  record.PARU(1) = 50.0f;
  PowerLawSolver solver{{{1.0}}};
  EXPECT_NEAR(jacobianAt(derivativesOf(record, solver), 1, 1), 1.0, kJacobianTolerance) << "no factor any more";
  EXPECT_FALSE(isTrue(record.LMTP(1)));
  EXPECT_EQ(record.PARD(1), 0.0f);
  EXPECT_EQ(record.PARU(1), 0.0f);
}

TEST(PartialDerivatives, ADepthThatWouldReachTheNextOneIsPerturbedWithinItsNeighbours) {
  struct Row {
    std::string name;
    std::vector<float> depths;  // of a 4-layer model
    int perturbed;              // 1..3 among the depths
    double value;
    double scale;
  };
  const Row rows[] = {
      {"room below the next depth: 10 % up", {10.0f, 20.0f, 30.0f}, 1, 11.0, 24.159},
      {"the first depth, crowded from below: 10 % down", {10.0f, 10.5f, 30.0f}, 1, 9.0, -21.854},
      {"an inner depth with room above", {5.0f, 10.0f, 10.5f}, 2, 9.0, -21.854},
      {"crowded on both sides, nearer the next", {9.5f, 10.0f, 10.5f}, 2, 10.247, 94.387},
      {"crowded on both sides, nearer the previous", {9.6f, 10.0f, 10.9f}, 2, 9.7980, -112.81},
      {"the deepest depth is always raised", {5.0f, 10.0f, 10.5f}, 3, 11.55, 24.159},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<float> par = {100.0f, 10.0f, 100.0f, 10.0f};
    par.insert(par.end(), row.depths.begin(), row.depths.end());
    SoundingRecord record = makeToyRecord(4, 1, par, 1, 1);
    record.UseDepths = kTrue;
    const Perturbation p = perturbationOf(record, 4 + row.perturbed);
    EXPECT_NEAR(p.value, row.value, kQuotedDigits * row.value);
    EXPECT_NEAR(p.scale, row.scale, kQuotedDigits * std::fabs(row.scale));
  }
}

TEST(PartialDerivatives, ThicknessesAreAlwaysRaised) {
  SoundingRecord record = makeToyRecord(2, 1, {100.0f, 10.0f, 10.0f}, 1, 1);
  const Perturbation p = perturbationOf(record, 3);
  EXPECT_EQ(p.value, 1.1f * 10.0f);
  EXPECT_EQ(p.scale, kRaiseScale);
}

TEST(PartialDerivatives, MaskedPointsAndUnusableValuesNeverReachTheStep) {
  // Four points of S = P^2: point 1 masked, point 2 without a datum (1e10), point 3 with a datum
  // of 0, point 4 with a NaN synthetic value.
  SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 4, 1, 50.0f);
  record.UseMask = kTrue;
  record.LMASK(1, 1) = kTrue;
  record.VOLTS(2, 1) = 1e10f;
  record.VOLTS(3, 1) = 0.0f;
  PowerLawSolver solver{{{2.0}, {2.0}, {2.0}, {2.0}}};
  solver.afterRun = [](SoundingRecord& r, int) { r.SVOLT(4, 1) = std::numeric_limits<float>::quiet_NaN(); };
  const IterationWorkspace work = derivativesOf(record, solver);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(work.residuals[static_cast<std::size_t>(k - 1)], 0.0f) << k;
  EXPECT_EQ(jacobianAt(work, 1, 1), 0.0f) << "masked: no derivative either";
  EXPECT_NEAR(jacobianAt(work, 2, 1), 2.0, kJacobianTolerance) << "no datum: the derivative still counts";
  EXPECT_NEAR(jacobianAt(work, 3, 1), 2.0, kJacobianTolerance);
  EXPECT_EQ(jacobianAt(work, 4, 1), 0.0f) << "NaN synthetic";
}

// With weighting on, a residual and its derivatives are divided by the error bar in their own
// measure: a percent p on a log scale as log10(1 + p / 100), e degrees of a phase on a linear
// scale as log10((|d| + e + 45) / (|d| + 45)), data units on a linear scale as they are. A value
// without a positive error bar is not divided.
TEST(PartialDerivatives, WeightingDividesResidualsAndDerivativesByTheErrorBarsInTheirMeasure) {
  struct Row {
    std::string name;
    std::string_view type;
    Logical logScale;  // of both components
    float datum;       // of component 2, against the synthetic 100
    float errorBar;    // of component 2, as stored
    double divisor;
  };
  const Row rows[] = {
      {"log scale: 216.2 %", kEmConductivityData, kTrue, 1000.0f, 216.227766f, 0.5},
      {"MT phase on a linear scale: 50 degrees", kMagnetotelluricData, kFalse, 55.0f, 50.0f, std::log10(1.5)},
      {"frequency EM on a linear scale: 4 units", kHorizontalCoplanar, kFalse, 130.0f, 4.0f, 4.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IterationWorkspace works[2];
    for (const bool weighted : {false, true}) {
      SoundingRecord record = makeToyRecord(1, 1, {10.0f}, 1, 2);
      record.DataType.assign(row.type);
      record.LOGDAT.fill(row.logScale);
      record.VOLTS(1, 1) = 200.0f;  // no error bar
      record.VOLTS(1, 2) = row.datum;
      record.UVOLTS(1, 2) = row.errorBar;
      record.WeightMisfit = toLogical(weighted);
      PowerLawSolver solver{{{2.0}, {2.0}}};
      works[weighted ? 1 : 0] = derivativesOf(record, solver);
    }
    constexpr double kSingleRounding = 1e-6;  // relative
    const IterationWorkspace& plain = works[0];
    const IterationWorkspace& weighted = works[1];
    EXPECT_EQ(weighted.residuals[0], plain.residuals[0]) << "no error bar: not divided";
    EXPECT_EQ(jacobianAt(weighted, 1, 1), jacobianAt(plain, 1, 1));
    const double residual = double{plain.residuals[1]} / row.divisor;
    const double derivative = double{jacobianAt(plain, 2, 1)} / row.divisor;
    EXPECT_NE(residual, 0.0);
    EXPECT_NEAR(weighted.residuals[1], residual, kSingleRounding * std::abs(residual));
    EXPECT_NEAR(jacobianAt(weighted, 2, 1), derivative, kSingleRounding * std::abs(derivative));
  }
}

// The derivative runs on all cores against the runs in turn: a solver without state of its own (a
// power law of five parameters, one of them fixed, that reports the parameters of each run) gives
// the same Jacobian bit for bit, leaves the record as the last run in turn does, reports its
// messages and the runs done in the same order, on the default cores and on one thread. A stop
// requested before the derivatives still ends the phase with every parameter given back.
TEST(PartialDerivatives, OnAllCoresTheRunsGiveTheRunsInTurnBitForBit) {
  const std::vector<float> par = {100.0f, 50.0f, 20.0f, 5.0f, 20.0f};
  const std::vector<std::vector<double>> exponents = {{1, 0, 0, 0, 0},   {0.7, 0.3, 0, 0.1, 0}, {0.3, 0.6, 0.1, 0, 0.1},
                                                      {0, 0.6, 0.4, 0, 0.2}, {0, 0.2, 0.8, 0, 0}, {0, 0, 1, 0, 0}};
  const auto solver = [&exponents](SoundingRecord& r, const SolverContext& context) {
    PowerLawSolver{exponents}(r);
    context.diagnostics.message("run at " + std::to_string(r.PAR(1)) + " " + std::to_string(r.PAR(5)));
  };
  struct Outcome {
    std::vector<float> jacobian, response, parameters;
    std::vector<std::string> calls;  // the messages and the runs done, without the polls
    bool cancelled = false;
  };
  const auto derivatives = [&](bool allCores, bool stop) {
    SoundingRecord record = makeToyRecord(3, 1, par, static_cast<int>(exponents.size()), 1);
    record.LFIX(3) = kTrue;
    testing_support::RecordingObserver observer;
    const SolverContext context{observer, kDigitalFilterMethod, allCores};
    solver(record, context);
    IterationWorkspace work;
    EXPECT_TRUE(sizeIterationWorkspace(work, dataCount(record), record.NumParams, false));
    fillResiduals(record, work);
    if (stop) observer.requestStop();
    Outcome o;
    o.cancelled = computeJacobian(record, ForwardSolver(solver), context, 4, work, observer);
    o.jacobian = work.jacobian;
    o.response.assign(record.SVOLT.values().begin(), record.SVOLT.values().end());
    o.parameters.assign(record.PAR.values().begin(), record.PAR.values().end());
    for (const std::string& call : observer.calls) {
      if (call != "stop?") o.calls.push_back(call);
    }
    return o;
  };
  const Outcome inTurn = derivatives(false, false);
  EXPECT_FALSE(inTurn.cancelled);
  EXPECT_EQ(inTurn.parameters, par);
  ASSERT_EQ(inTurn.calls.size(), 1u + 4u + 4u) << "the base run's message, then a message and a run done per parameter";
  EXPECT_EQ(inTurn.calls[2], "derivativeRunDone 1/4");
  for (const int threads : {0, 1}) {
    SCOPED_TRACE(threads == 0 ? "all cores" : "one thread");
    Outcome onCores;
    const auto compute = [&] { onCores = derivatives(true, false); };
    if (threads == 0) {
      compute();
    } else {
      withCores(threads, compute);
    }
    EXPECT_FALSE(onCores.cancelled);
    EXPECT_EQ(onCores.jacobian, inTurn.jacobian);
    EXPECT_EQ(onCores.response, inTurn.response) << "the record ends as the last run in turn leaves it";
    EXPECT_EQ(onCores.parameters, par);
    std::vector<std::string> messages, runs;
    for (const std::string& call : inTurn.calls) (call.starts_with("message") ? messages : runs).push_back(call);
    std::vector<std::string> messagesOnCores, runsOnCores;
    for (const std::string& call : onCores.calls) {
      (call.starts_with("message") ? messagesOnCores : runsOnCores).push_back(call);
    }
    EXPECT_EQ(messagesOnCores, messages);
    EXPECT_EQ(runsOnCores, runs);
  }
  const Outcome stopped = derivatives(true, true);
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_EQ(stopped.parameters, par);
}

}  // namespace
}  // namespace orva
