/*
 * Hatches polygons with device lines and supplies the outlines, edge intersections and colour
 * switching used around fills. YYHatchFill takes its spacing from YYHatchSpacing, picks one or two
 * line families and passes each to hatchPolygonLines, which cuts the lines against the polygon and
 * draws the pieces inside. The polygon is read from the shared vertex buffers, so these must hold
 * at least n vertices beforehand. YYHatchSecondSet is called in pairs: set 1 switches colours, set
 * 2 restores them.
 */
#include "toolkit/graphics/fill_helpers_standin.h"

#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/truncation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {

namespace {

constexpr int kScreenPass = 1;
constexpr int kTwoColourFill = 3;
constexpr float kNoCrossing = 2147480064.0f;
constexpr int kMostHatchLines = 100000;  // a spacing that would give more lines than this gives none

// Surface maxima in orientation order.
void orientedMaxima(float& x, float& y) {
  const GraphicsState& s = graphicsState();
  const bool turned = s.orientation == 90 || s.orientation == 270;
  x = turned ? s.surfaceMaxY : s.surfaceMaxX;
  y = turned ? s.surfaceMaxX : s.surfaceMaxY;
}

// The largest multiple of m not above v.
float alignedStart(float v, float m) { return m > 0.0f ? std::floor(v / m) * m : v; }

// Value of the line family at a point: lines are the places where it is constant.
float familyValue(int direction, float x, float y) {
  // The points (3, 5) and (7, 9) both give y - x = 2, so they lie on the same rising line.
  switch (direction) {
    case 1: return y - x;  // rising
    case 2: return y + x;  // falling
    case 4: return x;      // vertical
    default: return y;     // horizontal
  }
}

// The point on the line of value k at parameter p along it (x for non-vertical families, y else).
void familyPoint(int direction, float k, float p, float& x, float& y) {
  switch (direction) {
    case 1: x = p; y = p + k; break;
    case 2: x = p; y = k - p; break;
    case 4: x = k; y = p; break;
    default: x = p; y = k; break;
  }
}

// Where the line of value k crosses the polygon's edges, as positions along it.
void crossings(int direction, float k, int n, std::vector<float>& found) {
  const VertexBuffers& v = vertexBuffers();
  found.clear();
  for (int i = 0; i < n; ++i) {
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>((i + 1) % n);
    const float fa = familyValue(direction, v.VertexX[a], v.VertexY[a]) - k;
    const float fb = familyValue(direction, v.VertexX[b], v.VertexY[b]) - k;
    // A vertex exactly on the line counts with the positive side, so passing through it gives one
    // crossing, not two, and a closed polygon gives an even number. Edges along the line are
    // skipped, which also keeps fa - fb from being zero.
    if ((fa < 0.0f) == (fb < 0.0f)) continue;
    // With fa = -2 and fb = 6, t is 0.25, so an edge running from 10 to 30 is crossed at 15.
    const float t = fa / (fa - fb);
    const float pa = direction == 4 ? v.VertexY[a] : v.VertexX[a];
    const float pb = direction == 4 ? v.VertexY[b] : v.VertexX[b];
    found.push_back(pa + t * (pb - pa));
  }
  std::sort(found.begin(), found.end());
}

}  // namespace

