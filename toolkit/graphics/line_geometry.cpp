/*
 * Answers questions about straight lines from their end points: distance, coefficients,
 * intersection and the crossing with an axis-parallel line. The arithmetic runs in double and is
 * narrowed to float at the end. The distance builds on the line coefficients, and the two edge
 * helpers share one interpolation with the axes swapped. Nothing is kept between calls.
 */
#include "toolkit/graphics/line_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orva {

namespace {

constexpr double kParallelFraction = 1.0 / 2000000.0;  // of the determinant's products
constexpr double kOnSegmentFraction = 1.0 / 10000000.0;  // widening of a segment's box

// Limits the value first because converting a double beyond the float range is undefined.
float toFloat(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

// Whether v lies between a and b, the range widened by a fraction of their larger magnitude.
bool withinWidened(double v, double a, double b) {
  // The margin scales with the coordinates: a range of 0 to 1000 is widened by 0.0001 at each end,
  // a range of 0 to 0 not at all.
  const double margin = std::max(std::fabs(a), std::fabs(b)) * kOnSegmentFraction;
  return v >= std::min(a, b) - margin && v <= std::max(a, b) + margin;
}

// u at v on the line through (u1, v1) and (u2, v2), from the point with the lower v.
float firstAtSecond(double u1, double v1, double u2, double v2, double v) {
  if (v1 == v2) return kNoLineCrossing;
  const double slope = (u2 - u1) / (v2 - v1);
  // Starting from the lower end makes the result independent of the order of the end points, so
  // two polygons sharing an edge get the same crossing. For (0, 0) to (10, 5) at v = 2 the slope
  // is 2 and u is 4.
  const double u = v1 < v2 ? u1 + slope * (v - v1) : u2 + slope * (v - v2);
  // Written as a negated comparison so that a result that is not a number also takes this exit.
  if (!(std::fabs(u) <= double{kNoLineCrossing})) return kNoLineCrossing;
  return static_cast<float>(u);
}

}  // namespace

float YYSegmentDistance(float x1, float y1, float x2, float y2, float px, float py, bool lineFlag) {
  constexpr double kNoSpan = 1e-30;
  float fa = 0.0f, fb = 0.0f, fc = 0.0f;
  YYLineCoefficients(x1, y1, x2, y2, fa, fb, fc);
  const double a = fa, b = fb, c = fc;
  const double u1 = x1, v1 = y1, u2 = x2, v2 = y2, u = px, v = py;
  const double norm = std::hypot(a, b);
  const bool flatX = std::fabs(u1 - u2) < kNoSpan;
  const bool flatY = std::fabs(v1 - v2) < kNoSpan;
  const auto perpendicular = [&] {
    if (norm == 0.0) return toFloat(std::hypot(u - u1, v - v1));
    return toFloat(std::fabs(a * u + c + b * v) / norm);
  };
  // A horizontal or vertical segment has no strict interior, so it falls through to the flat cases
  // below.
  const bool inside = u > std::min(u1, u2) && u < std::max(u1, u2) && v > std::min(v1, v2) && v < std::max(v1, v2);
  if (lineFlag || inside) return perpendicular();
  if (flatX && flatY) return -1.0f;
  bool footOnSegment = false;
  if (flatY) {
    footOnSegment = u >= std::min(u1, u2) && u <= std::max(u1, u2);
  } else if (flatX) {
    footOnSegment = v >= std::min(v1, v2) && v <= std::max(v1, v2);
  } else {
    // Position of the perpendicular's foot, 0 at the first end and 1 at the second. For (0, 0) to
    // (4, 4) and the point (6, 0), t = 24 / 32 = 0.75, so the distance is taken to the line, about
    // 4.24.
    const double t = ((u - u1) * (u2 - u1) + (v - v1) * (v2 - v1)) / ((u2 - u1) * (u2 - u1) + (v2 - v1) * (v2 - v1));
    footOnSegment = t >= 0.0 && t <= 1.0;
  }
  if (footOnSegment) return perpendicular();
  return toFloat(std::min(std::hypot(u - u1, v - v1), std::hypot(u - u2, v - v2)));
}

void YYLineCoefficients(float x1, float y1, float x2, float y2, float& a, float& b, float& c) {
  const double u1 = x1, v1 = y1, u2 = x2, v2 = y2;
  a = toFloat(v1 - v2);
  b = toFloat(u2 - u1);
  c = toFloat(u1 * v2 - v1 * u2);
}

void YYSegmentIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                        float& y, int& code) {
  x = 0.0f;
  y = 0.0f;
  for (const float v : {x1, y1, x2, y2, x3, y3, x4, y4}) {
    if (!std::isfinite(v)) {
      code = kParallelLines;
      return;
    }
  }
  const double u1 = x1, v1 = y1, u2 = x2, v2 = y2, u3 = x3, v3 = y3, u4 = x4, v4 = y4;
  const double dx12 = u2 - u1;
  const double dy21 = v1 - v2;
  const double dx34 = u4 - u3;
  const double dy43 = v3 - v4;
  const double b = u1 * v2 - v1 * u2;
  const double c = u3 * v4 - v3 * u4;
  const double first = dx12 * dy43;
  const double second = dx34 * dy21;
  const double det = first - second;
  // The threshold is relative, so large and small coordinates are judged alike. A segment of no
  // length makes both products 0 and goes to the parallel branch.
  if (std::fabs(det) > (std::fabs(first) + std::fabs(second)) * kParallelFraction) {
    // For (0, 0)-(4, 4) and (0, 4)-(4, 0), b is 0, c is -16 and det is 32, which gives the
    // crossing (2, 2).
    const double px = (b * dx34 - dx12 * c) / det;
    const double py = (dy21 * c - b * dy43) / det;
    x = toFloat(px);
    y = toFloat(py);
    code = kCrossingOutside;
    // The additions rely on the enum's values: 2 + 1 is on the first segment, 2 + 2 on the second,
    // and both together make 5.
    if (withinWidened(px, u1, u2) && withinWidened(py, v1, v2)) code += 1;
    if (withinWidened(px, u3, u4) && withinWidened(py, v3, v4)) code += 2;
    return;
  }
  const double tolerance = (std::fabs(dx12 * c) + std::fabs(b * dx34)) * kParallelFraction;
  // On one line, the constants b and c stand in the same ratio as the directions, so both
  // differences vanish. For y = 0 and y = 1, each drawn from x = 0 to 1, the first difference is 1
  // and the lines are apart.
  const bool apart = std::fabs(b * dx34 - dx12 * c) > tolerance || std::fabs(b * dy43 - dy21 * c) > tolerance;
  code = apart ? kParallelLines : kOneLine;
}

float YYLineXAtY(float x1, float y1, float x2, float y2, float y) {
  return firstAtSecond(double{x1}, double{y1}, double{x2}, double{y2}, double{y});
}

float YYLineYAtX(float x1, float y1, float x2, float y2, float x) {
  return firstAtSecond(double{y1}, double{x1}, double{y2}, double{x2}, double{x});
}

}  // namespace orva
