/*
 * Turns a data curve into dashes by walking it in page inches. PlotDashed maps each data point
 * through the frame and hands it to one DashWalker, which keeps its place in the dash or gap from
 * segment to segment, so a corner does not restart the pattern. PlotDashedRuns cuts the curve
 * where x turns back and gives each run its own PlotDashed call, hence a fresh walker that begins
 * with a full dash.
 */
#include "util/penplot/dashed_curve.h"

#include "base/counted_span.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr double kShortestStep = 1e-20;       // in
constexpr double kMostDashesPerSegment = 1e5;
constexpr float kNoBound = 1e10f;

struct Bounds {
  float xLow, xHigh, yLow, yHigh;
};

// The disabled switch is tested first, so it wins even when the active switch is also set.
Bounds dashBounds(const PlotFrame& frame) {
  const LibraryClipWindow& window = libraryClipWindow();
  if (window.disabled) return {-kNoBound, kNoBound, -kNoBound, kNoBound};
  if (window.active) return {window.xLow, window.xHigh, window.yLow, window.yHigh};
  return {frame.ClipLowX, frame.ClipHighX, frame.ClipLowY, frame.ClipHighY};
}

double usableLength(float length) { return std::isfinite(length) && length > 0.0f ? static_cast<double>(length) : 0.0; }

// The dash pattern walked along page points, as the pen moves of the dashes.
class DashWalker {
 public:
  DashWalker(double dash, double gap, Bounds bounds) : dash_(dash), gap_(gap), bounds_(bounds) {}

  void startAt(double x, double y) {
    x_ = x;
    y_ = y;
  }

  // Walks to (x, y); false when the curve ends here instead.
  bool walkTo(double x, double y) {
    double d = std::hypot(x - x_, y - y_);
    // The negated comparison also stops at an infinite d. With dash and gap both 0 the limit is 0,
    // so the walk ends here; the loop below would never use up d.
    if (std::isnan(d) || d <= kShortestStep || !(d <= kMostDashesPerSegment * (dash_ + gap_))) return false;
    const double ux = (x - x_) / d;
    const double uy = (y - y_) / d;
    // With dash 0.3 and gap 0.1, a segment of 1.0 gives dashes 0 to 0.3, 0.4 to 0.7 and 0.8 to
    // 1.0; the last one leaves dashLeft_ at 0.1, which the next segment draws first.
    while (d > 0.0) {
      if (inDash_) {
        if (d >= dashLeft_) {
          PlotPen(static_cast<float>(x_), static_cast<float>(y_), kPenUp);
          advance(ux, uy, dashLeft_);
          drawToHere();
          d -= dashLeft_;
          dashLeft_ = dash_;
          inDash_ = false;
        } else {
          advance(ux, uy, d);
          drawToHere();
          dashLeft_ -= d;
          d = 0.0;
        }
      } else if (d >= gapLeft_) {
        advance(ux, uy, gapLeft_);
        PlotPen(static_cast<float>(x_), static_cast<float>(y_), kPenUp);
        d -= gapLeft_;
        gapLeft_ = gap_;
        inDash_ = true;
      } else {
        advance(ux, uy, d);
        gapLeft_ -= d;
        d = 0.0;
      }
    }
    return true;
  }

 private:
  void advance(double ux, double uy, double length) {
    x_ += ux * length;
    y_ += uy * length;
  }

  // The end point alone decides: a piece that starts inside and ends outside is not drawn, and one
  // that starts outside and ends inside is drawn whole.
  void drawToHere() {
    const auto x = static_cast<float>(x_);
    const auto y = static_cast<float>(y_);
    const bool inside = bounds_.xLow <= x && x <= bounds_.xHigh && bounds_.yLow <= y && y <= bounds_.yHigh;
    PlotPen(x, y, inside ? kPenDown : kPenUp);
  }

  double dash_;
  double gap_;
  Bounds bounds_;
  double x_ = 0.0;
  double y_ = 0.0;
  // At the start a dash with nothing left: the first step begins a full dash.
  bool inDash_ = true;
  double dashLeft_ = 0.0;
  double gapLeft_ = 0.0;
};

}  // namespace

void PlotDashed(std::span<const float> x, std::span<const float> y, int n, float dash, float gap,
                const PlotFrame& frame) {
  const auto count = static_cast<std::size_t>(commonCount(n, x, y));
  if (count == 0) return;
  DashWalker walker(usableLength(dash), usableLength(gap), dashBounds(frame));
  walker.startAt(DataToPaperX(x[0], frame), DataToPaperY(y[0], frame));
  for (std::size_t i = 1; i < count; ++i) {
    if (!walker.walkTo(DataToPaperX(x[i], frame), DataToPaperY(y[i], frame))) return;
  }
}

void PlotDashedRuns(std::span<const float> x, std::span<const float> y, int n, float dash, float gap,
                    const PlotFrame& frame) {
  const auto count = static_cast<std::size_t>(commonCount(n, x, y));
  std::size_t first = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The last point closes a run whether or not x turns there. Of five points with a turn at
    // index 2, the runs are 0 to 2 and 3 to 4.
    if (i + 1 < count && !curveTurnsBackAt(x, i, count)) continue;
    const std::size_t length = i + 1 - first;
    PlotDashed(x.subspan(first, length), y.subspan(first, length), static_cast<int>(length), dash, gap, frame);
    first = i + 1;
  }
}

}  // namespace orva
