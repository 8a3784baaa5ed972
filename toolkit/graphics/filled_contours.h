#pragma once
// Filled contour plots: colour bands of a grid of values.

#include <span>

namespace orva {

// For a grid plot (type 8, not 3-D, grid mode 0): every part of the frame whose value lies in band
// b (level(b - 1) <= v < level(b), levels setCount - 1 reals strictly increasing, else error 43 and
// nothing drawn; without levels, equal steps over the value range) is filled in set b's style:
// styleA the fill style (0: not filled), styleB the density, styleC the direction, colourA the
// colour, colourB the second colour of style 3. Cells wholly in one band are rectangles (runs of
// them in a row merged); cells that cross a level are filled as S x S sub-rectangles by the value
// estimated at their centres (S option 18), or shaded between their corners' band colours with
// option bit 11. A cell with one undefined corner is its triangle of the other three; with more,
// a hole. xs (nx reals) and ys (ny reals) are node coordinates, empty for equal steps. rows is not
// used.
void IPgConFill2(std::span<const float> z, int leading, int rows, std::span<const float> levels = {},
                 std::span<const float> xs = {}, std::span<const float> ys = {});

}  // namespace orva
