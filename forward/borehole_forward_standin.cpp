/*
 * Marks the sounding as not built under the solver's name, computing nothing.
 */
#include "forward/borehole_forward_standin.h"

#include "forward/solver_not_built.h"

namespace orva {

void BoreholeForward(SoundingRecord& sounding) { markSolverNotBuilt(sounding, "BoreholeForward"); }

}  // namespace orva
