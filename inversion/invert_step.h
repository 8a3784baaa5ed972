#pragma once
// InvertStep: one damped least-squares (Marquardt) iteration on the model of one record. It
// measures the residuals, takes the partial derivatives by perturbing each free parameter, forms
// the normal equations, lets the damping search find the best new model (never a worse one),
// and computes the parameter-resolution matrix of the result. Parameters are handled as log10
// values throughout.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/forward_runs.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

namespace orva {

struct InversionStepResult {
  int status = 0;          // 0, or kAllocationFailed when the work storage or the resolution matrix
                           // cannot be had (the model is then unchanged, respectively changed
                           // without a resolution matrix)
  bool cancelled = false;  // a poll saw a stop request during the step
  bool modelComputed = true;  // false: the entry model's forward run left no response, and
                              // nothing else was done (the model is as it was)
  bool noNumber = false;      // that run gave no number (forwardGaveNoNumber)
  float damping = 0.0f;    // the damping the search chose (for the resolution matrix); 0 when the
                           // search did not end
  int forwardRuns = 0;     // solver runs of the step
  int reusedRuns = 0;      // runs answered by the previous run's response (ForwardRuns)
};

// record: the sounding (layered fits) or its SmoothTwin (smooth fits); solver: its forward solver;
// context: handed to every solver run, and the sink of the step's own message (kNoFreeParameters).
// jacobianReuse (in/out): 0 fresh derivatives; nonzero: derivatives once, then corrected by each
// step (becomes 1). work: the caller's workspace (one per inversion running at a time; the reuse
// mode's Jacobian stays in it between steps). observer: told of the step's progress and polled
// for a stop request, in the order inversion_observer.h gives.
//
// Cancel (a stop request seen by a poll) before the best model is applied leaves the model (its
// parameters and soft limits) bit-identical to what it was on entry and gives back the entry
// model's response and misfit words; after it, Cancel only skips the resolution matrix.
InversionStepResult InvertStep(SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
                               int& jacobianReuse, IterationWorkspace& work, InversionObserver& observer);

// InvertStep as a step of a longer run: its forward runs go through the run's ForwardRuns (which
// count them), so a run that repeats the one before it is not computed again; the result's run
// counts stay 0.
InversionStepResult invertStepOfRun(SoundingRecord& record, ForwardRuns& runs, const SolverContext& context,
                                    int& jacobianReuse, IterationWorkspace& work, InversionObserver& observer);

}  // namespace orva