void YYHatchSpacing(int pass, int density, float& xStep, float& yStep, int& xModulus, int& yModulus, int& inset,
                    bool& alternate) {
  const GraphicsState& s = graphicsState();
  const int d = std::clamp(density, 1, 5);
  // Density 3 gives divisors of 60 for y and 90 for x, so hatching on a 900 by 600 screen is
  // spaced 10 pixels both ways.
  const int yDivisor = (1 << (d - 1)) * 10 + 20;
  const int xDivisor = (1 << d) * 10 + 10;
  inset = s.drawMode != 0 && pass == kScreenPass ? 1 : 0;
  alternate = pass != kScreenPass && s.hatchStyle < kTwoColourFill;
  if (pass == kScreenPass) {
    if (s.hatchStyle < kTwoColourFill) {
      yModulus = std::max(2, s.surfaceHeight / yDivisor);
      xModulus = std::max(2, s.surfaceWidth / xDivisor);
    } else {
      // A software fill uses every pixel line, or every second one when two colours are wanted,
      // leaving gaps for the second set.
      yModulus = xModulus = s.hatchStyle == kTwoColourFill && s.softFillScreen == 2 ? 2 : 1;
    }
    xStep = static_cast<float>(xModulus);
    yStep = static_cast<float>(yModulus);
    return;
  }
  if (s.hatchStyle < kTwoColourFill) {
    float maxX = 0.0f, maxY = 0.0f;
    orientedMaxima(maxX, maxY);
    yStep = maxY / static_cast<float>(yDivisor);
    xStep = maxX / static_cast<float>(xDivisor);
  } else {
    xStep = yStep = s.hardcopyInfo.softFillStep;
  }
  // A step below 1 truncates to a modulus of 0, for which alignedStart returns the start unaligned
  // instead of dividing by it.
  xModulus = truncToInt(xStep);
  yModulus = truncToInt(yStep);
}

void hatchPolygonLines(int direction, float start, float step, float limit, int n, float inset, bool alternate) {
  // The negated tests also refuse NaN, and the line limit bounds the loop below when the step is
  // tiny.
  if (!(step > 0.0f) || n < 3 || !((limit - start) / step < static_cast<float>(kMostHatchLines))) return;
  std::vector<float> found;
  bool reverse = false;
  for (float k = start; k <= limit; k += step) {
    crossings(direction, k, n, found);
    // Sorted crossings pair up as entry and exit, so a concave polygon can get several pieces on
    // one line. A span from 10 to 40 with an inset of 1 is drawn from 11 to 39.
    for (std::size_t i = 0; i + 1 < found.size(); i += 2) {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      familyPoint(direction, k, found[i] + inset, x1, y1);
      familyPoint(direction, k, found[i + 1] - inset, x2, y2);
      if (reverse) {
        YYLineDrawDevice(x2, y2, x1, y1);
      } else {
        YYLineDrawDevice(x1, y1, x2, y2);
      }
    }
    if (alternate) reverse = !reverse;
  }
}

void YYHatchFill(int pass, float xmin, float ymin, float xmax, float ymax, int n) {
  const GraphicsState& s = graphicsState();
  float xStep = 0, yStep = 0;
  int xModulus = 0, yModulus = 0, inset = 0;
  bool alternate = false;
  YYHatchSpacing(pass, s.hatchDensity, xStep, yStep, xModulus, yModulus, inset, alternate);
  const auto insetPixels = static_cast<float>(inset);
  const auto ym = static_cast<float>(yModulus);
  const auto xm = static_cast<float>(xModulus);
  const float width = xmax - xmin;
  // With ymin 23.7 and a modulus and step of 5, truncation gives 23, alignment 20, and the first
  // line lies at 25.
  auto horizontal = [&] { hatchPolygonLines(3, alignedStart(std::trunc(ymin), ym) + yStep, yStep, ymax, n, insetPixels, alternate); };
  auto vertical = [&] { hatchPolygonLines(4, alignedStart(std::trunc(xmin), xm) + xStep, xStep, xmax, n, insetPixels, alternate); };
  // Over a box of x 10 to 50 and y 20 to 80, y - x runs from 20 - 50 = -30 to 80 - 10 = 70, which
  // bounds this family.
  auto rising = [&] {
    hatchPolygonLines(1, alignedStart(std::trunc(ymin - xmax), ym) + yStep, yStep, ymax - xmin, n, insetPixels, alternate);
  };
  // For the same box y + x runs from 30 to 130; ymax + xmin + width equals ymax + xmax.
  auto falling = [&] {
    hatchPolygonLines(2, alignedStart(std::trunc(ymin + xmin), ym) + yStep, yStep, ymax + xmin + width, n, insetPixels,
                      alternate);
  };
  const bool cross = s.hatchStyle == 2;
  switch (s.hatchDirection) {
    case 1:
      rising();
      if (cross) falling();
      break;
    case 2:
      falling();
      if (cross) rising();
      break;
    case 4:
      vertical();
      if (cross) horizontal();
      break;
    default:
      horizontal();
      if (cross) vertical();
      break;
  }
}

