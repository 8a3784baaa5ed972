#include "util/penplot/frame_zoom.h"

#include "util/penplot/axis_scales.h"
#include "util/penplot/frame_axis.h"
#include "util/penplot/frame_range_scales.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/window_units.h"

#include <cmath>
#include <utility>

namespace orva {
namespace {

// The decades of a box from a to b (a <= b, both above 0) on a logarithmic axis showing the
// decades shownLow .. shownLow + shownCount. The decades the box reaches into (LogDecadeRange), so
// that all of it stays in view; but a box reaching into every decade shown would give them all
// back and zoom nothing, so then each end is rounded to its nearest decade instead, at least one
// decade (the one holding the box's middle when both ends round to the same).
void zoomDecades(float a, float b, int shownLow, int shownCount, int& low, int& count) {
  int high = 0;
  LogDecadeRange(a, b, low, high);
  if (low > shownLow || high < shownLow + shownCount) {
    count = high - low;
    return;
  }
  const double la = std::log10(static_cast<double>(a));
  const double lb = std::log10(static_cast<double>(b));
  low = static_cast<int>(std::lround(la));
  high = static_cast<int>(std::lround(lb));
  if (high <= low) {
    low = static_cast<int>(std::floor(0.5 * (la + lb)));
    high = low + 1;
  }
  count = high - low;
}

// New ranges for one axis between the data values a <= b, keeping its length; a decreasing
// linear axis stays decreasing.
void zoomAxis(float a, float b, const FrameAxis& axis) {
  const float length = static_cast<float>(axis.divisions) * axis.inchesPerUnit;
  const bool decreasing = !axis.isLogarithmic() && axis.step < 0.0f;
  if (axis.isLogarithmic() && a > 0.0f && std::isfinite(b)) {
    zoomDecades(a, b, axis.decadeOrMinor, axis.divisions, axis.decadeOrMinor, axis.divisions);
    axis.step = 0.0f;
  } else {
    scaleAxisRange(a, b, axis);
  }
  if (decreasing) {
    axis.start += static_cast<float>(axis.divisions) * axis.step;
    axis.step = -std::fabs(axis.step);
  }
  axis.inchesPerUnit = length / static_cast<float>(axis.divisions);
}

std::pair<float, float> ascending(float a, float b) { return b < a ? std::pair{b, a} : std::pair{a, b}; }

bool otherAxisRange(const ConstFrameAxis& a, const ConstFrameAxis& b) {
  return a.divisions != b.divisions || a.decadeOrMinor != b.decadeOrMinor || a.start != b.start ||
         a.step != b.step || a.inchesPerUnit != b.inchesPerUnit || a.logarithmic != b.logarithmic;
}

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

bool showsOtherRanges(const PlotFrame& a, const PlotFrame& b) {
  return otherAxisRange(xAxisOf(a), xAxisOf(b)) || otherAxisRange(yAxisOf(a), yAxisOf(b));
}

}  // namespace orva
