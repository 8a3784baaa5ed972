#pragma once
// The outline of an axis-parallel ellipse drawn with pen moves.

namespace orva {

// Centred at page point (xc, yc) (relative to the plotting origin) with full extents width (x)
// and height (y): four quarters of n points each (n clamped to 3..25), each begun with a pen-up
// move and continued with pen-down moves, meeting end to start, so the outline is closed. The y
// offset at x offset u is height/2 * sqrt(|1 - 4u^2/width^2| + 1e-20); an ellipse of no width
// is the vertical line of its height.
void PlotEllipse(float xc, float yc, float width, float height, int n);

}  // namespace orva
