#pragma once
// Filled boxes and polygons kept inside a plot frame.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// A solid box with corners in frame-relative page inches, clamped to the frame's clip window:
// where the window has x high > x low, x1 rises to x low and x2 falls to x high, and nothing is
// drawn when x1 and x2 are then equal (RealsEqual); y alike. The corners are changed in place and
// width receives x2 - x1 before the box is filled (FillBox).
void FillFrameBox(float& x1, float& y1, float& x2, float& y2, float& width, int colour, const PlotFrame& frame);

// The simple polygon of the first n data points (n cut to the arrays) filled solid in normal
// drawing mode: each point mapped through the frame and held inside its clip window (at most
// 0.01 inch below the high bound; below the low bound plus 0.001 it goes to 0.01 above it), then
// placed in absolute page inches (the frame's origin added). The plotter's XOR flag is left alone;
// a point that is still not finite then (a frame with words that are not numbers) draws nothing.
void FillDataPolygon(std::span<const float> x, std::span<const float> y, int n, int colour, const PlotFrame& frame);

}  // namespace orva
