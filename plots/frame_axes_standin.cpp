// Stand-in axes and grid lines (see frame_axes_standin.h): the outline, ticks and labels of the
// bottom and left sides, which are the sides the sounding window annotates.

#include "plots/frame_axes_standin.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_numbers.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace orva {
namespace {

// A 10 by 6.4 inch frame has a mean side of sqrt(64) = 8 inches, so its ticks start at 0.28 inch
// before DrawAxes applies its limits.
constexpr float kTickPerSide = 0.035f;   // tick length per inch of the frame's mean side
constexpr float kTickPerDivision = 0.2f;
constexpr float kShortestTick = 0.1f;
constexpr float kShortTickLength = 0.12f;
constexpr float kLabelHeight = 1.3f;     // label height per tick length
constexpr int kReferencePen = 11;
constexpr int kPlainDecades = 4;         // decades beyond 10^-4 .. 10^4 are labelled as 1E<e>

// std::abs(INT_MIN) is undefined because the result doesn't fit an int, so that one value maps to
// INT_MAX.
int magnitude(int count) { return count == INT_MIN ? INT_MAX : std::abs(count); }

// Each call begins with a pen-up move, so strokes are independent and callers needn't know where
// the pen was left.
void line(float x1, float y1, float x2, float y2) {
  PlotPen(x1, y1, kPenUp);
  PlotPen(x2, y2, kPenDown);
}

// The decimals of a linear axis label: none for whole numbers, fewer for larger steps.
int labelDecimals(float step) {
  const float a = std::fabs(step);
  // The whole-number test must come first: a step of 200 gives -1 here, while 150.5 falls through
  // to 0, 12.5 to 1, 2.5 to 2 and 0.25 to 3.
  if (a == std::trunc(a)) return -1;
  if (a >= 100.0f) return 0;
  if (a >= 10.0f) return 1;
  if (a >= 1.0f) return 2;
  return 3;
}

// The label of position i of an axis into text; its length.
int axisLabel(bool logarithmic, float start, float step, int lowestDecade, int i, std::array<char, kPlotNumberField>& text) {
  // The callers reuse one buffer for all labels of an axis, so the blanks clear what a longer
  // previous label left behind.
  text.fill(' ');
  if (logarithmic) {
    const int e = lowestDecade + i;
    // With lowestDecade -6, position 1 gives e = -5 and the text "1E-5", while position 2 gives e
    // = -4 and is written out as a plain number.
    if (std::abs(e) > kPlainDecades) {
      const std::string label = "1E" + std::to_string(e);
      std::copy_n(label.begin(), std::min(label.size(), text.size()), text.begin());
      return static_cast<int>(std::min(label.size(), text.size()));
    }
    // A negative decade needs as many decimals as its exponent to show its 1: e = -3 asks for 3,
    // giving 0.001.
    int decimals = e < 0 ? -e : -1;
    return FormatNumber(static_cast<float>(std::pow(10.0, e)), text, decimals);
  }
  int decimals = labelDecimals(step);
  int length = FormatNumber(start + static_cast<float>(i) * step, text, decimals);
  // Trimming needs a decimal point in the text, or the zeros of a whole number such as 100 would
  // go too. Zeros go before the point: with step 0.25, 0.500 becomes 0.5 and 1.000 becomes 1.
  if (decimals > 0 && std::string_view(text.data(), static_cast<std::size_t>(length)).find('.') != std::string_view::npos) {
    TrimTrailingChar(text, length, '0');
    TrimTrailingChar(text, length, '.');
  }
  return length;
}

// Positions follow log10 within the decade: for one 2 inches long, j = 2 lies 0.602 inch and j = 5
// 1.398 inches past its start. A negative decade length runs the ticks the other way.
void minorTicksOfDecade(float from, float decade, bool alongX, float at, float tick) {
  for (int j = 2; j <= 9; ++j) {
    const float p = from + decade * std::log10(static_cast<float>(j));
    if (alongX) {
      line(p, at, p, at - tick);
    } else {
      line(at, p, at - tick, p);
    }
  }
}

void bottomLabels(PlotFrame& f, float y0, float tick, float h) {
  std::array<char, kPlotNumberField> text{};
  const bool logarithmic = isTrue(f.XLogarithmic);
  // The bound is inclusive because n divisions have n + 1 ends to label. It relies on DrawAxes
  // having made the count non-negative; the sign of XInchesPerUnit still decides which way the
  // positions run.
  for (int i = 0; i <= f.XDivisions; ++i) {
    const float x = static_cast<float>(i) * f.XInchesPerUnit;
    line(x, y0, x, y0 - tick);
    // The last position starts no further decade, so minor ticks there would fall outside the
    // frame.
    if (logarithmic && i < f.XDivisions) minorTicksOfDecade(x, f.XInchesPerUnit, true, y0, tick / 2.0f);
    const int n = axisLabel(logarithmic, f.XStart, f.XStep, f.XDecadeOrMinor, i, text);
    // The offset of 1.5 h exceeds the label height of 1.3 h by 0.2 h.
    const float y = y0 - tick - 1.5f * h;
    PlotText(x, y, kLabelHeight * h, std::string_view(text.data(), text.size()), 0.0f, n);
    // The extent only ever moves down from the value the caller stored, so that value must be set
    // before the axes are drawn.
    f.BottomLabelExtent = std::min(f.BottomLabelExtent, y);
  }
}

void leftLabels(PlotFrame& f, float x0, float tick, float h) {
  std::array<char, kPlotNumberField> text{};
  const bool logarithmic = isTrue(f.YLogarithmic);
  const float height = kLabelHeight * h;
  // Same scheme as bottomLabels, turned to the y axis.
  for (int i = 0; i <= f.YDivisions; ++i) {
    const float y = static_cast<float>(i) * f.YInchesPerUnit;
    line(x0, y, x0 - tick, y);
    if (logarithmic && i < f.YDivisions) minorTicksOfDecade(y, f.YInchesPerUnit, false, x0, tick / 2.0f);
    const int n = axisLabel(logarithmic, f.YStart, f.YStep, f.YDecadeOrMinor, i, text);
    const std::string_view label(text.data(), text.size());
    const float x = x0 - tick - 0.1f * h;
    // Lowering the text by half its height centres it on its tick.
    PlotTextRight(x, y - 0.5f * height, height, label, 0.0f, n);
    // The label ends at x, so its left edge is x less its width; the widest label therefore
    // decides the extent.
    f.LeftLabelExtent = std::min(f.LeftLabelExtent, x - PlotTextWidth(height, label, 0.0f, n));
  }
}

// Lines across a frame of extent (lx, ly) at the minor positions and the inner divisions of one axis.
void gridLinesOfAxis(bool alongX, int count, float inches, bool logarithmic, int minor, int minorPen, float across) {
  const auto crossLine = [&](float p) { alongX ? line(p, 0.0f, p, across) : line(0.0f, p, across, p); };
  // Minor lines go first so that the major lines are drawn over them.
  if (minorPen > 0) {
    NewPen(minorPen);
    for (int i = 0; i < count; ++i) {
      const float from = static_cast<float>(i) * inches;
      if (logarithmic) {
        for (int j = 2; j <= 9; ++j) crossLine(from + inches * std::log10(static_cast<float>(j)));
      } else {
        // With minor = 5 and a 1 inch division the lines fall at 0.2, 0.4, 0.6 and 0.8. A minor of
        // 1 or less skips the loop, so the division by it never meets zero.
        for (int j = 1; j < minor; ++j) crossLine(from + inches * static_cast<float>(j) / static_cast<float>(minor));
      }
    }
  }
  NewPen(settingsCommon().KGRID);
  // Positions 0 and count are the frame's own edges and get no grid line.
  for (int i = 1; i < count; ++i) crossLine(static_cast<float>(i) * inches);
}

// The limits may come in either order, as a frame length is negative when its inches per unit are.
bool between(float p, float a, float b) { return std::min(a, b) <= p && p <= std::max(a, b); }

}  // namespace

