#include "platform/qt/wide_line.h"

#include "platform/qt/drawable_box.h"
#include "platform/qt/thin_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace orva::platform {

namespace {

// A point with the pixel centres on whole numbers: pixel (x, row) has its centre at (x, row).
struct Point {
  double x = 0.0;
  double y = 0.0;
};

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }

// How far a miter reaches at most beyond its corner, in pen widths (Qt strokes so with its
// default miter limit).
constexpr double kMiterReach = 2.0;

// Far less than a pixel, far more than the rounding of positions within an image.
constexpr double kEndShift = 1e-6;

// The pixels first..last of a row.
struct Span {
  std::int64_t row = 0;
  std::int64_t first = 0;
  std::int64_t last = 0;
};

// A convex piece of the band: a segment's rectangle or a corner's miter.
constexpr int kMostCorners = 5;
struct Piece {
  std::array<Point, kMostCorners> corners;
  int count = 0;
};

// An edge of a piece that is not level: its highest and lowest point (rows grow downward), its x
// at the highest and its change of x per row.
struct Edge {
  double top = 0.0;
  double bottom = 0.0;
  double xAtTop = 0.0;
  double slope = 0.0;
};

// Hands `take` the spans of the pixels whose centres lie inside the piece and inside the box, row
// by row from the top.
template <typename Take>
void takeBoxSpans(double top, double bottom, double left, double right, const DrawableBox& box, Take&& take) {
  const auto firstRow = static_cast<std::int64_t>(std::max(std::floor(top) + 1.0, static_cast<double>(box.top)));
  const auto lastRow = static_cast<std::int64_t>(std::min(std::floor(bottom), static_cast<double>(box.bottom)));
  const auto first = static_cast<std::int64_t>(std::max(std::floor(left) + 1.0, static_cast<double>(box.left)));
  const auto last = static_cast<std::int64_t>(std::min(std::floor(right), static_cast<double>(box.right)));
  for (std::int64_t row = firstRow; row <= lastRow && first <= last; ++row) take(Span{row, first, last});
}

// The band of a level or upright segment: a rectangle whose sides run along the axes, read off
// its corners (the same box the edge walk below finds, without the walk). False for any other piece.
template <typename Take>
bool uprightRectangleSpans(const Piece& piece, const DrawableBox& box, Take& take) {
  if (piece.count != 4) return false;
  const std::array<Point, kMostCorners>& c = piece.corners;
  const bool levelFirst = c[0].y == c[1].y && c[2].y == c[3].y && c[1].x == c[2].x && c[3].x == c[0].x;
  const bool uprightFirst = c[0].x == c[1].x && c[2].x == c[3].x && c[1].y == c[2].y && c[3].y == c[0].y;
  if (!levelFirst && !uprightFirst) return false;
  if ((levelFirst && c[1].y == c[2].y) || (uprightFirst && c[0].y == c[1].y)) return true;  // no height: no pixel
  takeBoxSpans(std::min(c[0].y, c[2].y), std::max(c[0].y, c[2].y), std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x),
               box, take);
  return true;
}

