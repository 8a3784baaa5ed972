#include "toolkit/graphics/graphics_state.h"

namespace orva {

GraphicsState& graphicsState() {
  static GraphicsState state;
  return state;
}

}  // namespace orva
