// The screen driver's shaded polygon (opcode 40): the vertices onto the surface's pixels (values
// below 0 rounded downwards), then the toolkit's scan fill within the clip rectangle, one pixel at a time
// (the screen offers no shaded fill of its own here).

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/core/truncation.h"

#include <algorithm>

namespace orva {

namespace {

constexpr float kNegativeRounding = 0.999f;

// Truncation, with values below 0 first lowered by 0.999 (so that they round downwards).
int pixelOf(float value) { return truncToInt(value < 0.0f ? value - kNegativeRounding : value); }

// The pixel in the colour; on a 256-colour screen in the palette entry nearest to it.
void YYGdiScanPixel(platform::Canvas& canvas, int x, int row, int rgb) {
  if (graphicsState().deviceColours == kPaletteScreenColours) {
    int index = 0;
    YYNearestColour(rgb, index);
    rgb = screenDriverState().palette[static_cast<std::size_t>(std::clamp(index, 0, kScreenPaletteSize - 1))];
  }
  platform::setPixel(canvas, {x, row}, rgb);
}

}  // namespace

void shadedPolygonOpcode(platform::Canvas& canvas) {
  const GraphicsState& s = graphicsState();
  const auto onSurface = [&s](float x, float y) {
    return std::array<int, 2>{pixelOf(x), pixelOf(static_cast<float>(s.surfaceHeight) - y - 1.0f)};
  };
  ShadedPolygon polygon = vertexPolygon(onSurface);
  const PixelBounds bounds{s.clipIX0, screenRow(s.clipIY1), s.clipIX1, screenRow(s.clipIY0)};
  YYScanFill(s.screenInfo.gradientFill, bounds, polygon,
             [&canvas](int x, int row, int rgb) { YYGdiScanPixel(canvas, x, row, rgb); }, nullptr);
}

}  // namespace orva
