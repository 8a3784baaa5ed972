#pragma once
// Contour lines of a grid of values (plot type 8, not 3-D). Levels are setCount reals, strictly
// increasing (else error 43 under the routine's name and nothing drawn); level n is drawn in the
// line type styleA(n) (-999: no line) and colour colourA(n) of set n, or along the colour range
// from colourA of set 1 to that of set 2 in grid mode 3. Nodes whose value is not defined (not a
// number, or the missing value) are holes: lines end at them. Grids that do not fit their set-up
// (one column, fewer values, coordinates or levels than it needs) draw nothing.

#include <span>

namespace orva {

// The line type styleA of a set drawn without a line.
inline constexpr int kNoContourLine = -999;

// Contours of the grid z (leading dimension L) at the levels, or at setCount equal steps over the
// value range (the highest at z2) without them; regular nodes over the data ranges without xs and
// ys, else the given coordinates (the missing array made regular). rows is not used.
void IPgContourPlot(std::span<const float> z, int leading, int rows, std::span<const float> levels = {},
                    std::span<const float> xs = {}, std::span<const float> ys = {});

// Regular grids: each contour line is followed through the grid (nodes at equal steps from the
// smaller end of each data range), drawn as polylines of at most 500 points and labelled.
void IPgContour2Reg(std::span<const float> z, int leading, int rows, std::span<const float> levels);

// Grids with node coordinates xs (nx reals) and ys (ny reals): short segments cell by cell, each
// cell split into four triangles about its centre; no labels.
void IPgContour2Irreg(std::span<const float> z, int leading, int rows, std::span<const float> levels,
                      std::span<const float> xs, std::span<const float> ys);

}  // namespace orva
