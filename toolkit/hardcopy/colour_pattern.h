#pragma once
// Two small routines that several drivers share: the dither cells of the current colour for a
// raster output, and the value of a byte.

#include <cstdint>
#include <string_view>

namespace orva {

// Hardcopy option 6, the colour mode: 0 as drawn, 1 inverted, 2 black and white exchanged.
inline constexpr int kColourModeOption = 6;

// The kind for a subtractive (ink) raster.
inline constexpr int kSubtractivePattern = 2;

// The current colour as one dither cell per colour plane: 32 bits, four rows of 8 pixels (bits
// 0..7 the first row). The components take hardcopy option 6 (1 inverts each, 2 inverts black
// and white only) and, with kind 2 on a device of more than two colours, are inverted once more.
// A device of two colours (hardcopyInfo.colourCount 2) has one plane of the luminance
// (0.35 r + 0.59 g + 0.11 b) / 255, others three of r, g and b / 255. A plane of level L gets
// n = trunc(32 L + 0.5) bits, spread in runs (none below n 1, all above L 0.975), its repeating
// rows turned. value receives the first plane's cell; plane2 and plane3 the second and third
// planes' cells, or the first one's for a grey (components within 3 of each other) or one plane
// (inverted bit by bit under colour mode 1 or 2).
void YYColourPattern(int kind, std::int32_t& value, std::int32_t& plane2, std::int32_t& plane3);

// The dither cell of plane p (1, 2, 3) at a level 0..1.05 (the rule above, without inversions).
std::uint32_t YYPlaneCell(double level, int plane);

// The first byte of c as a number 0..255 (0 for an empty text).
int YYByteValue(std::string_view c);

}  // namespace orva
