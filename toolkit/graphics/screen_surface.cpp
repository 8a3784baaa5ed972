// The destination's image and its rows, for the screen driver.

#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/field_surface.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orva {

platform::Canvas* screenSurface() {
  const GraphicsState& state = graphicsState();
  switch (state.destKind) {
    case kDestWindow: return windowCanvas(state.destNumber);
    case kDestBitmap: return bitmapSurface(state.destNumber - 1);
    case kDestDialogField: return fieldCanvas(state.destDialog, state.destNumber);
    default: return nullptr;
  }
}

int screenRow(int y) {
  const std::int64_t row = std::int64_t{graphicsState().surfaceHeight} - y - 1;
  return static_cast<int>(std::clamp<std::int64_t>(row, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

platform::Pixel screenPixel(int x, int y) { return {x, screenRow(y)}; }

}  // namespace orva