void DrawAxes(PlotFrame& f) {
  // The magnitudes are stored back into the frame because bottomLabels and leftLabels loop up to
  // these counts.
  f.XDivisions = magnitude(f.XDivisions);
  f.YDivisions = magnitude(f.YDivisions);
  const float lx = static_cast<float>(f.XDivisions) * std::fabs(f.XInchesPerUnit);
  const float ly = static_cast<float>(f.YDivisions) * std::fabs(f.YInchesPerUnit);
  // Written as a negated comparison so that a NaN area is rejected along with a zero one; the
  // second test stops infinite sizes.
  if (!(lx * ly > 0.0f) || !std::isfinite(lx * ly)) return;
  // This is the lower left corner whichever way the axes run: 10 divisions of -0.5 inch put x0 at
  // -5, and the outline spans -5 to 0.
  const float x0 = f.XInchesPerUnit < 0.0f ? static_cast<float>(f.XDivisions) * f.XInchesPerUnit : 0.0f;
  const float y0 = f.YInchesPerUnit < 0.0f ? static_cast<float>(f.YDivisions) * f.YInchesPerUnit : 0.0f;
  PlotPen(x0, y0, kPenUp);
  PlotPen(x0 + lx, y0, kPenDown);
  PlotPen(x0 + lx, y0 + ly, kPenDown);
  PlotPen(x0, y0 + ly, kPenDown);
  PlotPen(x0, y0, kPenDown);

  // The limits only shorten the tick, and the minimum comes last so that it wins over them. A 10
  // by 6 inch frame with 1 inch divisions starts at 0.271 and is cut to 0.2; y divisions of 0.4
  // inch would cut it to 0.08, which then becomes 0.12.
  float tick = kTickPerSide * std::sqrt(lx * ly);
  if (isTrue(f.LimitTicks)) tick = std::min(tick, f.TickLengthLimit);
  if (isTrue(f.AnnotateBottom)) tick = std::min(tick, std::fabs(kTickPerDivision * f.XInchesPerUnit));
  tick = std::min(tick, std::fabs(kTickPerDivision * f.YInchesPerUnit));
  if (tick < kShortestTick) tick = kShortTickLength;
  const float h = tick;

  // Inner ticks from the top and the right edge.
  for (int i = 1; i < f.XDivisions; ++i) {
    const float x = x0 + static_cast<float>(i) * std::fabs(f.XInchesPerUnit);
    line(x, y0 + ly, x, y0 + ly - tick);
  }
  // Like the top edge, the loop leaves out both corners, where the outline already runs.
  for (int i = 1; i < f.YDivisions; ++i) {
    const float y = y0 + static_cast<float>(i) * std::fabs(f.YInchesPerUnit);
    line(x0 + lx, y, x0 + lx - tick, y);
  }
  const float leftEdge = f.XInchesPerUnit < 0.0f ? x0 : 0.0f;
  if (isTrue(f.AnnotateBottom)) bottomLabels(f, y0, tick, h);
  if (isTrue(f.AnnotateLeft)) leftLabels(f, leftEdge, tick, h);
}

