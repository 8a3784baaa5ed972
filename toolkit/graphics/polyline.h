#pragma once
// The clipped polyline: the points are sent as runs of consecutive visible points, each run one
// polyline opcode (32) to both paths, the run's points in the vertex buffers.

#include <span>

namespace orva {

// Draws the line through the first n points (cut to the arrays); fewer than 2 draw nothing.
// A run opens at a point inside the clip rectangle and grows while the points stay inside; a
// point outside ends it at the rectangle's border, and a run entering from outside starts on the
// border. A segment between two points outside is drawn alone as a clipped line (opcode 2).
// deviceFlag 0: the points are user units, and the pen ends at the last given point; any other
// value: device pixels, and the pen stays.
void YYPolyline(std::span<const float> x, std::span<const float> y, int n, int deviceFlag);

}  // namespace orva
