// The destination's image and its rows, for the screen driver.

#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/field_surface.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/core/truncation.h"
#include "toolkit/window/window_table.h"

#include <cstdint>

namespace orva {

platform::Canvas* screenSurface() {
  const GraphicsState& state = graphicsState();
  switch (state.destKind) {
    case kDestWindow: return windowCanvas(state.destNumber);
    // Bitmap destinations are numbered from 1 while bitmapSurface is given one less, so destNumber
    // 1 asks for surface 0.
    case kDestBitmap: return bitmapSurface(state.destNumber - 1);
    case kDestDialogField: return fieldCanvas(state.destDialog, state.destNumber);
    case kDestPicture: {
      PictureSlot* slot = currentPictureSlot();
      // The slot and its picture are both tested before the canvas is taken, so a slot without a
      // picture gives nullptr.
      return slot != nullptr && slot->picture != nullptr ? slot->picture->canvas() : nullptr;
    }
    default: return nullptr;
  }
}

// On a surface 100 rows high, y 0 gives row 99 and y 99 gives row 0; the 64-bit difference cannot
// overflow before clamping.
int screenRow(int y) { return clampToInt(std::int64_t{graphicsState().surfaceHeight} - y - 1); }

platform::Pixel screenPixel(int x, int y) { return {x, screenRow(y)}; }

}  // namespace orva
