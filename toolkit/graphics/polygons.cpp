/*
 * Fills polygons in two ways. A simple polygon is cut into triangles of 1-based vertex numbers,
 * which are filled one after the other before the pen draws the border; a shaded polygon goes to
 * the device whole, its corners and their colours in the shared vertex buffers. Callers' counts
 * first pass through commonCount together with the arrays they belong to. When there is at least
 * one point, both drawing routines leave the pen at the first vertex.
 */
#include "base/allocation.h"
#include "base/counted_span.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/units.h"

#include <cstddef>
#include <vector>

namespace orva {

namespace {

constexpr int kErrorBordersCross = 28;  // "Borders cross in simple polygon definition"

struct PolygonPoint {
  double x = 0;
  double y = 0;
};

// Twice the signed area of the triangle a, b, c: positive when it turns anticlockwise.
double turn(const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// True when p lies inside the triangle a, b, c of the given sense, or on its border.
bool inTriangle(const PolygonPoint& p, const PolygonPoint& a, const PolygonPoint& b, const PolygonPoint& c, double sense) {
  // Multiplying by sense makes the three values of a clockwise triangle positive, so one test
  // serves both directions. A value of 0 counts as inside, so a vertex on the cut line blocks an
  // ear too.
  return sense * turn(a, b, p) >= 0 && sense * turn(b, c, p) >= 0 && sense * turn(c, a, p) >= 0;
}

}  // namespace

// When the borders cross, the triangles found so far and their number stay in place, so a caller
// has to expect a partial result. The square (0,0), (1,0), (1,1), (0,1) has its first corner cut
// and gives {4, 1, 2}, then {2, 3, 4}.
void YYPolygonTriangulate(std::span<const float> x, std::span<const float> y, int n,
                          std::vector<std::array<int, 3>>& triangles, int& count) {
  triangles.clear();
  count = 0;
  n = commonCount(n, x, y);
  if (n < 3) return;
  std::vector<PolygonPoint> points(static_cast<std::size_t>(n));
  std::vector<int> ring;  // live vertex numbers from 0, without repeated points
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {x[i], y[i]};
    // A point equal to the one before it would make corners with a turn of 0, which cannot be cut
    // as ears. The ring holds the original numbers, so skipping a point does not shift the others.
    if (!ring.empty() && points[static_cast<std::size_t>(ring.back())].x == points[i].x &&
        points[static_cast<std::size_t>(ring.back())].y == points[i].y) {
      continue;
    }
    ring.push_back(static_cast<int>(i));
  }
  while (ring.size() > 1 && points[static_cast<std::size_t>(ring.front())].x == points[static_cast<std::size_t>(ring.back())].x &&
         points[static_cast<std::size_t>(ring.front())].y == points[static_cast<std::size_t>(ring.back())].y) {
    ring.pop_back();
  }
  if (ring.size() < 3) return;
  // Shoelace sum, twice the signed area: the unit square taken anticlockwise gives 2. Just its
  // sign is used.
  double area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const PolygonPoint& a = points[static_cast<std::size_t>(ring[i])];
    const PolygonPoint& b = points[static_cast<std::size_t>(ring[(i + 1) % ring.size()])];
    area += a.x * b.y - b.x * a.y;
  }
  const double sense = area >= 0 ? 1.0 : -1.0;
  auto at = [&](std::size_t k) -> const PolygonPoint& { return points[static_cast<std::size_t>(ring[k % ring.size()])]; };
  // Ear clipping: a corner that turns with the polygon and holds no other vertex is cut off.
  // Without such an ear in a whole round the borders cross.
  std::size_t k = 0;
  std::size_t withoutEar = 0;
  while (ring.size() > 3) {
    const std::size_t size = ring.size();
    const PolygonPoint& a = at(k + size - 1);
    const PolygonPoint& b = at(k);
    const PolygonPoint& c = at(k + 1);
    bool ear = sense * turn(a, b, c) > 0;
    // j covers the ring except a, b and c, which stand at k - 1, k and k + 1.
    for (std::size_t j = 2; ear && j + 1 < size; ++j) {
      const PolygonPoint& p = at(k + j);
      // A vertex at the same place as a or c lies on the triangle's border and would block the
      // ear, as happens where an outline touches itself.
      if ((p.x == a.x && p.y == a.y) || (p.x == c.x && p.y == c.y)) continue;
      if (inTriangle(p, a, b, c, sense)) ear = false;
    }
    if (ear) {
      triangles.push_back({ring[(k + size - 1) % size] + 1, ring[k % size] + 1, ring[(k + 1) % size] + 1});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k % size));
      withoutEar = 0;
      // The ring is now one shorter: position k holds the vertex after the cut one, or wraps to 0
      // if the last one was cut.
      k = k % ring.size();
      continue;
    }
    if (++withoutEar > size) {
      WErrorReport(kErrorBordersCross, routineName().trimmed());
      count = static_cast<int>(triangles.size());
      return;
    }
    k = (k + 1) % size;
  }
  triangles.push_back({ring[0] + 1, ring[1] + 1, ring[2] + 1});
  count = static_cast<int>(triangles.size());
}

