#pragma once
// What an iteration tries when no trial of its damping search bettered the model: the step of the
// trial of least misfit, cut in half, and again, up to four times, until a model betters the one
// the iteration started from. Occam's inversion halves its step so when no damping lowers the
// misfit (Constable, Parker and Constable 1987, Geophysics 52, 289-300): its damping weighs the
// roughness of the model, not the length of the step, so that more damping pulls the model
// towards a smoother one instead of shortening the step; a Gauss-Newton step too long for the
// misfit's curvature still leads downhill over a shorter length. Without it such an iteration
// changed nothing and the loop's ratio test stopped the run on a slope.
// Each halved step is judged as a trial of the search (a better misfit becomes the best).

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

namespace orva {

// Most halvings of the step of least misfit.
inline constexpr int kMostStepHalvings = 4;

// After DampSearch (work as it leaves it): when work.bestMisfit is not below the reference and a
// trial was measured, tries the parameters before the iteration times (nearest / before)^(1/2^k),
// k = 1..kMostStepHalvings (a parameter the step left as it was stays), until one betters the
// reference. On Cancel work.cancelled is set and the record holds the parameters before the
// iteration.
void halveStepOfLeastMisfit(SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
                            IterationWorkspace& work, InversionObserver& observer);

}  // namespace orva
