#pragma once
// Rubber bands that follow the mouse pointer: shapes drawn in exclusive-or mode, so that drawing
// one twice leaves the screen as it was. Corners are window units (0..10000, y downwards); the
// shapes are drawn straight on the toolkit in page units, without the plotting origin, and leave
// the plotter's last pen point alone. The XOR flag and drawing mode are put back afterwards; the
// pen colour stays selected.

namespace orva {

// The outline: (x1, y1), (x1, y2), (x2, y2), (x2, y1) and back.
void XorRectangle(int ix1, int iy1, int ix2, int iy2);
void XorLine(int ix1, int iy1, int ix2, int iy2);
void XorVerticalLine(int ix, int iy1, int iy2);
// Two joined segments: from the first point through the second to the third.
void XorTwoSegments(int ix1, int iy1, int ix2, int iy2, int ix3, int iy3);

}  // namespace orva
