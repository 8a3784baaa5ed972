#pragma once
// Grid lines inside plot frames. They live with the plots rather than with the pen-plotting
// library because their pen is the user's axis colour (SettingsCommon::KGRID).

#include "util/plot_frame.h"

#include <span>

namespace orva {

inline constexpr int kReferenceLinePen = 11;  // "Light Red"

// For each of the first n frames (n cut to the span), after making the frame's origin the
// plotting origin:
// - grid: per x division, the minor vertical lines over the full height in pen minorPenX (none
//   when it is 0 or less): at 2..9 of the decade on a logarithmic axis, at j / m of the division
//   (j = 1..m - 1, m the minor subdivisions) on a linear one; then, in the axis pen (KGRID), the
//   major line at the division's end (all divisions but the last). Then the same across for y.
// - referenceLines: in pen 11 a vertical line at data x = 1 and, on a logarithmic y axis, a
//   horizontal line at data y = 10, each only where it falls within the frame.
// The pen is left as the last one selected. Frames whose axes have no positive finite length, or
// more divisions than an axis can draw (kMostAxisDivisions), get no lines.
void DrawFrameGrid(std::span<PlotFrame> frames, bool grid, int minorPenX, int minorPenY, bool referenceLines, int n);

}  // namespace orva
