#pragma once
// Clipping segments in real device pixels to the clip rectangle of the graphics state. A point is
// inside when it lies in the clip rectangle widened by 0.001 pixel on every side (clipTestX0 ..
// clipTestY1), bounds included; ends moved by the clipping land on the rectangle itself.

namespace orva {

// Clips the segment in place; visible is true when some part of it lies inside.
// - Both ends inside: unchanged.
// - Ends with the same whole x (truncated) count as a vertical segment: x is kept, the lower y is
//   raised to the rectangle's bottom and the upper y lowered to its top, and the segment is visible
//   when end 1 then lies inside. Ends with the same whole y count as horizontal, likewise in x.
// - Any other segment is cut where it crosses the top, the bottom, the right and the left side,
//   in that order, a side counting only where its crossing passes YYCrossingTest.
// A segment with an end that is not finite is invisible.
void YYClipTest(float& x1, float& y1, float& x2, float& y2, bool& visible);

// True when (x, y) lies inside: in the clip rectangle widened by 0.001 pixel, bounds included.
bool YYPointInClip(float x, float y);

// True when (px, py) lies inside and within the box of the segment (x1, y1)-(x2, y2), bounds
// included.
bool YYCrossingTest(float px, float py, float x1, float y1, float x2, float y2);

}  // namespace orva
