/*
 * Converts the wanted slope from axis units to page inches, then draws the line through the middle
 * of the frame as one pen-up move and one pen-down stroke. The frame's clip window is set first,
 * because a steep line leaves the frame at top or bottom before it reaches either end.
 */
#include "util/penplot/reference_line.h"

#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_axis.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>

namespace orva {
namespace {

// Page inches per axis unit (a decade on a logarithmic axis, a data unit on a linear one).
float inchesPerAxisUnit(const ConstFrameAxis& axis) {
  if (!axis.isLogarithmic()) return axis.scale;
  // A scale that is not above zero counts as 1 here.
  return axis.scale > 0.0f ? axis.inchesPerUnit * axis.scale : axis.inchesPerUnit;
}

float axisLength(const ConstFrameAxis& axis) { return static_cast<float>(axis.divisions) * axis.inchesPerUnit; }

}  // namespace

void PlotReferenceLine(PlotFrame& frame, float slope) {
  const PlotFrame& words = frame;
  const float width = axisLength(xAxisOf(words));
  const float centreX = width / 2.0f;
  const float centreY = axisLength(yAxisOf(words)) / 2.0f;
  // With slope -0.5, 2 in per y unit and 1 in per x unit this gives -0.5 * 2 / 1 = -1.
  const float pageSlope = slope * inchesPerAxisUnit(yAxisOf(words)) / inchesPerAxisUnit(xAxisOf(words));
  // Takes the magnitude since an axis may run leftward; the negated test also stops a NaN width,
  // and a zero x scale ends up non-finite.
  if (!(std::fabs(width) > 0.0f) || !std::isfinite(pageSlope)) return;
  SetClipWindow(frame.ClipLowX, frame.ClipHighX, frame.ClipLowY, frame.ClipHighY);
  ClippedPlot(0.0f, centreY - pageSlope * centreX, kPenUp, frame);
  ClippedPlot(width, centreY + pageSlope * (width - centreX), kPenDown, frame);
}

}  // namespace orva
