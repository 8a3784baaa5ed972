/*
 * Turns rectangles, parallelograms and triangles into device fills, lines or both. The entry
 * points convert the corners to device units, leave them in the shared device parameters (and,
 * except for rectangles, in the vertex buffers) and pass a Fill record to fillShape. That sends
 * the fill opcode for styles 3 and 4, brackets the hardcopy's share with two codes and has
 * fillPass draw the outline, hatching or fill lines per destination. The line routines read the
 * vertex buffers again, so these must stay unchanged until fillShape returns.
 */
#include "toolkit/graphics/filled_shapes.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/rect_outline.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hatch_fill.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/state_save.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace orva {

namespace {

constexpr int kErrorSideLength = 21;  // "Length of axis-parallel side of a parallelogram is =<0"
constexpr int kErrorNoSize = 22;      // "Width/height=0 for a rectangle/triangle/parallelogram"
constexpr float kMostLines = 100000.0f;  // a spacing that would give more lines than this gives none

enum class Shape { Rectangle, Parallelogram, Triangle };

struct Fill {
  Shape shape = Shape::Rectangle;
  int twoColourOpcode = 0;
  int hardcopyCode = 1;
  int orientation = 2;  // parallelograms: 1 vertical, else horizontal sides
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;  // the real bounding box
};

// The steps are the distances between lines, the moduli align where a family starts, inset
// shortens a line at each end, and alternate turns every second line around.
struct Spacing {
  float xStep = 0, yStep = 0;
  float xModulus = 0, yModulus = 0;
  float inset = 0;
  bool alternate = false;
};

Spacing spacingOf(int pass) {
  Spacing spacing;
  int xModulus = 0, yModulus = 0;
  YYHatchSpacing(pass, graphicsState().hatchDensity, spacing.xStep, spacing.yStep, xModulus, yModulus, spacing.inset,
                 spacing.alternate);
  spacing.xModulus = static_cast<float>(xModulus);
  spacing.yModulus = static_cast<float>(yModulus);
  return spacing;
}

// The largest multiple of m not above the integer part of v (v itself for m of no size).
float start(float v, float m) {
  // Rounding down to a multiple ties the lines to fixed device positions instead of the shape's
  // own edge: 57.8 with m 10 gives 50, and -3.5 gives -10.
  const float whole = std::trunc(v);
  return m > 0.0f ? std::floor(whole / m) * m : whole;
}

// The negated comparisons also refuse a NaN, and a zero or negative step, with which the callers'
// loops would never end. A range that runs backwards passes and simply yields no lines.
bool tooManyLines(float from, float to, float step) { return !(step > 0.0f) || !((to - from) / step < kMostLines); }

void drawLine(float x1, float y1, float x2, float y2, bool reversed) {
  if (reversed) {
    YYLineDrawDevice(x2, y2, x1, y1);
  } else {
    YYLineDrawDevice(x1, y1, x2, y2);
  }
}

// Lines across a rectangle: horizontal ones (or vertical, `across` false) at every step from the
// aligned start (raised to the low edge) while below the high edge.
void rectangleFamily(const Fill& f, bool horizontal, float step, float modulus, float inset, bool alternate,
                     float offset) {
  const float low = horizontal ? f.ymin : f.xmin;
  const float high = horizontal ? f.ymax : f.xmax;
  if (tooManyLines(low, high, step)) return;
  bool reversed = false;
  // The aligned start can put the first line before the edge. For low 57, modulus 10 and step 5, p
  // is 55, drawn at 57, and the next lines are at 60 and 65, still on the grid.
  for (float p = start(low, modulus) + step + offset; p < high; p += step) {
    const float at = p <= low ? low : p;
    if (horizontal) {
      drawLine(f.xmin + inset, at, f.xmax - inset, at, reversed);
    } else {
      drawLine(at, f.ymin + inset, at, f.ymax - inset, reversed);
    }
    if (alternate) reversed = !reversed;
  }
}

// Diagonal lines across a rectangle, clipped by a clip rectangle narrowed to the box.
void rectangleDiagonals(const Fill& f, const Spacing& spacing, bool rising, bool falling) {
  GraphicsState& s = graphicsState();
  // The calls with 2 and 3 enclose the narrowed clip rectangle, so nothing may return in between;
  // a family with too many lines only skips its own loop.
  YYGraphicsStateSave(2);
  YYClipSet(std::max(s.clipX0, f.xmin + spacing.inset), std::max(s.clipY0, f.ymin + spacing.inset),
            std::min(s.clipX1, f.xmax - spacing.inset), std::min(s.clipY1, f.ymax - spacing.inset));
  const auto width = static_cast<float>(truncToInt(f.xmax) - truncToInt(f.xmin));
  const float step = spacing.yStep;
  bool reversed = false;
  if (rising && !tooManyLines(f.ymin - width, f.ymax, step)) {
    // A line climbs by the box's width, so the family starts that far below the box to cover the
    // corner at xmax, ymin. For x 0 to 100, y 0 to 40 and a step and modulus of 10, rising lines
    // start at y -90, reaching 10 at the right edge, and falling ones end at 140, reaching 40
    // there.
    for (float y = start(f.ymin - width, spacing.yModulus) + step; y <= f.ymax; y += step) {
      drawLine(f.xmin, y, f.xmax, y + width, reversed);
      if (spacing.alternate) reversed = !reversed;
    }
  }
  if (falling && !tooManyLines(f.ymin, f.ymax + width, step)) {
    for (float y = start(f.ymin, spacing.yModulus) + step; y <= f.ymax + width; y += step) {
      drawLine(f.xmin, y, f.xmax, y - width, reversed);
      if (spacing.alternate) reversed = !reversed;
    }
  }
  YYGraphicsStateSave(3);
}

// The slanted family of a parallelogram: lines parallel to its slanted sides.
void parallelogramSlants(const Fill& f, const Spacing& spacing) {
  const VertexBuffers& v = vertexBuffers();
  bool reversed = false;
  if (f.orientation == 1) {
    // Depends on the vertex order set by IGrTrapezium. For device corners (0, 0), (50, 20), (50,
    // 60), (0, 40) rise is 20, so the line from y 10 on the left side ends at 30 on the right,
    // parallel to the slanted sides.
    const float rise = v.VertexY[2] - v.VertexY[3];
    if (tooManyLines(v.VertexY[0], v.VertexY[3], spacing.yStep)) return;
    for (float y = start(v.VertexY[0], spacing.yModulus) + spacing.yStep; y <= v.VertexY[3]; y += spacing.yStep) {
      drawLine(v.VertexX[0] + spacing.inset, y, v.VertexX[1] - spacing.inset, y + rise, reversed);
      if (spacing.alternate) reversed = !reversed;
    }
    return;
  }
  const float run = v.VertexX[2] - v.VertexX[1];
  if (tooManyLines(v.VertexX[0], v.VertexX[1], spacing.xStep)) return;
  for (float x = start(v.VertexX[0], spacing.xModulus) + spacing.xStep; x <= v.VertexX[1]; x += spacing.xStep) {
    drawLine(x, v.VertexY[0] + spacing.inset, x + run, v.VertexY[3] - spacing.inset, reversed);
    if (spacing.alternate) reversed = !reversed;
  }
}

// Where the horizontal line y = k (vertical x = k) crosses the edges of the polygon of the first n
// vertex-buffer entries, as positions along it, in ascending order.
void crossings(bool vertical, float k, int n, std::vector<float>& found) {
  const VertexBuffers& v = vertexBuffers();
  found.clear();
  for (int i = 0; i < n; ++i) {
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>((i + 1) % n);
    const float fa = (vertical ? v.VertexX[a] : v.VertexY[a]) - k;
    const float fb = (vertical ? v.VertexX[b] : v.VertexY[b]) - k;
    // A point on the line counts as not below it, so a line through a vertex still gives an even
    // number of crossings and an edge lying along it gives none. Past this test the signs differ,
    // so fa - fb cannot be 0.
    if ((fa < 0.0f) == (fb < 0.0f)) continue;
    // For the edge from (10, 2) to (30, 6) and y 5, fa is -3 and fb 1, so t is 0.75 and the
    // crossing is at x 25.
    const float t = fa / (fa - fb);
    const float pa = vertical ? v.VertexY[a] : v.VertexX[a];
    const float pb = vertical ? v.VertexY[b] : v.VertexX[b];
    found.push_back(pa + t * (pb - pa));
  }
  std::sort(found.begin(), found.end());
}

// Horizontal (or vertical) lines across the polygon of the first n vertex-buffer entries, `step`
// apart from `start` while not beyond `limit`, each cut to the polygon and shortened by the inset
// at both ends; every other line reversed when alternate is set.
void hatchPolygonLines(bool vertical, float start, float step, float limit, int n, float inset, bool alternate) {
  if (n < 3 || tooManyLines(start, limit, step)) return;
  std::vector<float> found;
  bool reverse = false;
  for (float k = start; k <= limit; k += step) {
    crossings(vertical, k, n, found);
    // Sorted crossings pair up as entry and exit, so the gaps of a concave polygon stay empty.
    for (std::size_t i = 0; i + 1 < found.size(); i += 2) {
      const float p1 = found[i] + inset;
      const float p2 = found[i + 1] - inset;
      if (vertical) {
        drawLine(k, p1, k, p2, reverse);
      } else {
        drawLine(p1, k, p2, k, reverse);
      }
    }
    if (alternate) reverse = !reverse;
  }
}

// Horizontal (or vertical) lines cut to a polygon of the vertex buffers.
void polygonFamily(const Fill& f, int n, bool horizontal, const Spacing& spacing, float offset) {
  const float low = horizontal ? f.ymin : f.xmin;
  const float high = horizontal ? f.ymax : f.xmax;
  const float step = horizontal ? spacing.yStep : spacing.xStep;
  const float modulus = horizontal ? spacing.yModulus : spacing.xModulus;
  // Unlike in rectangleFamily, a raised first line shifts all that follow: low 57, modulus 10 and
  // step 5 give 57, 62, 67.
  const float first = std::max(start(low, modulus) + step + offset, low);
  hatchPolygonLines(!horizontal, first, step, high, n, spacing.inset, spacing.alternate);
}

// The lines of one set of a hatch style (1 or 2) over a shape.
void hatchLines(int pass, const Fill& f, const Spacing& spacing) {
  const GraphicsState& s = graphicsState();
  const bool cross = s.hatchStyle == 2;
  const int direction = s.hatchDirection;
  // Direction 1 is the rising and 2 the falling diagonal, 3 is horizontal and 4 vertical. On a
  // rectangle, cross-hatching draws both families of the pair.
  const bool diagonal = direction == 1 || direction == 2;
  switch (f.shape) {
    case Shape::Rectangle:
      if (diagonal) {
        rectangleDiagonals(f, spacing, cross || direction == 1, cross || direction == 2);
        return;
      }
      if (cross || direction == 3) rectangleFamily(f, true, spacing.yStep, spacing.yModulus, spacing.inset, spacing.alternate, 0);
      if (cross || direction == 4) rectangleFamily(f, false, spacing.xStep, spacing.xModulus, spacing.inset, spacing.alternate, 0);
      return;
    case Shape::Parallelogram: {
      const bool horizontalSides = f.orientation != 1;
      // Directions 1 and 2 both give lines parallel to the slanted sides here, and cross-hatching
      // adds lines parallel to the straight ones.
      if (diagonal) parallelogramSlants(f, spacing);
      const bool horizontal = direction == 3 || (cross && (direction == 4 || (diagonal && horizontalSides)));
      const bool vertical = direction == 4 || (cross && (direction == 3 || (diagonal && !horizontalSides)));
      if (horizontal) polygonFamily(f, 4, true, spacing, 0);
      if (vertical) polygonFamily(f, 4, false, spacing, 0);
      return;
    }
    case Shape::Triangle:
      YYHatchFill(pass, f.xmin, f.ymin, f.xmax, f.ymax, 3);
      return;
  }
}

// The horizontal lines with which the toolkit fills for a device that declined (styles 3, 4).
void softFillLines(const Fill& f, const Spacing& spacing, float offset) {
  if (f.shape == Shape::Rectangle) {
    rectangleFamily(f, true, spacing.yStep, spacing.yModulus, spacing.inset, false, offset);
  } else {
    polygonFamily(f, f.shape == Shape::Triangle ? 3 : 4, true, spacing, offset);
  }
}

void fillPass(int pass, const Fill& f) {
  const GraphicsState& s = graphicsState();
  const int style = s.hatchStyle;
  if (style < kTwoColourFill && s.outlineFill != 0) {
    if (f.shape == Shape::Rectangle) {
      YYRectOutline(f.xmin, f.ymin, f.xmax, f.ymax);
    } else {
      YYVertexOutline(f.shape == Shape::Triangle ? 3 : 4, true);
    }
  }
  if (style == 0) return;
  const Spacing spacing = spacingOf(pass);
  if (style < kTwoColourFill) {
    hatchLines(pass, f, spacing);
    return;
  }
  softFillLines(f, spacing, 0);
  // The second set is drawn only when the call turns set into 2, which means the colours were
  // changed; the last call puts them back and must not be skipped. With a yStep of 4, aligned at
  // 0, the first set lies at 4, 8, 12 and the second at 6, 10, 14.
  int set = 1;
  YYHatchSecondSet(pass, set);
  if (set != 2) return;
  softFillLines(f, spacing, 0.5f * spacing.yStep);
  YYHatchSecondSet(pass, set);
}

// The fill protocol shared by rectangles, parallelograms and triangles.
void fillShape(const Fill& f, int vertexCount) {
  GraphicsState& s = graphicsState();
  DeviceParams& params = deviceParams();
  const int style = s.hatchStyle;
  if (style >= kTwoColourFill) {
    if (f.shape != Shape::Rectangle) params.count = vertexCount;
    // Style 3 gives the base opcode and style 4 the one after it; YYFillOpcode makes style 3 solid
    // too when both colours are equal.
    int opcode = f.twoColourOpcode + style - kTwoColourFill;
    YYFillOpcode(f.twoColourOpcode + 1, opcode);
    YYDeviceDispatch(opcode);
    // Tested after the dispatch, since a device asks for a software fill in answer to the opcode.
    // With no request and no hardcopy open, nothing is left to draw.
    if (s.softFillScreen == 0 && s.hardcopyOpen <= 0) return;
  }
  // Kept in a local because drawSoftwareParts switches destinations off while it runs; the closing
  // code is sent exactly when the opening one was.
  const int hardcopyOpen = s.hardcopyOpen;
  if (hardcopyOpen > 0) {
    params.code = f.hardcopyCode;
    YYHardCopyGate(f.twoColourOpcode);
  }
  drawSoftwareParts([&](int pass) {
    fillPass(pass, f);
    return true;
  });
  if (hardcopyOpen > 0) {
    params.code = kClosingBracket;
    YYHardCopyGate(f.twoColourOpcode);
  }
}


// Transforms the user points into the vertex buffers; false when a device position is not finite.
bool toVertices(std::span<const std::pair<float, float>> points) {
  VertexBuffers& v = vertexBuffers();
  v.VertexX.resize(points.size());
  v.VertexY.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    YYUnitsToDevice(points[i].first, points[i].second, v.VertexX[i], v.VertexY[i]);
    if (!std::isfinite(v.VertexX[i]) || !std::isfinite(v.VertexY[i])) return false;
  }
  return true;
}

