#pragma once
// Curves and single pen moves through a plot frame. Data points are mapped with DataToPaperX/Y,
// so the caller first makes the frame's origin the plotting origin (PlotPen with -3).

#include "util/plot_frame.h"

#include <span>

namespace orva {

// The curve through the first n points (n cut to the arrays), as a line clipped to the frame's
// clip window, or (symbols set) as a symbol at each point within 1 % of that window. Nothing is
// drawn when the window's area is not positive. A point with x or y above 1e10 is missing and
// lifts the pen. Unless the frame's UnbrokenCurves is set, the pen also lifts after an inner
// point where the curve turns back (a local maximum of x on a curve running left to right
// overall, a local minimum on one running right to left) and between two inner points of equal
// x. Symbols have half sizes min(0.03, 0.01 sqrt(window area)); a negative y on a logarithmic y
// axis, or the frame's AlternateSymbols, asks for the alternative symbol. The clip window becomes
// the library clip window.
void PlotCurve(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame);
// PlotCurve without lifting the pen where x turns back or repeats; the pen colour is selected
// again afterwards.
void PlotPolyline(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame);

// A pen-down move (DrawToData) or pen-up move (MoveToData) to the data point.
void DrawToData(float x, float y, const PlotFrame& frame);
void MoveToData(float x, float y, const PlotFrame& frame);

}  // namespace orva
