#pragma once
// Ellipses, circles by radius and height ratio, polylines through any number of points and filled
// polygons of any shape, all in user units. They name themselves in the routine-name buffer where
// the engine may report an error and hand the work to the ellipse, polyline and polygon engines.

#include <span>

namespace orva {

// An ellipse around (x, y): radius the horizontal semi-axis in user x units, ratio its height
// over its width; error 20 as "IGrEllipse" for a radius or ratio not above 0. The pen ends at
// the centre.
void IGrEllipse(float x, float y, float radius, float ratio);
// The same around the pen position, reporting as "IGrEllipseRel".
void IGrEllipseRel(float radius, float ratio);

// The connected, clipped line through the first n points; the pen ends at the last point.
void IGrPolylineDraw(std::span<const float> x, std::span<const float> y, int n);

// The filled polygon of the first n points (a repeated closing point is dropped); the pen ends at
// the first point.
void IGrPolygonComplex(std::span<const float> x, std::span<const float> y, int n);

}  // namespace orva
