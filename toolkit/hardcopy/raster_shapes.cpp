/*
 * Fills rectangles, triangles and trapezia one raster row at a time. Corners come from the device
 * parameters for a rectangle and from the vertex buffers for the other two, and are scaled to
 * whole pixels. Each row's two ends are computed, kept within the clip and passed to
 * YYRasterFillSpan, which picks the pixel values. The scales, clip and fill style in the shared
 * raster state must therefore be set before a shape is requested.
 */
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/hardcopy/raster_device.h"
#include "toolkit/hardcopy/raster_state.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orva {

namespace {

struct RasterPoint {
  int x = 0, y = 0;
};

RasterPoint cornerPixel(std::size_t k) {
  const RasterState& r = rasterState();
  const VertexBuffers& v = vertexBuffers();
  // A corner missing from the buffers becomes pixel (0, 0).
  if (k >= v.VertexX.size() || k >= v.VertexY.size()) return {};
  return {truncToInt(double{v.VertexX[k]} * double{r.ScaleX}), truncToInt(double{v.VertexY[k]} * double{r.ScaleY})};
}

template <std::size_t N>
std::array<RasterPoint, N> corners() {
  std::array<RasterPoint, N> points{};
  for (std::size_t k = 0; k < N; ++k) points[k] = cornerPixel(k);
  return points;
}

// Columns per row, not rows per column. A level edge gives 0 to avoid dividing by zero.
double slope(const RasterPoint& a, const RasterPoint& b) {
  return a.y == b.y ? 0.0 : static_cast<double>(a.x - b.x) / static_cast<double>(a.y - b.y);
}

// One row of a shape, its ends clamped to the clip columns.
void clippedSpan(int xa, int xb, int y) {
  RasterState& r = rasterState();
  // The ends may come in either order. A row wholly outside the clip ends up with its start past
  // its end, and YYRasterFillSpan then draws nothing.
  YYRasterFillSpan(r, std::max(std::min(xa, xb), r.Clip.x0), std::min(std::max(xa, xb), r.Clip.x1), y);
}

}  // namespace

void rasterRectangle() {
  RasterState& r = rasterState();
  const DeviceParams& p = deviceParams();
  // The toolkit clips rectangles to its clip area; the rows and columns are kept inside it here too.
  const int x1 = std::max(truncToInt(double{p.x[0]} * double{r.ScaleX}), r.Clip.x0);
  const int x2 = std::min(truncToInt(double{p.x[1]} * double{r.ScaleX}), r.Clip.x1);
  const int y1 = std::max(truncToInt(double{p.y[0]} * double{r.ScaleY}), r.Clip.y0);
  const int y2 = std::min(truncToInt(double{p.y[1]} * double{r.ScaleY}), r.Clip.y1);
  for (int y = y1; y <= y2; ++y) YYRasterFillSpan(r, x1, x2, y);
}

// Expects the corners in rising y order, p1 lowest and p3 highest; the long side p1-p3 bounds
// every row. With (0,0), (10,4), (0,8), row 2 uses s12 = 2.5 and runs from 0 to 10 - 2 * 2.5 = 5.
void rasterTriangle() {
  const RasterState& r = rasterState();
  const auto [p1, p2, p3] = corners<3>();
  const double s12 = slope(p1, p2), s23 = slope(p2, p3), s13 = slope(p1, p3);
  const int bottom = std::max(p1.y, r.Clip.y0);
  for (int y = std::min(p3.y, r.Clip.y1); y >= bottom; --y) {
    int xa = 0, xb = 0;
    if (y < p2.y) {
      xa = truncToInt(p2.x + (y - p2.y) * s12);
      xb = truncToInt(p3.x + (y - p3.y) * s13);
    } else if (y > p2.y) {
      xa = truncToInt(p3.x + (y - p3.y) * s13);
      xb = truncToInt(p3.x + (y - p3.y) * s23);
    } else {
      xa = p2.x;
      // On the middle corner's row a level side supplies its own other end, because its slope of 0
      // says nothing about its width.
      xb = p1.y == p2.y ? p1.x : (p2.y == p3.y ? p3.x : truncToInt(p3.x + (p2.y - p3.y) * s13));
    }
    clippedSpan(xa, xb, y);
  }
}

void rasterTrapezium(int mode) {
  const RasterState& r = rasterState();
  const auto [p1, p2, p3, p4] = corners<4>();
  const int yb = std::max(std::min(p1.y, p2.y), r.Clip.y0);
  const int yt = std::min(std::max(p3.y, p4.y), r.Clip.y1);
  const int xl = std::max(std::min(p1.x, p4.x), r.Clip.x0);
  const int xr = std::min(std::max(p2.x, p3.x), r.Clip.x1);
  // A flat shape has level edges, for which YYEdgeCrossing returns 32767, so a single row runs
  // between the outer corners instead.
  if (yb == yt) {
    clippedSpan(xl, xr, yb);
    return;
  }
  for (int y = yt; y >= yb; --y) {
    if (mode != 1) {
      clippedSpan(YYEdgeCrossing(p1.x, p1.y, p4.x, p4.y, y), YYEdgeCrossing(p2.x, p2.y, p3.x, p3.y, y), y);
      continue;
    }
    // Parallel sides vertical: the left side at x1 from y1 to y4, the right one at x2 from y2 to y3.
    int xa = std::max(p1.x, r.Clip.x0);
    int xb = std::min(p2.x, r.Clip.x1);
    // Beyond the end of a vertical side the row stops at a slanted side instead. With (0,0),
    // (10,4), (10,6), (0,10), row 2 is below the right side; the bottom edge crosses at 5 and the
    // top one at 20, outside the shape, so the row is 0 to 5.
    const bool outsideLeft = y < std::min(p1.y, p4.y) || y > std::max(p1.y, p4.y);
    const bool outsideRight = y < std::min(p2.y, p3.y) || y > std::max(p2.y, p3.y);
    if (outsideLeft || outsideRight) {
      const int xbot = YYEdgeCrossing(p1.x, p1.y, p2.x, p2.y, y);
      const int xtop = YYEdgeCrossing(p4.x, p4.y, p3.x, p3.y, y);
      const bool bottomCounts = xbot >= xa && xbot <= xb;
      const bool topCounts = xtop >= xa && xtop <= xb;
      if (bottomCounts && topCounts) {
        if (outsideLeft) xa = std::min(xbot, xtop);
        if (outsideRight) xb = std::max(xbot, xtop);
      } else if (bottomCounts) {
        // The bottom edge cuts off the side whose lower corner is higher: the left one when p1
        // lies above p2, otherwise the right one.
        if (p1.y > p2.y) {
          if (outsideLeft) xa = xbot;
        } else if (outsideRight) {
          xb = xbot;
        }
      } else if (topCounts) {
        if (p4.y < p3.y) {
          if (outsideLeft) xa = xtop;
        } else if (outsideRight) {
          xb = xtop;
        }
      }
    }
    clippedSpan(xa, xb, y);
  }
}

}  // namespace orva