void DrawFrameGrid(std::span<PlotFrame> frames, bool grid, int minorPenX, int minorPenY, bool referenceLines, int n) {
  // A negative n is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned count.
  const auto count = std::min(static_cast<std::size_t>(std::max(n, 0)), frames.size());
  for (std::size_t k = 0; k < count; ++k) {
    PlotFrame& f = frames[k];
    // This moves the plotting origin to the frame's origin, so the coordinates below are relative
    // to the frame.
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
    const int nx = magnitude(f.XDivisions);
    const int ny = magnitude(f.YDivisions);
    // The lengths keep their sign, unlike those in DrawAxes, so lines run from 0 towards the side
    // where the frame lies.
    const float lx = static_cast<float>(nx) * f.XInchesPerUnit;
    const float ly = static_cast<float>(ny) * f.YInchesPerUnit;
    if (grid) {
      gridLinesOfAxis(true, nx, f.XInchesPerUnit, isTrue(f.XLogarithmic), f.XDecadeOrMinor, minorPenX, ly);
      gridLinesOfAxis(false, ny, f.YInchesPerUnit, isTrue(f.YLogarithmic), f.YDecadeOrMinor, minorPenY, lx);
    }
    if (referenceLines) {
      NewPen(kReferencePen);
      const float x = DataToPaperX(1.0f, f);
      if (between(x, 0.0f, lx)) line(x, 0.0f, x, ly);
      const float y = DataToPaperY(10.0f, f);
      // The horizontal line is tied to a logarithmic y axis; the vertical one above depends only
      // on falling within the frame.
      if (isTrue(f.YLogarithmic) && between(y, 0.0f, ly)) line(0.0f, y, lx, y);
    }
  }
}

}  // namespace orva
