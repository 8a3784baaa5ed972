/*
 * Packs colours into single RGB numbers and runs the shaded polygon fill with the colour model
 * switched to RGB, restoring it afterwards.
 */
#include "toolkit/graphics/presentation_colours.h"

#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"

namespace orva {

int presentationRgb(int colour) {
  int red = 0, green = 0, blue = 0;
  YYColourComponents(colour, red, green, blue);
  // Red 255, green 128, blue 0 give 33023.
  return red + 256 * green + 65536 * blue;
}

void shadedPolygonRgb(std::span<const float> x, std::span<const float> y, std::span<const int> rgb, int n) {
  GraphicsState& s = graphicsState();
  const int model = s.colourModel;
  s.colourModel = kRgbModel;
  IGrPolygonShaded(x, y, rgb, n);
  s.colourModel = model;
}

}  // namespace orva
