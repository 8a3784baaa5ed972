/*
 * Hands out one shared hardcopy state, constructed on the first call.
 */
#include "toolkit/hardcopy/hardcopy_state.h"

namespace orva {

HardcopyState& hardcopyState() {
  static HardcopyState state;
  return state;
}

}  // namespace orva