void YYHatchSecondSet(int pass, int& set) {
  GraphicsState& s = graphicsState();
  const int softFill = pass == kScreenPass ? s.softFillScreen : s.softFillHardcopy;
  if (softFill != 2 || s.hatchStyle != kTwoColourFill) return;
  const int target = pass == kScreenPass ? kColourScreenSide : kColourHardcopySide;
  // Carries the colours from the call with set 1 to the call with set 2, so one pair has to finish
  // before another begins.
  static SavedAttributes saved;
  if (set == 1) {
    if (s.prevIndex == s.curIndex && s.prevRgb == s.curRgb) return;  // one colour only
    saved = {s.prevIndex, s.prevRgb, s.prevDevColour, s.curIndex, s.curRgb, s.curDevColour, 0, 0, 0, 0, 0};
    const bool twoColours = pass == kScreenPass && s.deviceColours == 2 && s.curIndex != 0;
    if (twoColours) {
      YYColourRestore(0, 0, 0, target);
    } else {
      YYColourRestore(s.prevIndex, s.prevRgb, s.prevDevColour, target);
    }
    set = 2;
    return;
  }
  // The current colour is restored last so that it is the one left in force.
  YYColourRestore(saved.prevIndex, saved.prevRgb, saved.prevDevColour, target);
  YYColourRestore(saved.curIndex, saved.curRgb, saved.curDevColour, target);
}

void YYRectOutline(float xmin, float ymin, float xmax, float ymax) {
  GraphicsState& s = graphicsState();
  const int screenOn = s.screenOn;
  const int hardcopyOpen = s.hardcopyOpen;
  auto sides = [&](bool eachCornerOnce) {
    const float sx = xmax >= xmin ? 1.0f : -1.0f;
    const float sy = ymax >= ymin ? 1.0f : -1.0f;
    // With corners (0, 0) and (10, 5) and a step of 1, the sides run x 1 to 10, y 1 to 5, x 9 to 0
    // and y 4 to 0, so no corner is drawn twice. The signs keep this right when a maximum lies
    // below its minimum.
    const float step = eachCornerOnce ? 1.0f : 0.0f;
    YYLineDrawDevice(xmin + step * sx, ymin, xmax, ymin);
    YYLineDrawDevice(xmax, ymin + step * sy, xmax, ymax);
    YYLineDrawDevice(xmax - step * sx, ymax, xmin, ymax);
    YYLineDrawDevice(xmin, ymax - step * sy, xmin, ymin);
  };
  if (screenOn != 0) {
    s.hardcopyOpen = 0;
    sides(s.drawMode != 0);
    s.hardcopyOpen = hardcopyOpen;
  }
  if (hardcopyOpen > 0) {
    s.screenOn = 0;
    sides(false);
    s.screenOn = screenOn;
  }
}

void YYVertexOutline(int n, bool closed) {
  if (graphicsState().outlineFill == 0 || n < 2) return;
  const VertexBuffers& v = vertexBuffers();
  const int lines = closed ? n : n - 1;
  for (int i = 0; i < lines; ++i) {
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>((i + 1) % n);
    YYLineDrawDevice(v.VertexX[a], v.VertexY[a], v.VertexX[b], v.VertexY[b]);
  }
}

float YYEdgeX(float xa, float ya, float xb, float yb, float y) {
  // An edge from (0, 0) to (10, 20) gives x = 2.5 at y = 5. A level edge has no single answer and
  // gets the marker value; y is not checked against the ends, so the result may lie on the edge's
  // extension.
  if (ya == yb) return kNoCrossing;
  const float x = xa + (y - ya) * (xb - xa) / (yb - ya);
  return std::fabs(x) > kNoCrossing || x != x ? kNoCrossing : x;
}

float YYEdgeY(float xa, float ya, float xb, float yb, float x) { return YYEdgeX(ya, xa, yb, xb, x); }

}  // namespace orva
