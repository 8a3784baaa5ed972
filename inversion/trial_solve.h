#pragma once
// One trial of the damping search: solve the damped normal equations for one damping value,
// apply the step to the model within its limits, run the solver, keep the parameters when the
// misfit is the best so far, and give the model its values back exactly.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

#include <span>

namespace orva {

// Largest step of a parameter, in decades (a factor of 1000), and of a thickness or depth
// (a factor of 10^0.3, about 2): a nearly singular system cannot throw the model far.
inline constexpr float kLargestStep = 3.0f;
inline constexpr float kLargestBoundaryStep = 0.3f;

// Prepares the trials of an iteration from the record's present model: the parameters before
// (restored after every trial), the best parameters so far equal to them, the reference and best
// misfit (ranked: a NaN reference is beaten by any measured trial), the damping strategy by the
// record's OccamSwitch, and no Cancel seen yet.
void prepareTrials(const SoundingRecord& record, float referenceMisfit, IterationWorkspace& work);

// The trial for damping (made non-negative, |damping|) from work.normalMatrix and work.gradient.
// Each solved log10 step u(j) is NaN → +3, clamped to ±kLargestStep and for the boundaries to
// ±kLargestBoundaryStep; the new value 10^u·X is clamped to the soft limits while they are in
// force; a fixed parameter keeps its value. After the solver (run with the context), a poll
// (observer.stopRequested): on Cancel work.cancelled is set and the model is restored at once. A
// misfit not above work.bestMisfit becomes the best (a tie replaces the earlier trial) with its
// parameters; a NaN misfit never does, and any number beats a NaN reference. Returns the trial's
// misfit as the solver left it; the record's response and misfit words then belong to the trial,
// not to the restored model.
float TrySolve(float& damping, SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
               IterationWorkspace& work, InversionObserver& observer);

// A trial of the given parameter values, judged and undone as a solved trial is. Every trial also
// keeps the parameters of the least misfit measured, better than the reference or not
// (work.nearestParameters, nearestMisfit), for a shortened step (step_halving.h).
float tryParameters(std::span<const float> parameters, SoundingRecord& record, ForwardSolver solver,
                    const SolverContext& context, IterationWorkspace& work, InversionObserver& observer);

}  // namespace orva
