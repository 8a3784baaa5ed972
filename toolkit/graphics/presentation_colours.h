#pragma once
// Colours of the shaded presentation plots, which hand the shaded fill RGB values whatever the
// colour model.

#include <span>

namespace orva {

// The RGB value of a colour of the current model (a palette entry's in the palette model).
int presentationRgb(int colour);

// IGrPolygonShaded with RGB vertex colours: the colour model is RGB during the call.
void shadedPolygonRgb(std::span<const float> x, std::span<const float> y, std::span<const int> rgb, int n);

}  // namespace orva