template <typename Take>
void forEachSpan(const Piece& piece, const DrawableBox& box, Take&& take) {
  if (uprightRectangleSpans(piece, box, take)) return;
  std::array<Edge, kMostCorners> edges;
  int edgeCount = 0;
  double top = std::numeric_limits<double>::infinity();
  double bottom = -top;
  for (int k = 0; k < piece.count; ++k) {
    const Point a = piece.corners[k];
    const Point b = piece.corners[(k + 1) % piece.count];
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    if (a.y == b.y) continue;
    const Point& low = a.y < b.y ? a : b;
    const Point& high = a.y < b.y ? b : a;
    edges[edgeCount++] = {low.y, high.y, low.x, (high.x - low.x) / (high.y - low.y)};
  }
  if (edgeCount == 0) return;
  const auto firstRow = static_cast<std::int64_t>(std::max(std::floor(top) + 1.0, static_cast<double>(box.top)));
  const auto lastRow = static_cast<std::int64_t>(std::min(std::floor(bottom), static_cast<double>(box.bottom)));
  if (edgeCount == 2 && edges[0].slope == 0.0 && edges[1].slope == 0.0) {  // a box: the same span every row
    const double left = std::min(edges[0].xAtTop, edges[1].xAtTop);
    const double right = std::max(edges[0].xAtTop, edges[1].xAtTop);
    const auto first = static_cast<std::int64_t>(std::max(std::floor(left) + 1.0, static_cast<double>(box.left)));
    const auto last = static_cast<std::int64_t>(std::min(std::floor(right), static_cast<double>(box.right)));
    for (std::int64_t row = firstRow; row <= lastRow && first <= last; ++row) take(Span{row, first, last});
    return;
  }
  for (std::int64_t row = firstRow; row <= lastRow; ++row) {
    const auto y = static_cast<double>(row);
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    for (int k = 0; k < edgeCount; ++k) {
      const Edge& edge = edges[k];
      if (y <= edge.top || y > edge.bottom) continue;
      const double x = edge.xAtTop + (y - edge.top) * edge.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (!(left < right)) continue;
    const auto first = static_cast<std::int64_t>(std::max(std::floor(left) + 1.0, static_cast<double>(box.left)));
    const auto last = static_cast<std::int64_t>(std::min(std::floor(right), static_cast<double>(box.right)));
    if (first <= last) take(Span{row, first, last});
  }
}

void addSpans(const Piece& piece, const DrawableBox& box, std::vector<Span>& spans) {
  forEachSpan(piece, box, [&spans](const Span& span) { spans.push_back(span); });
}

// A segment of the path: its start, its direction (length 1) and its offset to the left edge of
// the band (half the width across the direction).
struct Segment {
  Point start;
  Point end;
  Point direction;
  Point across;
};

// The segment's rectangle, moved back along it by a trace so that the centre of its start pixel
// lies inside and the centre of its end pixel outside, whichever way it runs.
Piece rectangleOf(const Segment& s) {
  const Point back = s.direction * kEndShift;
  const Point start = s.start - back;
  const Point end = s.end - back;
  return {{start + s.across, end + s.across, end - s.across, start - s.across}, 4};
}

// The miter on the outer side of the corner where `in` ends and `out` starts (nothing where they
// run on straight), cut off where it would reach further than kMiterReach widths from the corner.
Piece miterOf(const Segment& in, const Segment& out, double width) {
  const double cross = in.direction.x * out.direction.y - in.direction.y * out.direction.x;
  const double dot = in.direction.x * out.direction.x + in.direction.y * out.direction.y;
  if (cross == 0.0 && dot > 0.0) return {};
  const double side = cross > 0.0 ? -1.0 : 1.0;
  const Point corner = in.end;
  const Point inEdge = corner + in.across * side;
  const Point outEdge = corner + out.across * side;
  const double halfWidth = width / 2.0;
  const double reach = kMiterReach * width;
  // The edges meet this far along `in` beyond inEdge: half the width times tan(turn / 2).
  const double along = 1.0 + dot > 0.0 ? halfWidth * std::abs(cross) / (1.0 + dot) : reach + 1.0;
  if (halfWidth * halfWidth + along * along <= reach * reach) {
    return {{corner, inEdge, inEdge + in.direction * along, outEdge}, 4};
  }
  return {{corner, inEdge, inEdge + in.direction * reach, outEdge - out.direction * reach, outEdge}, 5};
}

template <RasterOp kOp>
void combineSpan(uchar* bits, qsizetype rowBytes, const Span& span, unsigned int qtRgb) {
  auto* pixels = reinterpret_cast<unsigned int*>(bits + span.row * rowBytes);
  for (std::int64_t x = span.first; x <= span.last; ++x) combinePixel(pixels[x], qtRgb, kOp);
}

template <RasterOp kOp>
void combineSpans(QImage& image, const std::vector<Span>& spans, unsigned int qtRgb) {
  uchar* const bits = image.bits();
  const qsizetype rowBytes = image.bytesPerLine();
  for (const Span& span : spans) combineSpan<kOp>(bits, rowBytes, span, qtRgb);
}

// One rectangle alone gives one span a row, in order, each pixel once: its spans are combined as
// they come, with no list.
template <RasterOp kOp>
void combineRectangle(QImage& image, const Piece& rectangle, const DrawableBox& box, unsigned int qtRgb) {
  uchar* const bits = image.bits();
  const qsizetype rowBytes = image.bytesPerLine();
  forEachSpan(rectangle, box, [&](const Span& span) { combineSpan<kOp>(bits, rowBytes, span, qtRgb); });
}

// Calls `draw` with the raster operation as a constant of its type, so that the combination of
// the pixels is chosen once a call and not once a pixel.
template <typename Draw>
void withRasterOp(RasterOp op, Draw&& draw) {
  switch (op) {
    case RasterOp::Copy: draw(std::integral_constant<RasterOp, RasterOp::Copy>{}); break;
    case RasterOp::Or: draw(std::integral_constant<RasterOp, RasterOp::Or>{}); break;
    case RasterOp::And: draw(std::integral_constant<RasterOp, RasterOp::And>{}); break;
    case RasterOp::Xor: draw(std::integral_constant<RasterOp, RasterOp::Xor>{}); break;
  }
}

// A level or upright line alone covers a box of whole pixels, found here without the band's
// geometry (the same pixels as its rectangle gives): across the line, (width - 1) / 2 rows or
// columns before it and width / 2 after it; along it, its start pixel in and its end pixel out.
// False for a sloped line.
bool levelOrUprightBox(Pixel from, Pixel to, int width, DrawableBox& covered) {
  if (from.x != to.x && from.row != to.row) return false;
  const auto along = [](std::int64_t start, std::int64_t end, std::int64_t& first, std::int64_t& last) {
    first = start < end ? start : end + 1;
    last = start < end ? end - 1 : start;
  };
  const auto across = [width](std::int64_t at, std::int64_t& first, std::int64_t& last) {
    first = at - (width - 1) / 2;
    last = at + width / 2;
  };
  if (from.row == to.row) {
    along(from.x, to.x, covered.left, covered.right);
    across(from.row, covered.top, covered.bottom);
  } else {
    along(from.row, to.row, covered.top, covered.bottom);
    across(from.x, covered.left, covered.right);
  }
  return true;
}

template <RasterOp kOp>
void combineBox(QImage& image, const DrawableBox& covered, const DrawableBox& box, unsigned int qtRgb) {
  const std::int64_t first = std::max(covered.left, box.left);
  const std::int64_t last = std::min(covered.right, box.right);
  const std::int64_t bottom = std::min(covered.bottom, box.bottom);
  if (first > last) return;
  uchar* const bits = image.bits();
  const qsizetype rowBytes = image.bytesPerLine();
  for (std::int64_t row = std::max(covered.top, box.top); row <= bottom; ++row) {
    combineSpan<kOp>(bits, rowBytes, Span{row, first, last}, qtRgb);
  }
}

// Sorts the spans by row and joins those of a row that overlap or touch.
void mergeSpans(std::vector<Span>& spans) {
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.row != b.row ? a.row < b.row : a.first < b.first; });
  std::size_t kept = 0;
  for (std::size_t k = 1; k < spans.size(); ++k) {
    Span& last = spans[kept];
    if (spans[k].row == last.row && spans[k].first <= last.last + 1) {
      last.last = std::max(last.last, spans[k].last);
    } else {
      spans[++kept] = spans[k];
    }
  }
  if (!spans.empty()) spans.resize(kept + 1);
}

