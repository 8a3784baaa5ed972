#pragma once
// InvertStep: one damped least-squares (Marquardt) iteration on the model of one record. It
// measures the residuals, takes the partial derivatives by perturbing each free parameter, forms
// the normal equations, lets the damping search find the best new model (never a worse one),
// and computes the parameter-resolution matrix of the result. Parameters are handled as log10
// values throughout.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"

namespace orva {

// record: the sounding (layered fits) or its SmoothTwin (smooth fits); solver: its forward solver.
// jacobianReuse (in/out): 0 fresh derivatives; nonzero: derivatives once, then corrected by each
// step (becomes 1). dialogId: the progress dialog, 106 interactive, 183 or 190 in batch runs.
// status (out): 0, or kAllocationFailed when the work storage or the resolution matrix cannot be
// had (the model is then unchanged, respectively changed without a resolution matrix).
//
// Cancel (a push button seen by a poll) before the best model is applied leaves the model (its
// parameters and soft limits) bit-identical to what it was on entry and gives back the entry
// model's response and misfit words; after it, Cancel only skips the resolution matrix.
void InvertStep(SoundingRecord& record, ForwardSolver solver, int& jacobianReuse, int dialogId, int& status);

}  // namespace orva
