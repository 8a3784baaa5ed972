#include "toolkit/graphics/graphics_state.h"

namespace orva {

GraphicsState& graphicsState() {
  // Initialised at compile time: no first-call guard on every one of its calls (several a line drawn).
  static constinit GraphicsState state;
  return state;
}

}  // namespace orva
