#pragma once
// The DXF colour numbers 1..255 as RGB values (r + 256 g + 65536 b) and the number nearest to a
// colour, and the colour forms of option 23.

namespace orva {

inline constexpr int kDxfColourCount = 255;

// Entry k (1..255) of the DXF colour table; 0 for k outside it.
int YYDxfPaletteRgb(int k);

// The DXF colour number of an RGB value: the first entry holding it, else the entry nearest to it
// on the HSV cone (s v cos h, s v sin h, v), ties to the lowest number.
int YYDxfColourIndex(int rgb);

}  // namespace orva
