#pragma once
// Filled shapes: rectangles, axis-parallel parallelograms, triangles, simple polygons (split into
// triangles), polygons with a colour per vertex, and the box behind a text string. Outline, fill
// style, density and direction come from the drawing attributes. All fills share one protocol with
// the devices: a device fills styles 3 and 4 itself unless it asks the toolkit to (its soft-fill
// flag); styles 1 and 2 and every fill a device declines are drawn as clipped lines; an open
// hardcopy receives the style-3 opcode before (code as the shape gives) and after (code -1) the
// lines meant for it. Every shape moves the pen to its first point, also when nothing was visible;
// a shape refused with an error leaves the pen where it was.

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace orva {

// Opposite corners in user units; error 22 when they share an x or a y.
void IGrRectangle(float x1, float y1, float x2, float y2);
// From the pen position to the pen position plus (dx, dy); error 22 when either is 0.
void IGrRectangleRel(float dx, float dy);
// Corners in real device pixels; no size check; the pen takes the first corner's values.
void YYRectangleDevice(float x1, float y1, float x2, float y2);

// A parallelogram with two sides of the given length parallel to an axis: orientation 1 vertical
// sides from (x1, y1) and (x2, y2), 2 horizontal sides. Error 21 for a length not above 0, 22 when
// the points share the x (orientation 1) or the y (2).
void IGrTrapezium(float x1, float y1, float x2, float y2, float length, int orientation);

// A triangle; three corners on one vertical or horizontal line report error 22 when the outline is
// on, and do nothing otherwise.
void IGrTriangle(float x1, float y1, float x2, float y2, float x3, float y3);
// Corners at the pen position, pen + (dx1, dy1) and pen + (dx2, dy2).
void IGrTriangleRel(float dx1, float dy1, float dx2, float dy2);

// A simple (non-self-crossing) polygon of the first n points, filled as triangles without inner
// edges and outlined; a polygon whose borders cross reports error 28 and the triangles found
// before are filled.
void IGrPolygonSimple(std::span<const float> x, std::span<const float> y, int n);

// A polygon with a colour per vertex (palette numbers or RGB values by the colour model), filled
// by the devices with interpolated colours (opcode 40 to both sides); no outline, no clipping here.
void IGrPolygonShaded(std::span<const float> x, std::span<const float> y, std::span<const int> colours, int n);

// Splits the simple polygon of the first n points into triangles, as triples of 1-based vertex
// numbers (ear clipping); count is their number, n - 2 for a simple polygon. Borders that cross
// report error 28 under the name in the routine-name buffer; the triangles found so far remain.
void YYPolygonTriangulate(std::span<const float> x, std::span<const float> y, int n,
                          std::vector<std::array<int, 3>>& triangles, int& count);

// Fills the box behind a text string at (x, y) (device units) in the previous colour: on the
// hardcopy only when screenFlag is 0, on the screen only when hardcopyFlag is 0, else on both.
// The box follows the text's advance and up vectors; stacked text gets a column of count cells.
void YYTextBackground(float x, float y, std::string_view text, int length, int screenFlag, int hardcopyFlag,
                      int count);

}  // namespace orva
