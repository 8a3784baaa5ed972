/*
 * Draws grid and reference lines inside plot frames. DrawFrameGrid hands each frame to
 * gridOfFrame, which turns away undrawable ones before touching the plotter, then moves the
 * plotting origin and runs gridOfAxis for x and y. gridOfAxis works out positions along one axis
 * and leaves the stroke to a callback that knows the other axis's length. Reference lines come
 * last, over the grid.
 */
#include "plots/frame_grid.h"

#include "base/logical.h"
#include "data/settings_common.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/frame_axis.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace orva {
namespace {

constexpr float kReferenceX = 1.0f;   // data x of the vertical reference line
constexpr float kReferenceY = 10.0f;  // data y of the horizontal reference line (logarithmic y)

// The lines across one axis: `along` draws the line at a position of this axis (frame-relative
// inches) over the other axis's full length.
template <class Line>
void gridOfAxis(const ConstFrameAxis& axis, int minorPen, Line along) {
  const int n = std::abs(axis.divisions);
  const float division = axis.inchesPerUnit;
  const int minor = axis.decadeOrMinor;
  for (int j = 1; j <= n; ++j) {
    const float start = static_cast<float>(j - 1) * division;
    if (minorPen > 0) {
      // The pen is selected again in each division because the major line below switches it to
      // KGRID.
      NewPen(minorPen);
      if (axis.isLogarithmic()) {
        for (int k = 2; k <= 9; ++k) along(start + division * std::log10(static_cast<float>(k)));
      } else if (minor <= kMostMinorTicks) {
        for (int k = 1; k < minor; ++k) along(start + division * static_cast<float>(k) / static_cast<float>(minor));
      }
    }
    NewPen(settingsCommon().KGRID);
    // The last division ends on the frame's edge: three divisions of 2 inches give lines at 2 and
    // 4.
    if (j < n) along(static_cast<float>(j) * division);
  }
}

bool between(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

void line(float x1, float y1, float x2, float y2) {
  PlotPen(x1, y1, kPenUp);
  PlotPen(x2, y2, kPenDown);
}

void gridOfFrame(PlotFrame& f, bool grid, int minorPenX, int minorPenY, bool referenceLines) {
  if (!drawableDivisions(f.XDivisions) || !drawableDivisions(f.YDivisions)) return;
  const float lx = static_cast<float>(std::abs(f.XDivisions)) * f.XInchesPerUnit;
  const float ly = static_cast<float>(std::abs(f.YDivisions)) * f.YInchesPerUnit;
  // Lengths may be negative, so the product is compared with zero for inequality, not for sign.
  if (!(std::isfinite(lx) && std::isfinite(ly) && lx * ly != 0.0f)) return;
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp, f.XOrigin, f.YOrigin);
  if (grid) {
    gridOfAxis(xAxisOf(std::as_const(f)), minorPenX, [&](float x) { line(x, 0.0f, x, ly); });
    gridOfAxis(yAxisOf(std::as_const(f)), minorPenY, [&](float y) { line(0.0f, y, lx, y); });
  }
  if (referenceLines) {
    NewPen(kReferenceLinePen);
    const float x = DataToPaperX(kReferenceX, f);
    if (between(x, 0.0f, lx)) line(x, 0.0f, x, ly);
    if (isTrue(f.YLogarithmic)) {
      const float y = DataToPaperY(kReferenceY, f);
      if (between(y, 0.0f, ly)) line(0.0f, y, lx, y);
    }
  }
}

}  // namespace

void DrawFrameGrid(std::span<PlotFrame> frames, bool grid, int minorPenX, int minorPenY, bool referenceLines, int n) {
  // Clamping in a signed type keeps a negative n at 0 instead of wrapping.
  const auto count = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(n, 0, static_cast<std::ptrdiff_t>(frames.size())));
  for (std::size_t i = 0; i < count; ++i) gridOfFrame(frames[i], grid, minorPenX, minorPenY, referenceLines);
}

}  // namespace orva