void IGrPolygonSimple(std::span<const float> x, std::span<const float> y, int n) {
  n = commonCount(n, x, y);
  GraphicsState& s = graphicsState();
  if (n < 1) return;
  if (n < 3) {
    IGrPenMove(x[0], y[0]);
    return;
  }
  bool anyTriangle = true;
  if (s.hatchStyle > 0) {
    setRoutineName("IGrPolygonSimple");
    std::vector<std::array<int, 3>> triangles;
    int count = 0;
    YYPolygonTriangulate(x, y, n, triangles, count);
    anyTriangle = count > 0;
    // Off while the triangles are filled, so that the cuts between them are not outlined. It has
    // to be back before the border test below reads it.
    const int outline = s.outlineFill;
    s.outlineFill = 0;
    for (const std::array<int, 3>& t : triangles) {
      const auto p = [&](int k) { return static_cast<std::size_t>(t[static_cast<std::size_t>(k)] - 1); };
      IGrTriangle(x[p(0)], y[p(0)], x[p(1)], y[p(1)], x[p(2)], y[p(2)]);
    }
    s.outlineFill = outline;
  }
  // Without a fill anyTriangle is still true and the border is drawn; a fill that found no
  // triangle suppresses it.
  if (anyTriangle && s.outlineFill != 0 && s.hatchStyle < 3) {
    IGrPenMove(x[0], y[0]);
    for (std::size_t i = 1; i < static_cast<std::size_t>(n); ++i) IGrPenDraw(x[i], y[i]);
    const std::size_t last = static_cast<std::size_t>(n) - 1;
    if (x[last] != x[0] || y[last] != y[0]) IGrPenDraw(x[0], y[0]);
  }
  IGrPenMove(x[0], y[0]);
}

void IGrPolygonShaded(std::span<const float> x, std::span<const float> y, std::span<const int> colours, int n) {
  n = commonCount(n, x, y, colours);
  if (n < 1) return;
  if (n >= 3) {
    VertexBuffers& v = vertexBuffers();
    const auto size = static_cast<std::size_t>(n);
    // The chain stops at the first buffer that cannot be resized; then nothing is drawn, but the
    // pen still moves.
    if (tryResize(v.VertexX, size) && tryResize(v.VertexY, size) && tryResize(v.VertexColour, size) &&
        tryResize(v.VertexWork, 2 * size)) {
      for (std::size_t i = 0; i < size; ++i) {
        YYUnitsToDevice(x[i], y[i], v.VertexX[i], v.VertexY[i]);
        v.VertexColour[i] = colours[i];
      }
      deviceParams().count = n;
      setRoutineName("IGrPolygonShaded");
      YYDeviceDispatch(kOpShadedPolygon);
      YYHardCopyGate(kOpShadedPolygon);
    }
  }
  IGrPenMove(x[0], y[0]);
}

}  // namespace orva
