#pragma once
// Stand-in for the axes and grid lines of plot frames until the pen-plotting library has them:
// the behaviour the sounding window relies on (outline, ticks, labels of the annotated sides and
// their extents; grid lines in the settings' pens), drawn plainly. The axes and grid routines
// replace this file and frame_axes_standin.cpp.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// The frame's outline, its ticks and the tick labels of its annotated sides (decades of a
// logarithmic axis, start + i step of a linear one), relative to the plotting origin at the frame's
// origin. The division counts become their magnitudes; the label extents (words 13 to 15) are
// widened from what the caller put there. A frame of no size draws nothing.
void DrawAxes(PlotFrame& frame);

// For each of the first n frames (cut to the span), with the origin moved to the frame's origin:
// with grid set, lines across the frame at the inner divisions or decades in pen KGRID, and before
// them, for an axis whose minor pen is above 0, minor lines in that pen (2..9 times each decade, or
// at the minor subdivisions); with referenceLines set, in pen 11 a vertical line at x = 1 and, on
// a logarithmic y axis, a horizontal line at y = 10. The pen is left as the last one selected.
void DrawFrameGrid(std::span<PlotFrame> frames, bool grid, int minorPenX, int minorPenY, bool referenceLines, int n);

}  // namespace orva
