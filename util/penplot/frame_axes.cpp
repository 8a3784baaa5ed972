/*
 * Draws a frame's box and inner ticks from its division counts and inches per division, then
 * leaves the outward ticks and numbers to the label routines. DrawAxes first normalises the counts
 * in the frame, checks that the box can be drawn, and moves the plotting origin, on which the
 * later coordinates depend. One tick length, worked out by tickLength, serves for ticks and text
 * height alike. TopLabelsHeight repeats the same checks and tick length without drawing or
 * changing the frame, so the two must be kept in step.
 */
#include "util/penplot/frame_axes.h"

#include "base/logical.h"
#include "util/penplot/axis_labels.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace orva {
namespace {

constexpr float kLargestSingleOutlineX = 12.0f;  // in: larger frames get doubled frame lines
constexpr float kLargestSingleOutlineY = 7.0f;
constexpr float kDoubledLineShift = 0.01f;       // in
constexpr float kTickPerSide = 0.035f;           // tick length per inch of the frame's mean side
constexpr float kTickPerDivision = 0.2f;         // ticks are at most a fifth of a division
constexpr float kShortestTick = 0.1f;            // shorter ticks become kRaisedTick
constexpr float kRaisedTick = 0.12f;

// The absolute value of the lowest 32-bit integer does not fit, so it becomes the highest one,
// which drawableDivisions then rejects.
std::int32_t magnitude(std::int32_t count) {
  return count == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                           : std::abs(count);
}

// A frame line, drawn again shifted by (dx, dy) on a large frame.
void frameLine(float x1, float y1, float x2, float y2, bool doubled, float dx, float dy) {
  penLine(x1, y1, x2, y2);
  if (doubled) penLine(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

void xLabels(float y, float tick, float h, PlotFrame& frame, XLabelRoom room) {
  if (frame.XStep != 0.0f) {
    LinearXLabels(0.0f, y, tick, h, frame, room);
  } else {
    LogXLabels(0.0f, y, tick, h, frame, room);
  }
}

void yLabels(float x, float tick, float h, PlotFrame& frame) {
  if (frame.YStep != 0.0f) {
    LinearYLabels(x, 0.0f, tick, h, frame);
  } else {
    LogYLabels(x, 0.0f, tick, h, frame);
  }
}

// The tick length of a frame whose axes have these lengths (inches) and divisions (inches each):
// 0.035 sqrt(area), limited as the frame asks and to a fifth of a division, kRaisedTick when short.
float tickLength(const PlotFrame& f, float lx, float ly, float dx, float dy) {
  // A 10 by 5 inch frame gives 0.035 * sqrt(50) = 0.247; with 1-inch y divisions the tick is cut
  // to 0.2. With 0.4-inch divisions it is cut to 0.08 and then raised to 0.12, which is more than
  // a fifth of a division.
  float longest = kTickPerSide * std::sqrt(lx * ly);
  if (isTrue(f.LimitTicks)) longest = std::min(longest, f.TickLengthLimit);
  if (isTrue(f.AnnotateBottom) || isTrue(f.AnnotateTop)) longest = std::min(longest, kTickPerDivision * dx);
  const float t = std::min(longest, kTickPerDivision * dy);
  return t < kShortestTick ? kRaisedTick : t;
}

}  // namespace

void DrawAxes(PlotFrame& f, XLabelRoom room) {
  // The signs must be read before the counts are made positive. As the frame keeps the positive
  // counts, a second call on it no longer sees the switches.
  const bool xSwitch = f.XDivisions < 0;
  const bool ySwitch = f.YDivisions < 0;
  f.XDivisions = magnitude(f.XDivisions);
  f.YDivisions = magnitude(f.YDivisions);
  const int nx = f.XDivisions;
  const int ny = f.YDivisions;
  const float dx = std::fabs(f.XInchesPerUnit);
  const float dy = std::fabs(f.YInchesPerUnit);
  const float lx = static_cast<float>(nx) * dx;
  const float ly = static_cast<float>(ny) * dy;
  // The negated test also refuses a zero length. The counts have already been written back by
  // then, even though nothing is drawn.
  if (!(std::isfinite(lx) && std::isfinite(ly) && lx * ly > 0.0f) || !drawableDivisions(nx) ||
      !drawableDivisions(ny)) {
    return;
  }
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  // With negative inches per division the axis runs left or down from the origin, so the box's low
  // corner moves: 5 divisions of -2 inches give x0 = -10 and a box from -10 to 0.
  const float x0 = f.XInchesPerUnit < 0.0f ? static_cast<float>(nx) * f.XInchesPerUnit : 0.0f;
  const float y0 = f.YInchesPerUnit < 0.0f ? static_cast<float>(ny) * f.YInchesPerUnit : 0.0f;
  const bool doubled = !((lx <= kLargestSingleOutlineX && ly <= kLargestSingleOutlineY) || isTrue(f.SingleOutline));

  const float t = tickLength(f, lx, ly, dx, dy);
  const float h = t;

  for (int i = 0; i <= nx; ++i) {
    const float x = x0 + static_cast<float>(i) * dx;
    if (i == 0 || i == nx) {
      frameLine(x, y0, x, y0 + ly, doubled, kDoubledLineShift, 0.0f);
    } else {
      penLine(x, y0 + ly, x, y0 + ly - t);
    }
    // The extents only widen here, so the caller's starting values count; the labels drawn below
    // may change them further.
    f.LeftLabelExtent = std::min(f.LeftLabelExtent, x);
    f.RightLabelExtent = std::max(f.RightLabelExtent, x);
  }
  if (!xSwitch) {
    for (int j = 0; j <= ny; ++j) {
      const float y = y0 + static_cast<float>(j) * dy;
      if (j == 0 || j == ny) {
        frameLine(x0, y, x0 + lx, y, doubled, 0.0f, kDoubledLineShift);
      } else if (!ySwitch) {
        penLine(x0 + lx, y, x0 + lx - t, y);
      }
    }
  }

  if (isTrue(f.AnnotateBottom)) xLabels(y0, t, h, f, room);
  // The negated tick length turns the ticks and labels to the other side of the edge, as for the
  // right-hand y labels.
  if (isTrue(f.AnnotateTop)) xLabels(y0 + ly, -t, h, f, room);
  if (isTrue(f.AnnotateLeft)) {
    yLabels(x0, t, h, f);
    if (ySwitch) yLabels(x0 + lx, -t, h, f);
  }
  if (isTrue(f.AnnotateRight)) yLabels(x0 + lx, -t, h, f);
}

float TopLabelsHeight(const PlotFrame& f) {
  if (!isTrue(f.AnnotateTop)) return 0.0f;
  const float dx = std::fabs(f.XInchesPerUnit);
  const float dy = std::fabs(f.YInchesPerUnit);
  // The counts may still be negative here, since this can be called before DrawAxes has made them
  // positive.
  const float lx = static_cast<float>(magnitude(f.XDivisions)) * dx;
  const float ly = static_cast<float>(magnitude(f.YDivisions)) * dy;
  if (!(std::isfinite(lx) && std::isfinite(ly) && lx * ly > 0.0f) || !drawableDivisions(f.XDivisions) ||
      !drawableDivisions(f.YDivisions)) {
    return 0.0f;
  }
  const float t = tickLength(f, lx, ly, dx, dy);
  return XLabelsHeightAbove(f, t, t);
}

// So 250.5 gives 0, 12.5 gives 1 and 0.25 gives 3. An infinite value equals its own truncation and
// gives -1; a NaN fails each test and gives 3.
int NumberDecimals(float value) {
  const float magnitudeOfValue = std::fabs(value);
  if (magnitudeOfValue == std::trunc(magnitudeOfValue)) return -1;
  if (magnitudeOfValue >= 100.0f) return 0;
  if (magnitudeOfValue >= 10.0f) return 1;
  if (magnitudeOfValue >= 1.0f) return 2;
  return 3;
}

}  // namespace orva
