#pragma once
// Bilinear interpolation in a table of values over two monotone axes, for contour plots of a
// family of responses.

#include <span>

namespace orva {

// Z(i, j), the value at (X(i), Y(j)), is stored column by column: Z[(j - 1) nx + i - 1]. X and Y
// are each monotone, increasing or decreasing (repeated abscissae are passed over); nx and ny are
// clamped to X, Y and the columns Z holds. Values above 1e10 are missing.
//
// The point is interpolated linearly along X in the two rows that bracket y, then along Y; outside
// the table the end intervals are extended linearly. Where one of the two values of an interval is
// missing, the other is taken when the point lies nearer to it, otherwise the result is missing.
// An axis with one abscissa is not interpolated along (the table is a line along the other); no
// values give 0.
float Interp2D(std::span<const float> Z, int nx, int ny, std::span<const float> X, std::span<const float> Y, float x,
               float y);

}  // namespace orva
