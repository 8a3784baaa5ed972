#pragma once
// Circles and ellipses: the shape as an opcode to each destination, and the hatching, software
// fills and outlines a destination leaves to the toolkit drawn as lines over a polygon of the
// ellipse.

namespace orva {

// The most vertices of the polygon that stands for an ellipse in the software parts.
inline constexpr int kMostEllipseVertices = 100000;

// An ellipse around (x, y) in user units: radius is the semi-axis along user x (user x units),
// ratio the other semi-axis over it. A radius or ratio not above 0 reports error 20 under the
// name in the routine-name buffer and draws nothing, the pen staying; otherwise the pen ends at
// the centre.
// Radii in device pixels, for each destination: the radius along user x is radius times the
// device pixels per user x unit (across at orientations 0 and 180, up at 90 and 270); the other
// is ratio times that times the destination's aspect factor, 1 on the screen side and, on the
// hardcopy, the factor that keeps a circle round when the driver stretches the surface to its
// page (page width / height over surface width / height; its inverse when turned).
// Nothing is drawn when the ellipse misses the clip rectangle or is not finite. Otherwise:
// - the screen side gets opcode 5 for style 3 (6 for style 4, or for style 3 with equal colours),
//   or for styles 0..2 opcode 4, the outline, while the outline flag is set;
// - an open hardcopy gets opcode 5 with code 1, its own radii and a line spacing of 100 (the
//   driver may change it); an answer of code -1 asks for the outline as lines; it gets opcode 5
//   with code -1 at the end;
// - styles 1 and 2 are hatched (YYHatchFill) on every active destination over a polygon of 2M
//   vertices, M = 25 + 75 R div W (R the destination's radius across, truncated; W the surface
//   width), limited to kMostEllipseVertices, within the ellipse's box cut to the clip rectangle;
//   styles 3 and 4 are drawn for a destination that asks for a software fill as horizontal lines
//   one y spacing apart across the ellipse, inset at both ends.
void YYEllipse(float x, float y, float radius, float ratio);

// A circle (ratio 1) around (x, y), reporting as "IGrCircle".
void IGrCircle(float x, float y, float radius);
// A circle around the pen position, reporting as "IGrCircleRel"; the pen stays there.
void IGrCircleRel(float radius);

}  // namespace orva
