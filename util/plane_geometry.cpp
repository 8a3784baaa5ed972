#include "util/plane_geometry.h"

#include "base/counted_span.h"
#include "base/no_value.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr float kCoordinateLimit = 1e8f;    // keeps products of squared distances below the float range
constexpr float kAngleGuard = 1e-30f;       // keeps the cosine's denominator off zero
constexpr float kFullTurn = 6.28319f;       // 2π, as the winding count rounds it
constexpr float kStepFraction = 0.1f;       // length of the perpendicular's second point, per unit of the line
constexpr float kNearlyParallel = 0.001f;   // slope below which the perpendicular is taken straight across

struct Point {
  float x;
  float y;
};

int usableVertices(std::span<const float> xs, std::span<const float> ys, int n) {
  return usableCount(n, std::min(xs.size(), ys.size()));
}

// Vertex i (1-based).
Point vertex(std::span<const float> xs, std::span<const float> ys, int i) {
  const auto k = static_cast<std::size_t>(i - 1);
  return {xs[k], ys[k]};
}

// Limits a coordinate to the range the winding count works in; NaN stays NaN.
float limited(float v) { return v < -kCoordinateLimit ? -kCoordinateLimit : (v > kCoordinateLimit ? kCoordinateLimit : v); }

Point limited(Point p) { return {limited(p.x), limited(p.y)}; }

bool isWithin(float v, float a, float b) { return std::min(a, b) <= v && v <= std::max(a, b); }  // false for NaN

// The intersection of line AB (direction dx, dy) with the line through P of direction u, by
// Cramer's rule on the two lines' implicit forms: d is the determinant of the two directions, c1
// and c2 the constants of the line through P and of line AB.
void intersection(float dx, float dy, Point u, float d, float c1, float c2, float& ox, float& oy) {
  ox = (dx * c1 - u.x * c2) / d;
  oy = (dy * c1 - u.y * c2) / d;
}

}  // namespace

int PolygonAngleSum(float px, float py, std::span<const float> xs, std::span<const float> ys, int n) {
  n = usableVertices(xs, ys, n);
  if (n < 1) return 0;
  const Point p = limited(Point{px, py});
  Point prev = limited(vertex(xs, ys, n));
  float sum = 0.0f;  // of the angles each edge subtends at P, signed by its sense (radians)
  for (int i = 1; i <= n; ++i) {
    const Point cur = limited(vertex(xs, ys, i));
    if (cur.x == prev.x && cur.y == prev.y) continue;
    const Point a{prev.x - p.x, prev.y - p.y};
    const Point c{cur.x - p.x, cur.y - p.y};
    const float h = (a.x * a.x + a.y * a.y) * (c.x * c.x + c.y * c.y);
    if (h <= 0.0f) return -1;  // P is a vertex
    if (std::isnan(h)) return 0;
    const float cosine = std::clamp((a.x * c.x + a.y * c.y) / std::sqrt(std::fabs(h) + kAngleGuard), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float cross = (prev.x - cur.x) * c.y - (prev.y - cur.y) * c.x;
    if (cross == 0.0f) {
      if (angle != 0.0f) return -1;  // P lies on the edge
    } else {
      sum += cross > 0.0f ? angle : -angle;
    }
    prev = cur;
  }
  return static_cast<int>(std::fabs(sum / kFullTurn) + 0.5f);
}

bool PointInPolygon(float px, float py, std::span<const float> xs, std::span<const float> ys, int n, float tol) {
  n = usableVertices(xs, ys, n);
  if (n < 1) return false;
  int crossings = 0;
  Point prev = vertex(xs, ys, n);
  for (int i = 1; i <= n; ++i) {
    const Point cur = vertex(xs, ys, i);
    if ((py < prev.y) != (py < cur.y)) {
      const float dy = cur.y - prev.y;
      const float xc = std::fabs(dy) > tol ? prev.x + (py - prev.y) * (cur.x - prev.x) / dy : (prev.x + cur.x) * 0.5f;
      if (xc > px) ++crossings;
    }
    prev = cur;
  }
  return crossings % 2 == 1;
}

void IntersectLinesX(float px, float py, float ax, float ay, float bx, float by, float& ox, float& oy) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float slope = dy / dx;
  const float step = kStepFraction * dx;
  const Point q = std::fabs(slope) > kNearlyParallel ? Point{px + step, py - step / slope} : Point{px, py + step};
  const Point u{q.x - px, q.y - py};
  intersection(dx, dy, u, dx * u.y - dy * u.x, px * u.y - py * u.x, ax * dy - ay * dx, ox, oy);
}

void IntersectLinesY(float px, float py, float ax, float ay, float bx, float by, float& ox, float& oy) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float inverseSlope = dx / dy;
  const float step = kStepFraction * dy;
  const Point q =
      std::fabs(inverseSlope) > kNearlyParallel ? Point{px - step / inverseSlope, py + step} : Point{px + step, py};
  const Point u{q.x - px, q.y - py};
  intersection(dx, dy, u, dy * u.x - dx * u.y, py * u.x - px * u.y, ay * dx - ax * dy, ox, oy);
}

void ProjectOntoSegment(float px, float py, float ax, float ay, float bx, float by, float& ox, float& oy) {
  if (std::fabs(bx - ax) > std::fabs(by - ay)) {
    IntersectLinesX(px, py, ax, ay, bx, by, ox, oy);
    if (!isWithin(ox, ax, bx)) oy = kMissingValue;
  } else {
    IntersectLinesY(px, py, ax, ay, bx, by, ox, oy);
    if (!isWithin(oy, ay, by)) ox = kMissingValue;
  }
}

}  // namespace orva
