/*
 * Draws numbered marker symbols around a point, sized from the user coordinate range and the
 * character size. A marker's number selects a shape in one switch, which builds it from line
 * paths, filled triangles, polygons, a rectangle or a circle, all laid out on the same box. The
 * fill style in the graphics state is changed around the drawing of some markers and then put
 * back. Separately, a mode call switches the text state to the marker font and a later call undoes
 * it, with a static flag linking the two.
 */
#include "toolkit/graphics/markers.h"

#include "toolkit/graphics/ellipse_fill.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/polygon_fill.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/stroke_fonts.h"
#include "toolkit/graphics/text_output.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace orva {

namespace {

constexpr int kFirstMarker = 1;
constexpr int kLastMarker = 40;
constexpr int kFirstSolidMarker = 11;
constexpr int kLastSolidMarker = 38;
constexpr float kHalfWidth = 0.375f;   // of the user x range times the character width
constexpr float kHalfHeight = 0.338f;  // of the user y range times the character height
constexpr float kHexagonTop = 0.6f;    // the hexagon's top and bottom sides, of the half width

using MarkerPoint = std::pair<float, float>;

// The box of a marker and the points the shapes are drawn through.
struct MarkerBox {
  // Centre and half extents. A negative hw or hh puts L to the right of R or B above T; the shapes
  // are then mirrored, and code that needs ordered bounds must take the minimum and maximum
  // itself.
  float x, y, hw, hh;
  float L() const { return x - hw; }
  float R() const { return x + hw; }
  float B() const { return y - hh; }
  float T() const { return y + hh; }
};

void path(std::initializer_list<MarkerPoint> points) {
  const MarkerPoint* previous = nullptr;
  for (const MarkerPoint& point : points) {
    // Each pair of neighbouring points becomes a separate line, so a closed outline has to repeat
    // its first point and a single point draws nothing. YYLineDraw leaves the pen where it is,
    // unlike IGrLineDraw.
    if (previous != nullptr) YYLineDraw(previous->first, previous->second, point.first, point.second);
    previous = &point;
  }
}

void triangle(MarkerPoint a, MarkerPoint b, MarkerPoint c) { IGrTriangle(a.first, a.second, b.first, b.second, c.first, c.second); }

void polygon(std::initializer_list<MarkerPoint> points) {
  std::vector<float> xs, ys;
  for (const MarkerPoint& p : points) {
    xs.push_back(p.first);
    ys.push_back(p.second);
  }
  // The vertices are given once each, without the repeated first point that path needs for a
  // closed outline.
  YYPolygon(xs, ys, static_cast<int>(xs.size()), 0);
}

void plus(const MarkerBox& m) {
  path({{m.L(), m.y}, {m.R(), m.y}});
  path({{m.x, m.B()}, {m.x, m.T()}});
}
void cross(const MarkerBox& m) {
  path({{m.L(), m.B()}, {m.R(), m.T()}});
  path({{m.L(), m.T()}, {m.R(), m.B()}});
}
void square(const MarkerBox& m) { path({{m.L(), m.B()}, {m.R(), m.B()}, {m.R(), m.T()}, {m.L(), m.T()}, {m.L(), m.B()}}); }
void triangleUp(const MarkerBox& m) { path({{m.L(), m.B()}, {m.x, m.T()}, {m.R(), m.B()}, {m.L(), m.B()}}); }
void triangleDown(const MarkerBox& m) { path({{m.L(), m.T()}, {m.x, m.B()}, {m.R(), m.T()}, {m.L(), m.T()}}); }
void diamond(const MarkerBox& m) { path({{m.x, m.T()}, {m.R(), m.y}, {m.x, m.B()}, {m.L(), m.y}, {m.x, m.T()}}); }
void hexagon(const MarkerBox& m) {
  // With the centre at 0 and hw = 10, the flat sides run from -6 to 6 while the side corners reach
  // -10 and 10.
  const float left = m.x - kHexagonTop * m.hw;
  const float right = m.x + kHexagonTop * m.hw;
  path({{left, m.T()}, {right, m.T()}, {m.R(), m.y}, {right, m.B()}, {left, m.B()}, {m.L(), m.y}, {left, m.T()}});
}

void pyramid(const MarkerBox& m) {
  const float front = m.x + m.hw / 2;
  // The apex sits above the middle of the front edge: for x = 0 and hw = 8 that edge runs from -8
  // to 4 and the apex is at -2.
  const float apex = m.x - m.hw / 4;
  const float back = m.y - m.hh / 2;
  path({{m.L(), m.B()}, {front, m.B()}});
  path({{front, m.B()}, {m.R(), back}});
  path({{m.L(), m.B()}, {apex, m.T()}});
  path({{front, m.B()}, {apex, m.T()}});
  path({{m.R(), back}, {apex, m.T()}});
}

void cube(const MarkerBox& m) {
  const float frontRight = m.x + m.hw / 2;
  // The back face is the front one shifted by half of hw and hh: for x = 0 and hw = 8 the front
  // spans -8 to 4 and the back -4 to 8. Its left and bottom edges are hidden behind the front and
  // are not drawn.
  const float backLeft = m.x - m.hw / 2;
  const float frontTop = m.y + m.hh / 2;
  const float backBottom = m.y - m.hh / 2;
  path({{m.L(), m.B()}, {frontRight, m.B()}, {frontRight, frontTop}, {m.L(), frontTop}, {m.L(), m.B()}});
  path({{m.L(), frontTop}, {backLeft, m.T()}});
  path({{frontRight, frontTop}, {m.R(), m.T()}});
  path({{frontRight, m.B()}, {m.R(), backBottom}});
  path({{backLeft, m.T()}, {m.R(), m.T()}});
  path({{m.R(), backBottom}, {m.R(), m.T()}});
}

// Expects n within 1..40, as YYMarker ensures; the default case serves 40. Filled shapes take
// their look from the hatch style in the graphics state, so the caller sets that first.
void draw(const MarkerBox& m, int n) {
  const MarkerPoint centre{m.x, m.y};
  const float L = m.L(), R = m.R(), B = m.B(), T = m.T();
  switch (n) {
    case 1: plus(m); break;
    case 2: cross(m); break;
    case 3: square(m); break;
    case 4: triangleUp(m); break;
    case 5: triangleDown(m); break;
    case 6: plus(m); square(m); break;
    case 7: plus(m); triangleUp(m); break;
    case 8: plus(m); triangleDown(m); break;
    case 9: cross(m); square(m); break;
    case 10: triangleUp(m); triangleDown(m); break;
    case 11: pyramid(m); break;
    case 12: cube(m); break;
    case 13: IGrRectangle(L, B, R, T); break;
    // The radius comes from hw alone, so the character height has no influence on the circle's
    // size.
    case 14: IGrCircle(m.x, m.y, m.hw); break;
    case 15: triangle({L, B}, {R, B}, {m.x, T}); break;
    case 16: triangle({L, T}, {R, T}, {m.x, B}); break;
    case 17: triangle({L, B}, {L, T}, {R, m.y}); break;
    case 18: triangle({R, B}, {R, T}, {L, m.y}); break;
    // Two triangles meeting at the centre, here resting on the bottom and top sides; the next
    // marker uses the left and right sides instead.
    case 19: triangle({L, B}, {R, B}, centre); triangle({L, T}, {R, T}, centre); break;
    case 20: triangle({L, B}, {L, T}, centre); triangle({R, B}, {R, T}, centre); break;
    case 21: polygon({{L, m.y}, {m.x, T}, {R, m.y}, {m.x, B}}); break;
    case 22: {
      const float left = m.x - kHexagonTop * m.hw;
      const float right = m.x + kHexagonTop * m.hw;
      polygon({{L, m.y}, {left, T}, {right, T}, {R, m.y}, {right, B}, {left, B}});
      break;
    }
    case 23: triangle({L, B}, {R, B}, {R, T}); break;
    case 24: triangle({L, B}, {L, T}, {R, T}); break;
    case 25: triangle({R, B}, {L, T}, {L, B}); break;
    case 26: triangle({R, B}, {L, T}, {R, T}); break;
    case 27: plus(m); cross(m); break;
    case 28: plus(m); cross(m); square(m); break;
    case 29: cross(m); path({{L, T}, {R, T}}); path({{L, B}, {R, B}}); break;
    case 30: cross(m); path({{L, B}, {L, T}}); path({{R, B}, {R, T}}); break;
    // Cases 31 to 38 draw as outlines what earlier cases fill: 31 and 32 match 17 and 18, 33 and
    // 34 match 21 and 22, and 35 to 38 match 23 to 26. A change to the corners of one should be
    // made in its partner too.
    case 31: path({{L, T}, {R, m.y}, {L, B}, {L, T}}); break;
    case 32: path({{R, T}, {L, m.y}, {R, B}, {R, T}}); break;
    case 33: diamond(m); break;
    case 34: hexagon(m); break;
    case 35: path({{L, B}, {R, T}, {R, B}, {L, B}}); break;
    case 36: path({{L, B}, {R, T}, {L, T}, {L, B}}); break;
    case 37: path({{L, T}, {R, B}, {L, B}, {L, T}}); break;
    case 38: path({{L, T}, {R, B}, {R, T}, {L, T}}); break;
    case 39: plus(m); diamond(m); break;
    default: plus(m); hexagon(m); break;
  }
}

// Whether the marker font switch of the last mode-1 call was made (and is to be undone).
bool& markerFontSwitched() {
  // Static storage carries the flag from the switching call to the one that undoes it.
  static bool switched = false;
  return switched;
}

}  // namespace

