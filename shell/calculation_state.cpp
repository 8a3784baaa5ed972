/*
 * Gathers the solver settings, reading the calculation method afresh at each call.
 */
#include "shell/calculation_state.h"

#include "data/settings_common.h"

namespace orva {

SolverContext solverContext(CalculationState& state) {
  return {state.messages, settingsCommon().Method, /*concurrentRuns=*/true, state.solverInPlace};
}

}  // namespace orva
