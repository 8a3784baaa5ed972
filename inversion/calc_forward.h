#pragma once
// CalcForward: the computation of Calculate > Forward, also run by the layered-model dialog and
// while the model is dragged with the mouse. Computes the response of the sounding's current model
// with the solver the ForwardRoutineTable gives its DataTypeName; it draws nothing (the shell
// redraws the sounding window after it).

#include "data/sounding_record.h"
#include "forward/solver_context.h"

namespace orva {

// Clears the sounding's resolution-present, equivalence-present and model-present flags (an edited
// model invalidates them) and runs the solver on the sounding with the context.
void CalcForward(SoundingRecord& sounding, const SolverContext& context);

}  // namespace orva
