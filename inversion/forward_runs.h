#pragma once
// The forward runs of one inversion. About one run in eight repeats the run before it with the
// very same parameters (the first run of a step after the last run of the step before, the final
// run after the best trial): such a run is answered with the previous response instead of
// computing it again. A solver computes its response from the record's parameters, data and
// weighting switch alone, and the engine changes nothing else between runs, so the answer is the
// one the solver would give.

#include "base/logical.h"
#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"

#include <vector>

namespace orva {

// The last computed run: the parameters and weighting switch it was computed for, and what it
// left in the record. Its storage is the caller's (kept in the iteration workspace), so a run
// allocates only when the record is larger than any before.
struct LastForwardRun {
  bool valid = false;
  std::vector<float> parameters;  // PAR
  Logical weighting = kFalse;     // WeightMisfit
  std::vector<float> response;    // SVOLT, every element
  float misfit = 0.0f;            // Misfit, MisfitPercent, WeightedMisfit
  float misfitPercent = 0.0f;
  float weightedMisfit = 0.0f;
  Logical responseValid = kFalse;  // ResponseValid, InStep
  Logical inStep = kFalse;
};

// Runs a solver on the record, or gives the record the previous run's outcome when the parameters
// and the weighting switch are bit for bit those of the previous run (a repeated run reports no
// message either: the first one did). Counts both kinds. Hand it on as a ForwardSolver:
// ForwardSolver(runs).
class ForwardRuns {
 public:
  // A new inversion of one record: nothing is remembered from before.
  ForwardRuns(ForwardSolver solver, LastForwardRun& last);

  void operator()(SoundingRecord& record, const SolverContext& context);

  int computed() const { return computed_; }  // runs of the solver
  // The solver itself, for runs on copies of the record that the caller counts (addComputed) and
  // that this record's next run does not repeat.
  ForwardSolver solver() const { return solver_; }
  void addComputed(int runs) { computed_ += runs; }
  int reused() const { return reused_; }      // runs answered by the previous response

 private:
  ForwardSolver solver_;
  LastForwardRun& last_;
  int computed_ = 0;
  int reused_ = 0;
};

}  // namespace orva
