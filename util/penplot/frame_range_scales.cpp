/*
 * Sets an axis's range words from data bounds, writing through the FrameAxis view into the frame
 * itself.
 */
#include "util/penplot/frame_range_scales.h"

#include "util/penplot/axis_scales.h"

namespace orva {

void scaleAxisRange(float lo, float hi, const FrameAxis& axis) {
  if (axis.isLogarithmic()) {
    int low = 0;
    int high = 0;
    LogDecadeRange(lo, hi, low, high);
    axis.decadeOrMinor = low;
    // Bounds that give equal decades still get one division, because zoomAxis divides by this
    // count.
    axis.divisions = high - low > 0 ? high - low : 1;
    axis.step = 0.0f;
  } else {
    NiceScale(lo, hi, axis.start, axis.step, axis.divisions, axis.decadeOrMinor);
  }
}

void ScaleFrameRangeX(float lo, float hi, PlotFrame& frame) { scaleAxisRange(lo, hi, xAxisOf(frame)); }
void ScaleFrameRangeY(float lo, float hi, PlotFrame& frame) { scaleAxisRange(lo, hi, yAxisOf(frame)); }

}  // namespace orva
