#pragma once
// The filled polygon of any shape: the fill opcode to the destinations that fill by themselves,
// and outline, hatching and software fills drawn as lines.

#include <span>

namespace orva {

// Fills and outlines the polygon of the first n points (cut to the arrays); a last point equal to
// the first is dropped. deviceFlag 0: the points are user units, and the pen ends at the first
// point; any other value: device pixels, and the pen stays. A single point, a polygon with a point
// that is not finite and one whose box misses the clip rectangle draw nothing.
// - Styles 3 and 4: the screen side gets opcode 15 (16 for style 4, or for style 3 with equal
//   colours); a destination that asks for a software fill gets horizontal scan lines.
// - Styles 0..2: no opcode to the screen side; on each active destination the outline (while the
//   outline flag is set), then the hatch: diagonal directions by YYHatchFill, horizontal and
//   vertical ones as scan lines, which start at the centre of the pixel row (or column) of the
//   polygon's low limit on the screen side.
// An open hardcopy gets opcode 15 with code 1 before the lines and with code -1 after them. A
// polygon with more than 99 edges across one scan line reports error 49 under "YYPolygon" and the
// fill stops there.
void YYPolygon(std::span<const float> x, std::span<const float> y, int n, int deviceFlag);

}  // namespace orva
