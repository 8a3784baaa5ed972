/*
 * Stores the logarithmic switch in the frame before scaling it, because the scaling call gets the
 * choice only through the frame.
 */
#include "plots/axis_from_range.h"

#include "util/penplot/frame_range_scales.h"

namespace orva {

void scaleXAxis(PlotFrame& frame, float lo, float hi, bool logarithmic) {
  frame.XLogarithmic = logarithmic ? kTrue : kFalse;
  ScaleFrameRangeX(lo, hi, frame);
}

void scaleYAxis(PlotFrame& frame, float lo, float hi, bool logarithmic) {
  frame.YLogarithmic = logarithmic ? kTrue : kFalse;
  ScaleFrameRangeY(lo, hi, frame);
}

}  // namespace orva
