/*
 * Checks the wrapper that spares a forward run when the model is the same as in the run before.
 * ForwardRuns calls the solver and keeps the run's inputs and results in a LastForwardRun owned by
 * the caller. A later call with the same parameters and weighting switch gets the kept results
 * written back into the record. The toy solver counts its runs, which shows whether a call was
 * computed or reused.
 */
#include "inversion/forward_runs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::kToyExponents;
using testing_support::PowerLawSolver;
using testing_support::toyRecord;

TEST(ForwardRuns, ARunWithTheParametersAndWeightingOfTheRunBeforeTakesItsResponse) {
  struct Row {
    std::string name;
    std::function<void(SoundingRecord&)> change;  // made between the two runs
    bool computedAgain;
  };
  const Row rows[] = {
      {"nothing changed", [](SoundingRecord&) {}, false},
      {"the response overwritten (a cancelled step gives its entry response back)",
       [](SoundingRecord& r) { r.SVOLT(1, 1) = 0.0f; }, false},
      {"a parameter changed", [](SoundingRecord& r) { r.PAR(2) = 3.5f; }, true},
      {"a zero parameter made a negative zero", [](SoundingRecord& r) { r.PAR(1) = -0.0f; }, true},
      {"the weighting switch turned on", [](SoundingRecord& r) { r.WeightMisfit = kTrue; }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first parameter is 0 so that one row can turn it into -0. The two are equal under ==,
    // yet the run must be computed again, so the comparison has to tell them apart.
    SoundingRecord record = toyRecord({0.0f, 3.0f});
    PowerLawSolver solver{kToyExponents};
    LastForwardRun last;
    ForwardRuns runs(solver, last);
    const testing_support::CollectingContext context;
    runs(record, context);
    const SoundingRecord afterFirst = record;
    row.change(record);
    runs(record, context);
    EXPECT_EQ(solver.runs, row.computedAgain ? 2 : 1);
    EXPECT_EQ(runs.computed(), solver.runs);
    EXPECT_EQ(runs.reused(), row.computedAgain ? 0 : 1);
    SoundingRecord fresh = record;
    // The solver run directly on a copy gives the reference. Reused or computed, the record must
    // match it exactly, including a response value overwritten between the runs.
    PowerLawSolver{kToyExponents}(fresh);
    for (int p = 1; p <= record.NumPoints; ++p) EXPECT_EQ(record.SVOLT(p, 1), fresh.SVOLT(p, 1)) << "point " << p;
    EXPECT_EQ(record.Misfit, fresh.Misfit);
    EXPECT_EQ(record.MisfitPercent, fresh.MisfitPercent);
    EXPECT_EQ(record.ResponseValid, fresh.ResponseValid);
  }
}

TEST(ForwardRuns, ANewInversionRemembersNothing) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  LastForwardRun last;
  const testing_support::CollectingContext context;
  ForwardRuns(solver, last)(record, context);
  // The same LastForwardRun is handed over again, so constructing a ForwardRuns has to forget what
  // it holds.
  ForwardRuns again(solver, last);
  again(record, context);
  EXPECT_EQ(solver.runs, 2) << "another record may have the same parameters";
  EXPECT_EQ(again.reused(), 0);
}

}  // namespace
}  // namespace orva
