#pragma once
// The range words of one frame axis from a data range, by the axis's logarithmic switch. The
// derived words are not brought up to date (SetPlotScales does that once the layout is known).

#include "util/penplot/frame_axis.h"
#include "util/plot_frame.h"

namespace orva {

// Logarithmic x axis: the lowest decade and the decade count (high - low, at least 1) of
// LogDecadeRange(lo, hi), step 0; the start value is left as it was. Linear x axis: start, step,
// division count and minor subdivisions from NiceScale(lo, hi).
void ScaleFrameRangeX(float lo, float hi, PlotFrame& frame);
// The same for y.
void ScaleFrameRangeY(float lo, float hi, PlotFrame& frame);

// The rule of both for one axis of a frame.
void scaleAxisRange(float lo, float hi, const FrameAxis& axis);

}  // namespace orva