// The vertex buffers' bounding box into the fill; false when it lies wholly outside the clip box.
bool boundingBox(Fill& f, int n) {
  const VertexBuffers& v = vertexBuffers();
  const auto end = static_cast<std::ptrdiff_t>(n);
  const auto [lowX, highX] = std::minmax_element(v.VertexX.begin(), v.VertexX.begin() + end);
  const auto [lowY, highY] = std::minmax_element(v.VertexY.begin(), v.VertexY.begin() + end);
  f.xmin = *lowX;
  f.xmax = *highX;
  f.ymin = *lowY;
  f.ymax = *highY;
  const GraphicsState& s = graphicsState();
  return !(f.xmin > s.clipX1 || f.xmax < s.clipX0 || f.ymin > s.clipY1 || f.ymax < s.clipY0);
}

void truncatedVertices(int n) {
  const VertexBuffers& v = vertexBuffers();
  DeviceParams& params = deviceParams();
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    params.ix[i] = truncToInt(v.VertexX[i]);
    params.iy[i] = truncToInt(v.VertexY[i]);
  }
}

// The rectangle with device corners (x1, y1) and (x2, y2).
void fillDeviceRectangle(float x1, float y1, float x2, float y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const GraphicsState& s = graphicsState();
  DeviceParams& params = deviceParams();
  Fill f;
  f.shape = Shape::Rectangle;
  f.twoColourOpcode = kOpRectangleTwoColour;
  f.xmin = std::min(x1, x2);
  f.xmax = std::max(x1, x2);
  f.ymin = std::min(y1, y2);
  f.ymax = std::max(y1, y2);
  const std::int32_t ix0 = truncToInt(f.xmin), ix1 = truncToInt(f.xmax);
  const std::int32_t iy0 = truncToInt(f.ymin), iy1 = truncToInt(f.ymax);
  if (ix0 > s.clipIX1 || ix1 < s.clipIX0 || iy0 > s.clipIY1 || iy1 < s.clipIY0) return;
  // The real corners stay uncut, while the integer ones are narrowed to the clip box: x 12.7 to
  // 80.2 with a clip of 20 to 60 gives ix 20 and 60.
  params.x[0] = f.xmin;
  params.y[0] = f.ymin;
  params.x[1] = f.xmax;
  params.y[1] = f.ymax;
  params.ix[0] = std::max(ix0, s.clipIX0);
  params.iy[0] = std::max(iy0, s.clipIY0);
  params.ix[1] = std::min(ix1, s.clipIX1);
  params.iy[1] = std::min(iy1, s.clipIY1);
  fillShape(f, 0);
}