void YYMarker(float x, float y, int n) {
  if (n < kFirstMarker || n > kLastMarker) n = kFirstMarker;
  GraphicsState& s = graphicsState();
  // For a user x range of 10 and a character width of 0.5, hw is 0.375 * 10 * 0.5 = 1.875.
  const MarkerBox m{x, y, kHalfWidth * s.unitsWidth * s.charWidth, kHalfHeight * s.unitsHeight * s.charHeight};
  const float lowX = std::min(s.unitsX0, s.unitsX1), highX = std::max(s.unitsX0, s.unitsX1);
  const float lowY = std::min(s.unitsY0, s.unitsY1), highY = std::max(s.unitsY0, s.unitsY1);
  // Skips a marker only when its box lies wholly outside the user range; one that overlaps or just
  // touches the border is drawn. The minima and maxima keep the test right for axes that run
  // backwards.
  if (std::max(m.L(), m.R()) < lowX || std::min(m.L(), m.R()) > highX || std::max(m.B(), m.T()) < lowY ||
      std::min(m.B(), m.T()) > highY) {
    return;
  }
  const bool solid = n >= kFirstSolidMarker && n <= kLastSolidMarker;
  const int hatchStyle = s.hatchStyle;
  // Markers 11 to 38 are drawn with the solid style whatever the user has chosen. The saved style
  // is put back after draw, so a return added between the two would leave solid filling switched
  // on.
  if (solid) s.hatchStyle = kSolidFill;
  draw(m, n);
  if (solid) s.hatchStyle = hatchStyle;
}

void YYMarkerRel(int n) { YYMarker(graphicsState().penX, graphicsState().penY, n); }

void YYMarkerFont(int mode) {
  GraphicsState& s = graphicsState();
  bool& switched = markerFontSwitched();
  if (mode != 1) {
    // Undoes the switch at most once; a repeated call finds the flag cleared and leaves the text
    // state alone.
    if (switched) YYTextStateSave(2);
    switched = false;
    return;
  }
  // With the symbol font current and stroke mode on there is nothing to switch, so the later call
  // has nothing to undo. Each mode 1 call overwrites the flag, so calls should be paired and not
  // nested.
  switched = !(currentStrokeFont().fileName.view() == FixedText<260>("symbols.chr").view() && s.strokeMode != 0);
  if (!switched) return;
  // Must come before the font and stroke mode change, so that the state to return to is the
  // caller's.
  YYTextStateSave(1);
  YYFontMarkers(0);
  s.strokeMode = 1;
}

}  // namespace orva
