/*
 * Drops a sounding's earlier results, then dispatches to the solver matching it.
 */
#include "inversion/calc_forward.h"

#include "base/logical.h"
#include "inversion/forward_routine_table.h"

namespace orva {

void CalcForward(SoundingRecord& sounding, const SolverContext& context) {
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  // Cleared before the solve, so any flag the solver sets survives.
  sounding.ResponseValid = kFalse;
  ForwardSolverFor(sounding)(sounding, context);
}

}  // namespace orva
