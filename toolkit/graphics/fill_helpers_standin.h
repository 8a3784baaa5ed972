#pragma once
// Stand-ins for the hatch and fill helpers of the software geometry until it exists, with the
// behaviour the fills rely on: line spacing and alignment per pass, the second line set of
// two-colour soft fills, outlines by clipped lines, edge crossings, and hatch lines over a polygon
// (YYHatchFill here crosses the polygon with each line of the family and draws the inside pieces).
// The software geometry replaces this file and fill_helpers_standin.cpp.

namespace orva {

// Pass 1 (screen) or 2 (hardcopy): the line steps and alignment moduli in x and y for the current
// style and density d, the inset (1 on the screen side when the drawing mode is not copy) and
// whether consecutive lines alternate their direction (hardcopy hatching).
void YYHatchSpacing(int pass, int density, float& xStep, float& yStep, int& xModulus, int& yModulus, int& inset,
                    bool& alternate);

// Hatch lines of the current style and direction over the polygon of the first n vertex buffer
// entries, within its bounding box, as device-pixel lines.
void YYHatchFill(int pass, float xmin, float ymin, float xmax, float ymax, int n);

// Lines of one direction (1 rising, 2 falling, 3 horizontal, 4 vertical) across the polygon of the
// first n vertex buffer entries, `step` apart from `start`, each line cut to the polygon and
// shortened by the inset at both ends; every other line reversed when alternate is set.
void hatchPolygonLines(int direction, float start, float step, float limit, int n, float inset, bool alternate);

// The two-colour soft fill's second set of lines: after set 1 it makes the previous colour current
// for that side and gives set number 2 (unless that side has one colour); after set 2 it restores
// the colours.
void YYHatchSecondSet(int pass, int& set);

// The four sides of a device rectangle as clipped lines, first for the screen, then the hardcopy;
// in a drawing mode other than copy each corner is drawn once.
void YYRectOutline(float xmin, float ymin, float xmax, float ymax);

// Lines between consecutive vertices of the vertex buffers while outlineFill is set, and the
// closing line when closed.
void YYVertexOutline(int n, bool closed);

// x at height y on the line through two vertices, and y at x; a line parallel to the asked axis,
// or a result beyond +-2147480064, gives 2147480064.
float YYEdgeX(float xa, float ya, float xb, float yb, float y);
float YYEdgeY(float xa, float ya, float xb, float yb, float x);

}  // namespace orva
