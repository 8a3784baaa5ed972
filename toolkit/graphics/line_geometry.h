#pragma once
// Geometry of straight lines shared by the fills, the clipping and the presentation graphics:
// the coefficients of a line, the intersection of two segments, and the crossing of an edge with
// a horizontal or vertical line. Computed in double precision, given as single-precision reals.

namespace orva {

// a = y1 - y2, b = x2 - x1, c = x1 y2 - y1 x2, so that a x + b y + c = 0 on the line through the
// two points.
void YYLineCoefficients(float x1, float y1, float x2, float y2, float& a, float& b, float& c);

// The distance from (px, py) to the segment (x1, y1)-(x2, y2): to the line through it when
// lineFlag is set or the point lies strictly inside the segment's box, else to the line where the
// foot of the perpendicular falls on the segment and to the nearer end where it does not. A
// segment of no length (both spans below 1e-30) gives -1 outside its box, and the distance to its
// point with the line flag (where the line would have no direction).
float YYSegmentDistance(float x1, float y1, float x2, float y2, float px, float py, bool lineFlag);

// Codes of YYSegmentIntersect.
enum SegmentIntersection : int {
  kOneLine = 0,           // parallel, on one line
  kParallelLines = 1,     // parallel, on distinct lines (also for an end that is not finite)
  kCrossingOutside = 2,   // the lines cross outside both segments
  kCrossingOnFirst = 3,   // on segment 1 only
  kCrossingOnSecond = 4,  // on segment 2 only
  kCrossingOnBoth = 5,
};

// The intersection (x, y) of the lines through segment 1-2 and segment 3-4 and its code. Lines
// count as parallel when their determinant is below 1/2000000 of the sum of its two products'
// magnitudes; (x, y) is then (0, 0). A crossing lies on a segment when it lies in the segment's
// box widened by 1/10000000 of the largest magnitude of its x (and of its y) coordinates.
void YYSegmentIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                        float& y, int& code);
// Its name in other designs.
inline void YYSegmentCrossing(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float& x,
                              float& y, int& code) {
  YYSegmentIntersect(x1, y1, x2, y2, x3, y3, x4, y4, x, y, code);
}

// What the edge helpers give for a line parallel to the asked axis, and for a result beyond
// +-kNoLineCrossing, whatever its sign (also for a result that is not a number).
inline constexpr float kNoLineCrossing = 2147480064.0f;

// x at height y on the line through (x1, y1) and (x2, y2), interpolated from the point with the
// lower y.
float YYLineXAtY(float x1, float y1, float x2, float y2, float y);
// y at abscissa x on the line, interpolated from the point with the lower x.
float YYLineYAtX(float x1, float y1, float x2, float y2, float x);
// Their names in other designs.
inline float YYEdgeX(float xa, float ya, float xb, float yb, float y) { return YYLineXAtY(xa, ya, xb, yb, y); }
inline float YYEdgeY(float xa, float ya, float xb, float yb, float x) { return YYLineYAtX(xa, ya, xb, yb, x); }

}  // namespace orva