void rectangleOfUserCorners(float x1, float y1, float x2, float y2) {
  // Compared in user units before anything is drawn, so a refused rectangle leaves the pen alone,
  // while one outside the clip box still moves it below.
  if (x1 == x2 || y1 == y2) {
    WErrorReport(kErrorNoSize, "IGrRectangle");
    return;
  }
  float dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  YYUnitsToDevice(x1, y1, dx1, dy1);
  YYUnitsToDevice(x2, y2, dx2, dy2);
  fillDeviceRectangle(dx1, dy1, dx2, dy2);
  IGrPenMove(x1, y1);
}

}  // namespace

void IGrRectangle(float x1, float y1, float x2, float y2) { rectangleOfUserCorners(x1, y1, x2, y2); }

void IGrRectangleRel(float dx, float dy) {
  // A dx too small to change x in float arithmetic is refused just like 0. Otherwise the pen ends
  // where it started, as it is the first corner.
  const float x = graphicsState().penX;
  const float y = graphicsState().penY;
  rectangleOfUserCorners(x, y, x + dx, y + dy);
}

void YYRectangleDevice(float x1, float y1, float x2, float y2) {
  fillDeviceRectangle(x1, y1, x2, y2);
  IGrPenMove(x1, y1);
}

void IGrTrapezium(float x1, float y1, float x2, float y2, float length, int orientation) {
  if (!(length > 0.0f)) {
    WErrorReport(kErrorSideLength, "IGrTrapezium");
    return;
  }
  if ((orientation == 1 && x1 == x2) || (orientation == 2 && y1 == y2)) {
    WErrorReport(kErrorNoSize, "IGrTrapezium");
    return;
  }
  // The point with the lower x (orientation 1) or lower y (2) must come first: the insets in
  // parallelogramSlants count on this order.
  if ((orientation == 1 && x2 < x1) || (orientation == 2 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // The two points are opposite corners: the side runs up from the first and back from the second.
  // Points (0, 0) and (50, 60) with length 40 and orientation 1 give (0, 0), (50, 20), (50, 60),
  // (0, 40).
  const std::array<std::pair<float, float>, 4> corners =
      orientation == 1 ? std::array<std::pair<float, float>, 4>{{{x1, y1}, {x2, y2 - length}, {x2, y2}, {x1, y1 + length}}}
                       : std::array<std::pair<float, float>, 4>{{{x1, y1}, {x1 + length, y1}, {x2, y2}, {x2 - length, y2}}};
  // Moved before the tests that can return early, so a shape that is not visible still moves the
  // pen.
  IGrPenMove(x1, y1);
  Fill f;
  f.shape = Shape::Parallelogram;
  f.twoColourOpcode = kOpParallelogramTwoColour;
  f.orientation = orientation;
  f.hardcopyCode = orientation;
  if (!toVertices(corners)) return;
  truncatedVertices(4);
  if (!boundingBox(f, 4)) return;
  fillShape(f, 4);
}

void IGrTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3)) {
    // With the outline off, as in contour fills, such a triangle is skipped in silence.
    if (graphicsState().outlineFill != 0) WErrorReport(kErrorNoSize, "IGrTriangle");
    return;
  }
  IGrPenMove(x1, y1);
  const std::array<std::pair<float, float>, 3> corners{{{x1, y1}, {x2, y2}, {x3, y3}}};
  if (!toVertices(corners)) return;
  VertexBuffers& v = vertexBuffers();
  for (std::size_t i = 0; i < 2; ++i) {  // lowest device y first
    for (std::size_t j = i + 1; j < 3; ++j) {
      if (v.VertexY[j] < v.VertexY[i]) {
        std::swap(v.VertexX[i], v.VertexX[j]);
        std::swap(v.VertexY[i], v.VertexY[j]);
      }
    }
  }
  // Truncated after the sort, so that the integer corners follow the order of the vertex buffers.
  // The sort is harmless to the shape, as three vertices have the same edges in any order.
  truncatedVertices(3);
  Fill f;
  f.shape = Shape::Triangle;
  f.twoColourOpcode = kOpTriangleTwoColour;
  if (!boundingBox(f, 3)) return;
  fillShape(f, 3);
}

void IGrTriangleRel(float dx1, float dy1, float dx2, float dy2) {
  const float x = graphicsState().penX;
  const float y = graphicsState().penY;
  IGrTriangle(x, y, x + dx1, y + dy1, x + dx2, y + dy2);
}

}  // namespace orva