// The segment from `from` to `to` (distinct), `width` wide. A level or upright step is measured
// without hypot (which gives the same length) and divided by its length, which gives exactly 1:
// times the reciprocal of some lengths (49, 98, ...) gives a trace less, and the band of an even
// width then lost the pixels on its bottom or right side.
Segment segmentOf(Point from, Point to, int width) {
  const Point step = to - from;
  const bool levelOrUpright = step.x == 0.0 || step.y == 0.0;
  const double length = levelOrUpright ? std::abs(step.x + step.y) : std::hypot(step.x, step.y);
  const Point direction = levelOrUpright ? Point{step.x / length, step.y / length} : step * (1.0 / length);
  return {from, to, direction, Point{-direction.y, direction.x} * (width / 2.0)};
}

Point pointOf(Pixel pixel) { return {static_cast<double>(pixel.x), static_cast<double>(pixel.row)}; }

}  // namespace

void drawWideLines(QImage& image, std::span<const Pixel> points, int width, unsigned int qtRgb, RasterOp op) {
  const DrawableBox box = drawableBox(image, nullptr);
  if (points.size() == 2) {  // a single line, the commonest call
    if (points[0].x == points[1].x && points[0].row == points[1].row) return;
    if (DrawableBox covered; levelOrUprightBox(points[0], points[1], width, covered)) {
      withRasterOp(op, [&](auto kOp) { combineBox<decltype(kOp)::value>(image, covered, box, qtRgb); });
      return;
    }
    const Piece rectangle = rectangleOf(segmentOf(pointOf(points[0]), pointOf(points[1]), width));
    withRasterOp(op, [&](auto kOp) { combineRectangle<decltype(kOp)::value>(image, rectangle, box, qtRgb); });
    return;
  }
  // Kept from call to call: drawing repeats, and the buffers reach their size after a few lines.
  static std::vector<Segment> segments;
  static std::vector<Span> spans;
  segments.clear();
  spans.clear();
  for (std::size_t k = 1; k < points.size(); ++k) {
    if (points[k - 1].x == points[k].x && points[k - 1].row == points[k].row) continue;
    segments.push_back(segmentOf(pointOf(points[k - 1]), pointOf(points[k]), width));
  }
  for (std::size_t k = 0; k < segments.size(); ++k) {
    addSpans(rectangleOf(segments[k]), box, spans);
    if (k > 0) addSpans(miterOf(segments[k - 1], segments[k], width), box, spans);
  }
  if (segments.size() > 1) mergeSpans(spans);
  withRasterOp(op, [&](auto kOp) { combineSpans<decltype(kOp)::value>(image, spans, qtRgb); });
}

}  // namespace orva::platform
