// A forward run that gives no number at any point that counts is no response: the dispatch marks it
// uncomputed (the misfit words a mark, the values as they came), an inversion stops at its first run
// and keeps its model, and a trial that gives none is passed by; so too a response of no-value marks
// alone that its solver took as computed (a marine TEM offset series within half its source, a
// coincident loop whose gates all lie inside its system response), told with the solver's reason.
// Values that are not numbers among usable ones stay as each solver rules, and a model its solver
// refused is no such run.

#include "inversion/no_number_response.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "inversion/calc_forward.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_summary_text.h"
#include "inversion/invert_loop.h"
#include "inversion/invert_step.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/system_response_convolution.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"
#include "tests/support/no_number_solver.h"

namespace orva {
namespace {
namespace no_number {  // its own names beside the other tests' in one unity file

using testing_support::CollectingContext;
using testing_support::kToyExponents;
using testing_support::PowerLawSolver;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A DC record of 4 points in two components; a model of one property per layer, so that its
// solver's misfit compares component 1 alone.
SoundingRecord twoComponentRecord() {
  SoundingRecord r = testing_support::makeToyRecord(1, 1, {100.0f}, 4, 2);
  r.SoundingName.assign("MET1");
  return r;
}

TEST(NoNumberResponse, IsAResponseWithoutAUsableValueWhereTheMisfitCountsAndSomeValueNoNumber) {
  struct Row {
    const char* name;
    std::array<float, 4> first;             // component 1, compared
    std::array<float, 4> second;            // component 2, not compared
    std::array<float, 4> data;              // component 1
    int maskedPoints = 0;                   // points 1.. masked (masking on)
    bool noNumber;
  };
  const Row rows[] = {
      {"NaN everywhere", {kNaN, kNaN, kNaN, kNaN}, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, true},
      {"infinities", {kInfinity, -kInfinity, kInfinity, kInfinity}, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, true},
      {"NaN and no-value marks", {kNaN, kMissingValue, kNaN, kMissingValue}, {1, 1, 1, 1}, {1, 1, 1, 1}, 0, true},
      {"numbers only where masked", {1, 2, kNaN, kNaN}, {1, 1, 1, 1}, {1, 1, 1, 1}, 2, true},
      {"numbers only where the datum is missing or 0", {1, 2, kNaN, kNaN}, {1, 1, 1, 1}, {kInvalidMisfit, 0, 1, 1}, 0,
       true},
      {"numbers only in the component not compared", {kNaN, kNaN, kNaN, kNaN}, {1, 2, 3, 4}, {1, 1, 1, 1}, 0, true},
      {"one number among NaN", {kNaN, 2, kNaN, kNaN}, {kNaN, kNaN, kNaN, kNaN}, {1, 1, 1, 1}, 0, false},
      {"no-value marks alone", {kMissingValue, kMissingValue, kMissingValue, kMissingValue}, {1, 1, 1, 1}, {1, 1, 1, 1},
       0, false},
      {"NaN only in the component not compared", {1, 2, 3, 4}, {kNaN, kNaN, kNaN, kNaN}, {1, 1, 1, 1}, 0, false},
      {"every point masked", {kNaN, kNaN, kNaN, kNaN}, {1, 1, 1, 1}, {1, 1, 1, 1}, 4, false},
      {"every datum missing", {kNaN, kNaN, kNaN, kNaN}, {1, 1, 1, 1}, {2e10, 2e10, 2e10, 2e10}, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord r = twoComponentRecord();
    r.UseMask = row.maskedPoints > 0 ? kTrue : kFalse;
    for (int p = 1; p <= 4; ++p) {
      const auto k = static_cast<std::size_t>(p - 1);
      r.SVOLT(p, 1) = row.first[k];
      r.SVOLT(p, 2) = row.second[k];
      r.VOLTS(p, 1) = row.data[k];
      r.LMASK(p, 1) = p <= row.maskedPoints ? kTrue : kFalse;
    }
    EXPECT_EQ(givesNoNumber(r), row.noNumber);
    r.ResponseValid = kFalse;
    EXPECT_EQ(forwardGaveNoNumber(r), row.noNumber);
    r.ResponseValid = kTrue;
    EXPECT_FALSE(forwardGaveNoNumber(r)) << "a response taken as computed";
  }
  SoundingRecord shortResponse = twoComponentRecord();
  shortResponse.SVOLT.allocate(3, 2, 1, kNaN);
  EXPECT_FALSE(givesNoNumber(shortResponse)) << "a response that does not cover the points";
}

// The routines run in place of the table's solver.
void noNumberTakenAsComputed(SoundingRecord& r, const SolverContext&) { testing_support::giveNoNumber(r); }

void noNumberWithAStaleFit(SoundingRecord& r, const SolverContext&) {
  testing_support::giveNoNumber(r);
  r.Misfit = 0.05f;  // the words of an earlier run
  r.MisfitPercent = 12.2f;
  r.WeightedMisfit = 0.5f;
}

void noNumberWithAMarkOfItsOwn(SoundingRecord& r, const SolverContext&) {
  testing_support::giveNoNumber(r);
  markInvalidFit(r, kMissingValue);
}

void noValueTakenAsComputed(SoundingRecord& r, const SolverContext&) { testing_support::giveNoValue(r); }

void numbers(SoundingRecord& r, const SolverContext&) {
  PowerLawSolver{{{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}}}(r);
}

TEST(NoNumberResponse, TheDispatchMarksItUncomputedWithAMisfitMarkAndKeepsItsValuesSilently) {
  struct Row {
    const char* name;
    void (*solver)(SoundingRecord&, const SolverContext&);
    bool computed;
    float misfit;  // every word, the weighted one included (weighting on), of a run without a number
  };
  const Row rows[] = {
      {"no number, taken as computed", &noNumberTakenAsComputed, false, kInvalidMisfit},
      {"no number, a fit of an earlier run", &noNumberWithAStaleFit, false, kInvalidMisfit},
      {"no number, the solver's own mark", &noNumberWithAMarkOfItsOwn, false, kMissingValue},
      {"numbers", &numbers, true, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord r = twoComponentRecord();
    for (int p = 1; p <= 4; ++p) r.VOLTS(p, 1) = r.VOLTS(p, 2) = 100.0f;
    r.WeightMisfit = kTrue;
    r.UVOLTS.fill(5.0f);
    CollectingContext collected;
    SolverContext context = collected;
    context.solverInPlace = row.solver;
    ForwardSolverFor(r)(r, context);
    EXPECT_EQ(isTrue(r.ResponseValid), row.computed);
    if (!row.computed) {
      EXPECT_EQ(r.Misfit, row.misfit);
      EXPECT_EQ(r.MisfitPercent, row.misfit);
      EXPECT_EQ(r.WeightedMisfit, row.misfit);
    }
    EXPECT_EQ(std::isnan(r.SVOLT(1, 1)), !row.computed) << "the values as the run left them";
    EXPECT_TRUE(collected.messages.reports().empty()) << "the commands tell it, once";
  }
}

// The toy of two parameters through the dispatch: its record and a context whose solver in place
// is `solver`.
struct DispatchedToy {
  explicit DispatchedToy(void (*solver)(SoundingRecord&, const SolverContext&)) : context(collected) {
    record.SoundingName.assign("MET1");
    context.solverInPlace = solver;
  }
  SoundingRecord record = testing_support::toyRecord({30.0f, 3.0f});
  CollectingContext collected;
  SolverContext context;
  InversionObserver quiet;
  IterationWorkspace work;
  int reuse = 0;
};

TEST(NoNumberResponse, AnInversionStopsAtItsFirstRunAndKeepsTheModelItHad) {
  for (auto* solver : {&noNumberTakenAsComputed, &noValueTakenAsComputed}) {
    DispatchedToy toy(solver);
    SoundingRecord& r = toy.record;
    const std::vector<float> before(r.PAR.values().begin(), r.PAR.values().end());
    const InversionSummary loop = InvertLoop(r, ForwardSolverFor(r), toy.context, InversionTriple{0.98f, 0.1f, 9},
                                             toy.reuse, toy.work, toy.quiet);
    EXPECT_EQ(loop.stop, InversionStop::NoNumber);
    EXPECT_EQ(inversionSummaryText(loop), "no number computed, 0 iterations, damping 0.000E+00");
    EXPECT_EQ(loop.forwardRuns, 1);
    EXPECT_EQ(std::vector<float>(r.PAR.values().begin(), r.PAR.values().end()), before);
    EXPECT_TRUE(forwardGaveNoNumber(r));

    const InversionStepResult step = InvertStep(r, ForwardSolverFor(r), toy.context, toy.reuse, toy.work, toy.quiet);
    EXPECT_FALSE(step.modelComputed);
    EXPECT_TRUE(step.noNumber);
    EXPECT_EQ(step.forwardRuns, 1);
    EXPECT_EQ(summaryOfStep(step).stop, InversionStop::NoNumber);
    EXPECT_EQ(std::vector<float>(r.PAR.values().begin(), r.PAR.values().end()), before);
    EXPECT_TRUE(toy.collected.messages.reports().empty());
    EXPECT_EQ(noNumberSentence(r), testing_support::kMet1NoNumberSentence);
    CollectedDiagnostics told;
    tellNoNumber(r, told);
    EXPECT_EQ(told.texts(), std::vector<std::string>{std::string(testing_support::kMet1NoNumberMessage)});
  }
}

// The toy of the log-linear test models, but no number where its first parameter exceeds 60 (it
// starts at 30, its truth is 100): the runs past it count.
std::atomic<int> noNumberTrials{0};
template <void (*give)(SoundingRecord&)>
void noNumberPast60(SoundingRecord& r, const SolverContext&) {
  if (r.PAR(1) > 60.0f) {
    ++noNumberTrials;
    give(r);
    return;
  }
  PowerLawSolver{kToyExponents}(r);
}

TEST(NoNumberResponse, ATrialThatGivesNoNumberIsPassedByAndTheFitGoesOn) {
  using testing_support::giveNoNumber;
  using testing_support::giveNoValue;
  for (auto* solver : {&noNumberPast60<&giveNoNumber>, &noNumberPast60<&giveNoValue>}) {
    noNumberTrials = 0;
    DispatchedToy toy(solver);
    SoundingRecord& r = toy.record;
    PowerLawSolver{kToyExponents}(r);
    const float start = r.MisfitPercent;
    const InversionSummary summary = InvertLoop(r, ForwardSolverFor(r), toy.context, InversionTriple{0.98f, 0.1f, 9},
                                                toy.reuse, toy.work, toy.quiet);
    ASSERT_GT(noNumberTrials.load(), 0) << "no trial went past 60";
    EXPECT_NE(summary.stop, InversionStop::NoNumber);
    EXPECT_GE(summary.iterations, 1);
    EXPECT_TRUE(isTrue(r.ResponseValid)) << "the model it ends with has its response";
    EXPECT_LE(r.PAR(1), 60.0f);
    EXPECT_LT(r.MisfitPercent, start);
  }
}

// A marine TEM offset series (0.1 to 3 m) from a 250 m source, as a user types it in.
SoundingRecord marineTemOffsetSeries() {
  testing_support::MarineTemSpec spec{kMarineTEMInlineE, {1.0f, 1.0f, 1.0f, 1.0f}, {0.1f, 0.3f, 1.0f, 3.0f},
                                      {1.0f, 50.0f, 1.0f}, {1000.0f, 100.0f}};
  spec.dipoleLength = 250.0f;
  SoundingRecord s = testing_support::makeMarineTemSounding(spec);
  s.SoundingName.assign("INLINE");
  s.SoundingMode = 2;
  return s;
}

// A coincident loop whose gates all lie inside its system response (to 0.03 ms).
SoundingRecord coincidentLoopInsideItsResponse() {
  const std::vector<float> gates = {0.004f, 0.008f, 0.012f, 0.02f};
  SoundingRecord s = testing_support::makeTemSounding({kCoincidentLoopTEM, gates, {50.0f, 200.0f}, {10.0f}, 20.3f});
  s.SoundingName.assign("LOOP");
  testing_support::giveResponse(s, testing_support::riseAndDecayWaveform());
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) = 1e3f / gates[static_cast<std::size_t>(i - 1)];
  return s;
}

TEST(NoNumberResponse, NoValueMarksAloneAreNoResponseWhereTheSolverTookThemAsComputedAndToldWithItsReason) {
  const std::string tail = ": no response is drawn or stored, and no inversion starts from it";
  struct Row {
    const char* name;
    SoundingRecord record;
    void (*inPlace)(SoundingRecord&, const SolverContext&);
    std::string sentence;
  };
  SoundingRecord refused = marineTemOffsetSeries();
  refused.UseDepths = kTrue;  // boundary depths that do not increase: the invalid-model marks
  refused.PAR(4) = 1000.0f;
  refused.PAR(5) = 100.0f;
  const Row rows[] = {
      {"a marine TEM offset series within half its source", marineTemOffsetSeries(), nullptr,
       "the forward calculation gave no number at any point of INLINE, as every offset (0.1 to 3 m) lies within "
       "half the source dipole's length (125 m) of the receiver, and the inline field is computed only at offsets "
       "beyond half the dipole" + tail},
      {"a coincident loop inside its response", coincidentLoopInsideItsResponse(), nullptr,
       "the forward calculation gave no number at any point of LOOP, as every gate (0.004 to 0.02 ms) lies inside the "
       "system response, which lasts to 0.03 ms, where a coincident loop's gates are not computed" + tail},
      {"no-value marks taken as computed", twoComponentRecord(), &noValueTakenAsComputed,
       std::string(testing_support::kMet1NoNumberSentence)},
      {"a model its solver refused", refused, nullptr, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord r = row.record;
    const std::vector<float> model(r.PAR.values().begin(), r.PAR.values().end());
    CollectingContext collected;
    SolverContext context = collected;
    context.solverInPlace = row.inPlace;
    CalcForward(r, context);
    const bool noNumber = !row.sentence.empty();
    EXPECT_FALSE(isTrue(r.ResponseValid));
    EXPECT_EQ(forwardGaveNoNumber(r), noNumber);
    EXPECT_EQ(r.Misfit, noNumber ? kMissingValue : kInvalidMisfit) << "no valid synthetic value, or a refused model";
    EXPECT_EQ(r.MisfitPercent, r.Misfit);
    for (int i = 1; i <= r.NumPoints; ++i) EXPECT_EQ(r.SVOLT(i, 1), kMissingValue) << "the values as they came";
    EXPECT_TRUE(collected.messages.reports().empty()) << "the commands tell it, once";
    CollectedDiagnostics told;
    tellNoNumber(r, told);
    if (noNumber) {
      EXPECT_EQ(noNumberSentence(r), row.sentence);
      std::string message = row.sentence;
      message.front() = 'T';
      EXPECT_EQ(told.texts(), std::vector<std::string>{message});
    } else {
      EXPECT_TRUE(told.texts().empty());
    }
    IterationWorkspace work;
    InversionObserver quiet;
    int reuse = 0;
    const InversionSummary summary = InvertLoop(r, ForwardSolverFor(r), context, InversionTriple{0.98f, 0.1f, 9}, reuse,
                                                work, quiet);
    EXPECT_EQ(summary.stop, noNumber ? InversionStop::NoNumber : InversionStop::ModelNotComputed);
    EXPECT_EQ(std::vector<float>(r.PAR.values().begin(), r.PAR.values().end()), model) << "the model kept";
  }
}

}  // namespace no_number
}  // namespace
}  // namespace orva
