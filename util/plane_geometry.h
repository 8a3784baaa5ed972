#pragma once
// Plane geometry for map and profile work: the winding of a polygon (a transmitter loop) around a
// point, a point-in-polygon test for picking, and the projection of a point onto a line or a
// segment (a profile line). Single precision, coordinates in any one length unit. A polygon is
// given by its vertex coordinates xs, ys and its vertex count n (positions 1..usableCount(n, size
// of the shorter array)); it is closed implicitly, vertex n joining vertex 1.

#include <span>

namespace orva {

// The number of turns the polygon makes around the point (px, py): 0 outside, 1 inside a simple
// polygon, more for a polygon that winds several times; -1 when the point is a vertex or lies on
// an edge; 0 when a product of distances is NaN (a NaN coordinate) and when n < 1. Coordinates are
// limited to -1e8..1e8 first, so that products of squared distances stay finite. Repeated
// consecutive vertices are skipped.
int PolygonAngleSum(float px, float py, std::span<const float> xs, std::span<const float> ys, int n);

// True when the point lies inside the polygon (odd number of crossings of the ray from the point
// towards +x). A vertex on the line y = py counts as above it; a crossing exactly at the point is
// not counted. An edge whose height is within tol of zero crosses at its midpoint. False when
// n < 1 or a coordinate is NaN.
bool PointInPolygon(float px, float py, std::span<const float> xs, std::span<const float> ys, int n, float tol);

// The foot (ox, oy) of the perpendicular from P onto the segment AB. When it falls off the segment
// the other coordinate is set to the missing value 1e20: oy when the segment is mostly horizontal
// (|bx - ax| > |by - ay|) and ox is outside [ax, bx], else ox when oy is outside [ay, by]. A foot
// that is NaN (A equal to B) counts as off the segment.
void ProjectOntoSegment(float px, float py, float ax, float ay, float bx, float by, float& ox, float& oy);

// The foot (ox, oy) of the perpendicular from P onto the line through A and B, formed with steps in
// x; needs bx != ax (otherwise the result is NaN or infinite). For a line within a slope of 0.001 of
// horizontal the point straight above or below P is used as the second point of the perpendicular.
void IntersectLinesX(float px, float py, float ax, float ay, float bx, float by, float& ox, float& oy);

// The same foot, formed with steps in y; needs by != ay. For a line within 0.001 of vertical (in
// dx/dy) the point level with P is used.
void IntersectLinesY(float px, float py, float ax, float ay, float bx, float by, float& ox, float& oy);

}  // namespace orva
