#pragma once
// The scan fill of a polygon: evenly spaced scan lines across the polygon held in the vertex
// buffers, each drawn where it lies inside (crossings paired in order: the even-odd rule).

namespace orva {

enum class ScanAxis { Horizontal, Vertical };

// The polygon's box in device pixels.
struct PolygonBox {
  float xLow = 0.0f, yLow = 0.0f, xHigh = 0.0f, yHigh = 0.0f;
};

// The most edges one scan line may cross; a polygon with more fails with error 49.
inline constexpr int kMostActiveEdges = 99;

// Fills the polygon of the first n vertex-buffer entries for destination k with scan lines along
// the axis (horizontal lines, or vertical ones: x and y exchanged throughout), `spacing` apart,
// the first one `offset` beyond the start: on the screen side the centre of the pixel that holds
// the box's low limit, on the hardcopy the limit itself; the lines go on while not beyond the
// box's high limit. Edges parallel to the scan lines take no part; an edge counts for a scan line
// from its lower end (included) to its upper end (excluded). Horizontal spans where one ends at
// the next one's start (on the screen compared in whole device units) are drawn as one line.
// A polygon without any edge across the scan lines (all points on one line) gets one line across
// its box at its first point, drawn only when firstSet is true. Only the lines within the clip
// window are drawn. Reports error 49 under "YYPolygon" and returns false when more than
// kMostActiveEdges edges cross a scan line; what was drawn stays.
bool scanFillPolygon(int destination, ScanAxis axis, int n, const PolygonBox& box, float spacing, float offset,
                     bool firstSet);

}  // namespace orva
