#include "util/penplot/frame_curves.h"

#include "base/counted_span.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr float kLargestSymbol = 0.03f;  // in
constexpr float kSymbolFactor = 0.01f;   // symbol half size per inch of the window's side
constexpr float kInsideFactor = 0.99f;   // symbols are drawn a little beyond the window

bool nearWindow(float px, float py, const PlotFrame& f) {
  return kInsideFactor * f.ClipLowX <= px && kInsideFactor * px <= f.ClipHighX && kInsideFactor * f.ClipLowY <= py &&
         kInsideFactor * py <= f.ClipHighY;
}

// True when the pen lifts after inner point i (0-based) of a curve of n points.
bool breaksAfter(std::span<const float> x, std::size_t i, std::size_t n) {
  if (i == 0 || i + 1 >= n) return false;
  const bool rightwards = x[n - 1] > x[0];
  const bool leftwards = x[n - 1] < x[0];
  const bool peak = x[i] > x[i - 1] && x[i] > x[i + 1];
  const bool trough = x[i] < x[i - 1] && x[i] < x[i + 1];
  return (rightwards && peak) || (leftwards && trough) || x[i] == x[i + 1];
}

void drawCurve(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame,
               bool breakAtTurns) {
  const float area = (frame.ClipHighX - frame.ClipLowX) * (frame.ClipHighY - frame.ClipLowY);
  if (!(area > 0.0f)) return;
  const float size = std::min(kLargestSymbol, std::sqrt(std::fabs(area) + 1e-30f) * kSymbolFactor);
  SetClipWindow(frame.ClipLowX, frame.ClipHighX, frame.ClipLowY, frame.ClipHighY);
  const auto count = static_cast<std::size_t>(commonCount(n, x, y));
  const bool logY = isTrue(frame.YLogarithmic);
  breakAtTurns = breakAtTurns && !isTrue(frame.UnbrokenCurves);
  int pen = kPenUp;
  for (std::size_t i = 0; i < count; ++i) {
    if (isDummy(x[i]) || isDummy(y[i])) {
      pen = kPenUp;
      continue;
    }
    const float px = DataToPaperX(x[i], frame);
    const float py = DataToPaperY(y[i], frame);
    if (symbols) {
      const bool alternative = (logY && y[i] < 0.0f) || isTrue(frame.AlternateSymbols);
      if (nearWindow(px, py, frame)) PlotSymbol(px, py, size, size, alternative, frame);
    } else {
      ClippedPlot(px, py, pen, frame);
      pen = kPenDown;
    }
    if (breakAtTurns && breaksAfter(x, i, count)) pen = kPenUp;
  }
}

}  // namespace

void PlotCurve(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  drawCurve(x, y, n, symbols, frame, true);
}

void PlotPolyline(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  int pen = 0;
  CurrentPen(pen);
  drawCurve(x, y, n, symbols, frame, false);
  NewPen(pen);
}

void DrawToData(float x, float y, const PlotFrame& frame) {
  PlotPen(DataToPaperX(x, frame), DataToPaperY(y, frame), kPenDown);
}

void MoveToData(float x, float y, const PlotFrame& frame) {
  PlotPen(DataToPaperX(x, frame), DataToPaperY(y, frame), kPenUp);
}

}  // namespace orva
