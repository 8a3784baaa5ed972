#pragma once
// The damping search of an inversion iteration: four damping values spaced geometrically between
// a lower and an upper bound, tried from the small end, then a bracket moved and refined around
// the best one. At most seven trials (three quick ones and four bracketing passes); a factor of
// two between neighbouring misfits counts as "not flat yet", and 1 % is granted in favour of less
// damping when picking the best. Under Occam's damping (DampingStrategy::weighsRoughness) flat
// misfits never end the search, and quick tries that find the least damping best try a tenth of it
// as their third (and, when that is worse, the damping halfway between in decades). The parameters
// an iteration keeps are the best trial's (work.bestParameters); the chosen damping serves only the
// resolution matrix. Misfits are compared ranked (rankedMisfit): a trial whose misfit is NaN is
// never the best slot.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

namespace orva {

// lower, upper: made non-negative; the caller passes trace/1000 and trace of the normal matrix.
// chosen: the chosen damping, the upper bound when lower is not below upper (then no trial runs).
// Returns at once after a trial that saw Cancel (work.cancelled). Uses work as prepareTrials left it.
// The observer is polled after every trial and told of the first three (quickTrialDone 1, 2, 3).
void DampSearch(float& lower, float& upper, float& chosen, SoundingRecord& record, ForwardSolver solver,
                const SolverContext& context, IterationWorkspace& work, InversionObserver& observer);

}  // namespace orva
