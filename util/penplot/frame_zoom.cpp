#include "util/penplot/frame_zoom.h"

#include "util/penplot/frame_axis.h"
#include "util/penplot/frame_range_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/window_units.h"

#include <cmath>
#include <utility>

namespace orva {
namespace {

// New ranges for one axis between the data values a <= b, keeping its length; a decreasing
// linear axis stays decreasing.
void zoomAxis(float a, float b, const FrameAxis& axis) {
  const float length = static_cast<float>(axis.divisions) * axis.inchesPerUnit;
  const bool decreasing = !axis.isLogarithmic() && axis.step < 0.0f;
  scaleAxisRange(a, b, axis);
  if (decreasing) {
    axis.start += static_cast<float>(axis.divisions) * axis.step;
    axis.step = -std::fabs(axis.step);
  }
  axis.inchesPerUnit = length / static_cast<float>(axis.divisions);
}

std::pair<float, float> ascending(float a, float b) { return b < a ? std::pair{b, a} : std::pair{a, b}; }

}  // namespace

void ZoomFrameX(int ix1, int ix2, PlotFrame& frame) {
  const auto [x1, x2] = ascending(PaperToDataX(windowToPageX(ix1), frame), PaperToDataX(windowToPageX(ix2), frame));
  zoomAxis(x1, x2, xAxisOf(frame));
  SetFrameScaleX(frame);
}

void ZoomFrameY(int iy1, int iy2, PlotFrame& frame) {
  const auto [y1, y2] = ascending(PaperToDataY(windowToPageY(iy1), frame), PaperToDataY(windowToPageY(iy2), frame));
  zoomAxis(y1, y2, yAxisOf(frame));
  SetFrameScaleY(frame);
}

// Each axis reads and writes only its own words, so the two zooms are independent.
void ZoomFrame(int ix1, int iy1, int ix2, int iy2, PlotFrame& frame) {
  ZoomFrameX(ix1, ix2, frame);
  ZoomFrameY(iy1, iy2, frame);
}

}  // namespace orva
