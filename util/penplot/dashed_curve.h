#pragma once
// Dashed curves through a plot frame.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// The curve through the first n data points (mapped through the frame; n cut to the arrays) as
// dashes of `dash` inches and gaps of `gap` inches measured along the curve, running on across
// the points; the first dash starts at the first point. A dash whose end lies outside the bounds
// is made with the pen up. Bounds: none while the library clip window is disabled, else that
// window while it is active, else the frame's clip window. The curve ends at a point that repeats
// the last one (less than 1e-20 inch away) or lies at no finite distance. A negative or not finite
// dash or gap counts as 0, and the curve also ends before a segment that would take more than
// 100000 dashes (one far off the page, or dashes of no length), so the work stays bounded.
void PlotDashed(std::span<const float> x, std::span<const float> y, int n, float dash, float gap,
                const PlotFrame& frame);
// The curve split after each point where x turns back (curveTurnsBackAt), each run drawn with
// PlotDashed, so that a curve that doubles back is not joined across the turn.
void PlotDashedRuns(std::span<const float> x, std::span<const float> y, int n, float dash, float gap,
                    const PlotFrame& frame);

}  // namespace orva
