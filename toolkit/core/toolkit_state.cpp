/*
 * Holds the one process-wide ToolkitState, constructed on the first call.
 */
#include "toolkit/core/toolkit_state.h"

namespace orva {

ToolkitState& toolkitState() {
  static ToolkitState state;
  return state;
}

}  // namespace orva
