#pragma once
// Curves and single pen moves through a plot frame. Data points are mapped with DataToPaperX/Y,
// so the caller first makes the frame's origin the plotting origin (PlotPen with -3).

#include "util/plot_frame.h"

#include <cstddef>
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
// PlotCurve with the points of negative y (lines to them, or their symbols) in the neighbouring
// pen (neighbourPen) and the others in the pen colour, which is selected again afterwards.
void PlotCurveSigned(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame);
// PlotCurve whose lines go straight to PlotPen, unclipped: a point outside the frame's clip window
// (bounds included) is not drawn to and lifts the pen. With symbols the library clip window is
// left as it is.
void PlotCurveUnclipped(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame);
// PlotCurve for curves drawn in XOR mode over each other: in XOR mode, each turn-back of x switches
// the following run between the neighbouring pen, one pixel higher, and the pen colour in place,
// so that overlapping runs do not cancel. The pen colour is selected again afterwards.
void PlotCurveXor(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame);

// True when the curve of n points turns back at inner point i (0-based): a local maximum of x on a
// curve running left to right overall, a local minimum on one running right to left.
bool curveTurnsBackAt(std::span<const float> x, std::size_t i, std::size_t n);
// The pen beside a pen, for a second kind of point: pen - 1 for pens 11..15, else pen + 1.
int neighbourPen(int pen);

// A pen-down move (DrawToData) or pen-up move (MoveToData) to the data point.
void DrawToData(float x, float y, const PlotFrame& frame);
void MoveToData(float x, float y, const PlotFrame& frame);

}  // namespace orva
