#include "util/penplot/pen_fills.h"

#include "base/allocation.h"
#include "base/counted_span.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

constexpr int kSolidFill = 4;
constexpr int kParallelToX = 2;  // IGrTrapezium: two sides parallel to the x axis

}  // namespace

void FillBox(float x1, float y1, float x2, float y2, float width, int colour) {
  IGrColourN(colour);
  const float ax = deviceX(x1);
  const float ay = deviceY(y1);
  const float bx = deviceX(x2);
  const float by = deviceY(y2);
  if (!finitePoint(ax, ay) || !finitePoint(bx, by)) return;
  IGrHatchStyle(kSolidFill, 1, 1);
  IGrTrapezium(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), std::fabs(width), kParallelToX);
}

void EraseBox(float x1, float y1, float x2, float y2, float width) {
  IGrColourN(kWhitePen);
  const float ax = deviceX(x1);
  const float ay = deviceY(y1);
  const float bx = deviceX(x2);
  const float by = deviceY(y2);
  if (!finitePoint(ax, ay) || !finitePoint(bx, by)) return;
  IGrTrapezium(ax, ay, bx, by, width, kParallelToX);
}

void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int colour) {
  IGrColourN(colour);
  const float ax = deviceX(x1);
  const float ay = deviceY(y1);
  const float bx = deviceX(x2);
  const float by = deviceY(y2);
  const float cx = deviceX(x3);
  const float cy = deviceY(y3);
  if (!finitePoint(ax, ay) || !finitePoint(bx, by) || !finitePoint(cx, cy)) return;
  IGrTriangle(ax, ay, bx, by, cx, cy);
}

void FillPolygon(std::span<const float> x, std::span<const float> y, int n, int colour) {
  IGrColourN(colour);
  const int count = commonCount(n, x, y);
  std::vector<float> px;
  std::vector<float> py;
  if (!tryResize(px, static_cast<std::size_t>(count)) || !tryResize(py, static_cast<std::size_t>(count))) return;
  for (std::size_t i = 0; i < px.size(); ++i) {
    px[i] = deviceX(x[i]);
    py[i] = deviceY(y[i]);
    if (!finitePoint(px[i], py[i])) return;
  }
  IGrPolygonSimple(px, py, count);
}

}  // namespace orva
