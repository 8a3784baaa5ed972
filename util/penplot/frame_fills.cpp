/*
 * Fills solid boxes and polygons after holding them inside a frame's clip window. A box arrives in
 * frame-relative inches and is clamped edge by edge; a polygon arrives as data values, which are
 * mapped, clamped and only then shifted by the frame's origin. Both set the solid hatch style just
 * before filling and leave it set.
 */
#include "util/penplot/frame_fills.h"

#include "base/allocation.h"
#include "base/counted_span.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/pen_plotter.h"
#include "util/real_compare.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

constexpr float kHighInset = 0.01f;  // in inside the high bound
constexpr float kLowSlack = 0.001f;  // a point nearer the low bound than this ...
constexpr float kLowInset = 0.01f;   // ... goes this far inside it

// Clamps one pair of box edges to the window [low, high]; false when they then coincide.
bool clampEdges(float& a, float& b, float low, float high) {
  // Without a proper window the edges stay as they are and the box is still drawn.
  if (!(high > low)) return true;
  // For a window 0..5, edges -1 and 7 become 0 and 5, while -2 and 0 both become 0 and the box is
  // dropped.
  a = std::max(a, low);
  b = std::min(b, high);
  return !RealsEqual(a, b);
}

float keepInside(float p, float low, float high) {
  // For a window 0..5, 5.2 becomes 4.99, 0.0005 becomes 0.01 and 0.005 stays. A NaN passes through
  // both comparisons unchanged, which leaves it for finitePoint to catch.
  p = std::min(p, high - kHighInset);
  return p < low + kLowSlack ? low + kLowInset : p;
}

}  // namespace

void FillFrameBox(float& x1, float& y1, float& x2, float& y2, float& width, int colour, const PlotFrame& frame) {
  if (!clampEdges(x1, x2, frame.ClipLowX, frame.ClipHighX)) return;
  // When this returns, x1 and x2 have already been clamped but width still has its old value.
  if (!clampEdges(y1, y2, frame.ClipLowY, frame.ClipHighY)) return;
  width = x2 - x1;
  IGrHatchStyle(kPenSolidFillStyle, 1, 1);
  FillBox(x1, y1, x2, y2, width, colour);
}

void FillDataPolygon(std::span<const float> x, std::span<const float> y, int n, int colour, const PlotFrame& frame) {
  const int count = commonCount(n, x, y);
  std::vector<float> px;
  std::vector<float> py;
  if (!tryResize(px, static_cast<std::size_t>(count)) || !tryResize(py, static_cast<std::size_t>(count))) return;
  for (std::size_t i = 0; i < px.size(); ++i) {
    // The clip bounds are relative to the frame's origin, so the origin may be added only after
    // clamping.
    px[i] = keepInside(DataToPaperX(x[i], frame), frame.ClipLowX, frame.ClipHighX) + frame.XOrigin;
    py[i] = keepInside(DataToPaperY(y[i], frame), frame.ClipLowY, frame.ClipHighY) + frame.YOrigin;
    // One bad point gives up the whole polygon, before any drawing attribute has been changed.
    if (!finitePoint(px[i], py[i])) return;
  }
  IGrDrawMode("N");
  IGrColourN(colour);
  IGrHatchStyle(kPenSolidFillStyle, 1, 1);
  IGrPolygonSimple(px, py, count);
}

}  // namespace orva
