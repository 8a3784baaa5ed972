#pragma once
// Solid fills of the pen plotter in page inches relative to the plotting origin (their points
// scaled by the plotting factor like the pen's, EraseBox's excepted). Each selects its
// colour (a palette number) first and leaves it selected, so the next pen-down move selects the pen
// colour again. A fill with a corner that is not finite draws nothing.

#include <span>

namespace orva {

inline constexpr int kPenSolidFillStyle = 4;  // IGrHatchStyle: solid

// The box with corners (x1, y1) and (x2, y2), in either order, filled solid (fill style 4) as a
// direction-2 trapezium of width |width fx|: a box when width is its x extent, as callers pass.
void FillBox(float x1, float y1, float x2, float y2, float width, int colour);
// The same shape in pen 15 ("White"); the corners are passed as given (the toolkit orders a
// direction-2 trapezium by y) and the fill style is left as it is.
void EraseBox(float x1, float y1, float x2, float y2, float width);
void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int colour);
// The whole page (10 x 8 inches) filled solid in pen 15 ("White"), wherever the plotting origin
// lies and whatever the factor.
void ClearPage();
// The simple polygon of the first n points (n clamped to the arrays); the caller's arrays are
// left as they are.
void FillPolygon(std::span<const float> x, std::span<const float> y, int n, int colour);

}  // namespace orva
