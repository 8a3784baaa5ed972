/*
 * Maps data points through a plot frame and draws them as lines or symbols. One loop, drawCurve,
 * serves the five curve functions, and each hands it a CurveDrawing that says where it differs.
 * The loop carries the pen position and, for XOR curves, the present run from point to point, so a
 * break decided at one point removes the segment after it. The selected pen colour and the library
 * clip window are shared with other drawing: a changed colour is put back at the end, a changed
 * clip window is not.
 */
#include "util/penplot/frame_curves.h"

#include "base/counted_span.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_pixels.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plot_symbol.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr float kInsideFactor = 0.99f;  // symbols are drawn a little beyond the window

// The margin is a share of the coordinate, not a fixed distance: with a high bound of 10, a point
// at 10.1 passes (9.999) and one at 10.2 does not (10.098).
bool nearWindow(float px, float py, const PlotFrame& f) {
  return kInsideFactor * f.ClipLowX <= px && kInsideFactor * px <= f.ClipHighX && kInsideFactor * f.ClipLowY <= py &&
         kInsideFactor * py <= f.ClipHighY;
}

bool inFrameWindow(float px, float py, const PlotFrame& f) {
  return f.ClipLowX <= px && px <= f.ClipHighX && f.ClipLowY <= py && py <= f.ClipHighY;
}

// The pens a curve is drawn in.
enum class CurvePens {
  Current,   // the pen colour as it is
  Signed,    // the neighbouring pen for points of negative y
  XorRuns,   // in XOR mode, every run after a turn-back alternately in the neighbouring pen, a pixel up
};

struct CurveDrawing {
  bool breakAtTurns = true;  // lift the pen where x turns back or repeats
  bool clipLines = true;     // lines clipped to the window (ClippedPlot), else straight to PlotPen
  CurvePens pens = CurvePens::Current;
};

// The page height of one pixel of the surface.
float pixelHeight() {
  // Only the distance between two neighbouring pixel rows counts, so its sign, which depends on
  // the direction of the rows, is dropped.
  float x = 0.0f;
  float y0 = 0.0f;
  float y1 = 0.0f;
  PixelToPage(x, y0, 0, 0);
  PixelToPage(x, y1, 0, 1);
  return std::fabs(y1 - y0);
}

void drawCurve(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame,
               const CurveDrawing& how) {
  const float area = (frame.ClipHighX - frame.ClipLowX) * (frame.ClipHighY - frame.ClipLowY);
  // The negated test also returns for a NaN area, before the pen or the clip window has been
  // touched.
  if (!(area > 0.0f)) return;
  const float size = frameSymbolSize(frame);
  if (how.clipLines || !symbols) SetClipWindow(frame.ClipLowX, frame.ClipHighX, frame.ClipLowY, frame.ClipHighY);
  const auto count = static_cast<std::size_t>(commonCount(n, x, y));
  const bool breakAtTurns = how.breakAtTurns && !isTrue(frame.UnbrokenCurves);
  int curvePen = 0;
  CurrentPen(curvePen);
  const int otherPen = neighbourPen(curvePen);
  // Outside XOR mode the runs are neither shifted nor recoloured, and the curve comes out as
  // PlotCurve draws it.
  const bool xorRuns = how.pens == CurvePens::XorRuns && IsXorMode();
  bool otherRun = false;  // XorRuns: the present run is drawn in the other pen, a pixel up
  const float runShift = xorRuns ? pixelHeight() : 0.0f;
  int pen = kPenUp;
  for (std::size_t i = 0; i < count; ++i) {
    if (isDummy(x[i]) || isDummy(y[i])) {
      pen = kPenUp;
      continue;
    }
    const float px = DataToPaperX(x[i], frame);
    const float py = DataToPaperY(y[i], frame) + (otherRun ? runShift : 0.0f);
    // Chosen before the move, so a line takes the colour of the point it ends at: from y = 2 to y
    // = -1 it is in the other pen.
    if (how.pens == CurvePens::Signed) NewPen(y[i] < 0.0f ? otherPen : curvePen);
    if (symbols) {
      if (nearWindow(px, py, frame)) PlotSymbol(px, py, size, size, alternativeSymbol(y[i], frame), frame);
    } else if (how.clipLines) {
      ClippedPlot(px, py, pen, frame);
      pen = kPenDown;
    } else if (inFrameWindow(px, py, frame)) {
      PlotPen(px, py, pen);
      pen = kPenDown;
    } else {
      // The next point inside is then reached pen up, so a segment with either end outside the
      // window is left out whole, not cut at the border.
      pen = kPenUp;
    }
    if (!breakAtTurns) continue;
    // Tested after the point is drawn: the turning point still ends its own run, and the new pen
    // and shift start with the next point.
    if (curveTurnsBackAt(x, i, count)) {
      pen = kPenUp;
      if (xorRuns) {
        otherRun = !otherRun;
        NewPen(otherRun ? otherPen : curvePen);
      }
    } else if (i > 0 && i + 1 < count && x[i] == x[i + 1]) {
      pen = kPenUp;
    }
  }
  if (how.pens != CurvePens::Current) NewPen(curvePen);
}

}  // namespace

bool curveTurnsBackAt(std::span<const float> x, std::size_t i, std::size_t n) {
  if (i == 0 || i + 1 >= n) return false;
  // The first and last x give the overall direction. For x = 1, 2, 3, 1, 2, 4 it is rightwards, so
  // the peak 3 is a turn and the trough 1 after it is not; with equal ends there are no turns.
  const bool rightwards = x[n - 1] > x[0];
  const bool leftwards = x[n - 1] < x[0];
  const bool peak = x[i] > x[i - 1] && x[i] > x[i + 1];
  const bool trough = x[i] < x[i - 1] && x[i] < x[i + 1];
  return (rightwards && peak) || (leftwards && trough);
}

// Stepping down from 11 keeps 15 from leading to 16. The step is not its own inverse (3 gives 4, 4
// gives 5), so callers must keep the first pen to return to it.
int neighbourPen(int pen) { return pen >= 11 && pen <= 15 ? pen - 1 : pen + 1; }

void PlotCurve(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  drawCurve(x, y, n, symbols, frame, {});
}

void PlotPolyline(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  int pen = 0;
  CurrentPen(pen);
  drawCurve(x, y, n, symbols, frame, {.breakAtTurns = false});
  NewPen(pen);
}

void PlotCurveSigned(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  drawCurve(x, y, n, symbols, frame, {.pens = CurvePens::Signed});
}

void PlotCurveUnclipped(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  drawCurve(x, y, n, symbols, frame, {.clipLines = false});
}

void PlotCurveXor(std::span<const float> x, std::span<const float> y, int n, bool symbols, PlotFrame& frame) {
  drawCurve(x, y, n, symbols, frame, {.pens = CurvePens::XorRuns});
}

// Unlike the curves, this neither clips nor looks for missing values; a NaN coordinate is mapped
// to 0.
void DrawToData(float x, float y, const PlotFrame& frame) {
  PlotPen(DataToPaperX(x, frame), DataToPaperY(y, frame), kPenDown);
}

void MoveToData(float x, float y, const PlotFrame& frame) {
  PlotPen(DataToPaperX(x, frame), DataToPaperY(y, frame), kPenUp);
}

}  // namespace orva
