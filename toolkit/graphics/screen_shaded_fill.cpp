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

// The RGB value of a vertex colour: a palette number in the palette model.
int vertexRgb(int colour) {
  if (graphicsState().colourModel != kPaletteModel) return colour;
  int rgb = 0;
  YYPaletteEntry(colour, rgb);
  return rgb;
}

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
  const VertexBuffers& v = vertexBuffers();
  const GraphicsState& s = graphicsState();
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(deviceParams().count, 0)), v.VertexX.size(),
                                  v.VertexY.size(), v.VertexColour.size()});
  ShadedPolygon polygon;
  polygon.count = static_cast<int>(n);
  polygon.deviceX.assign(v.VertexX.begin(), v.VertexX.begin() + static_cast<std::ptrdiff_t>(n));
  polygon.deviceY.assign(v.VertexY.begin(), v.VertexY.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    polygon.pixelX.push_back(pixelOf(v.VertexX[i]));
    polygon.pixelY.push_back(pixelOf(static_cast<float>(s.surfaceHeight) - v.VertexY[i] - 1.0f));
    polygon.colour.push_back(vertexRgb(v.VertexColour[i]));
  }
  const PixelBounds bounds{s.clipIX0, screenRow(s.clipIY1), s.clipIX1, screenRow(s.clipIY0)};
  YYScanFill(s.screenInfo.gradientFill, bounds, polygon,
             [&canvas](int x, int row, int rgb) { YYGdiScanPixel(canvas, x, row, rgb); }, nullptr);
}

}  // namespace orva
