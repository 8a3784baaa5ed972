/*
 * Turns points into clipped device pixels and hands them on as opcodes or single lines. The public
 * routines read one shared graphics state for the clip bounds, fill style and colours, and pass
 * their results through two shared records, the vertex buffers and the device parameters. These
 * must be filled before an opcode is sent, because the opcode carries no data of its own. The
 * polyline relies on the clip test to find where it crosses the rectangle, while the ellipse and
 * polygon only reject shapes wholly outside the clip rectangle.
 */
#include "toolkit/graphics/geometry_standin.h"

#include "base/allocation.h"
#include "base/counted_span.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/truncation.h"
#include "toolkit/graphics/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

// Lowest hatch style that is handed to the device as a fill opcode; the styles below it get at
// most an outline here.
constexpr int kTwoColourFill = 3;

// The bounds are inclusive, and a NaN coordinate fails every comparison, so it counts as outside.
bool insideClip(float x, float y) {
  const GraphicsState& s = graphicsState();
  return x >= s.clipTestX0 && x <= s.clipTestX1 && y >= s.clipTestY0 && y <= s.clipTestY1;
}

// Which sides of the test box a point lies beyond.
enum Side : unsigned { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

struct Box {
  double x0, y0, x1, y1;
};

// A point exactly on an edge gets no bit, so an end that was moved onto a side is no longer beyond
// it.
unsigned sidesOf(double x, double y, const Box& box) {
  unsigned sides = 0;
  if (x < box.x0) sides |= kLeft;
  if (x > box.x1) sides |= kRight;
  if (y < box.y0) sides |= kBelow;
  if (y > box.y1) sides |= kAbove;
  return sides;
}

// Moves point (x, y), which lies beyond one of the given sides, onto that side along the line to
// (otherX, otherY). The new position is computed from the other point, so that a point far
// outside (even near the float limit) does not cost the crossing its precision.
void moveOntoSide(unsigned sides, double& x, double& y, double otherX, double otherY, const Box& box) {
  if ((sides & (kLeft | kRight)) != 0) {
    const double edge = (sides & kLeft) != 0 ? box.x0 : box.x1;
    // The divisor cannot be zero: the caller has already rejected segments whose ends share a
    // side, so the other end is not beyond this edge. With the left edge at 0, moving (-10, 0)
    // towards (10, 20) gives 20 + (0 - 20) * (-10 / -20) = 10.
    y = otherY + (y - otherY) * ((edge - otherX) / (x - otherX));
    x = edge;
  } else {
    const double edge = (sides & kBelow) != 0 ? box.y0 : box.y1;
    x = otherX + (x - otherX) * ((edge - otherY) / (y - otherY));
    y = edge;
  }
}

// A point in device pixels: converted from user units unless deviceFlag is set.
void toDevice(float x, float y, int deviceFlag, float& dx, float& dy) {
  if (deviceFlag != 0) {
    dx = x;
    dy = y;
  } else {
    YYUnitsToDevice(x, y, dx, dy);
  }
}

// The count has to be stored before the dispatch, and the same run then goes to the screen and the
// hardcopy path.
void sendPolylineRun(int points) {
  deviceParams().count = points;
  YYDeviceDispatch(kOpPolyline);
  YYHardCopyGate(kOpPolyline);
}


// The device-fill opcode of the current style, for styles 3 and 4.
int deviceFillOpcode(int twoColourOpcode) {
  // Style 3 keeps the two-colour opcode and style 4 takes the next number; the call below can
  // still turn style 3 into the style 4 opcode.
  int opcode = twoColourOpcode + graphicsState().hatchStyle - kTwoColourFill;
  YYFillOpcode(twoColourOpcode + 1, opcode);
  return opcode;
}

}  // namespace

void YYClipTest(float& x1, float& y1, float& x2, float& y2, bool& visible) {
  visible = true;
  // A segment wholly inside keeps its exact coordinates, without a round trip through the crossing
  // arithmetic.
  if (insideClip(x1, y1) && insideClip(x2, y2)) return;
  visible = false;
  // An infinite or NaN end would spoil the crossing arithmetic, so the segment is reported as not
  // visible.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const GraphicsState& s = graphicsState();
  const Box box{s.clipTestX0, s.clipTestY0, s.clipTestX1, s.clipTestY1};
  double ax = x1, ay = y1, bx = x2, by = y2;
  // Each pass puts one end on a side; an end needs at most two, so eight passes are plenty.
  constexpr int kMostPasses = 8;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const unsigned sidesA = sidesOf(ax, ay, box);
    const unsigned sidesB = sidesOf(bx, by, box);
    // Both ends lie beyond the same side, so no part can reach the box. The caller's coordinates
    // stay unchanged on this path.
    if ((sidesA & sidesB) != 0) return;
    if (sidesA == 0 && sidesB == 0) {
      x1 = static_cast<float>(ax);
      y1 = static_cast<float>(ay);
      x2 = static_cast<float>(bx);
      y2 = static_cast<float>(by);
      visible = true;
      return;
    }
    if (sidesA != 0) {
      moveOntoSide(sidesA, ax, ay, bx, by, box);
    } else {
      moveOntoSide(sidesB, bx, by, ax, ay, box);
    }
  }
}

void YYPolyline(std::span<const float> x, std::span<const float> y, int n, int deviceFlag) {
  n = commonCount(n, x, y);
  if (n < 2) return;
  VertexBuffers& vertices = vertexBuffers();
  const auto size = static_cast<std::size_t>(n);
  // A run never holds more entries than the points taken so far: entering adds two, but only after
  // at least one point outside the run. So n entries are enough.
  if (!tryResize(vertices.VertexX, size) || !tryResize(vertices.VertexY, size)) return;
  auto append = [&](int& run, float px, float py) {
    vertices.VertexX[static_cast<std::size_t>(run)] = px;
    vertices.VertexY[static_cast<std::size_t>(run)] = py;
    ++run;
  };
  float previousX = 0.0f;
  float previousY = 0.0f;
  toDevice(x[0], y[0], deviceFlag, previousX, previousY);
  int run = 0;
  if (insideClip(previousX, previousY)) append(run, previousX, previousY);
  for (std::size_t i = 1; i < size; ++i) {
    float currentX = 0.0f;
    float currentY = 0.0f;
    toDevice(x[i], y[i], deviceFlag, currentX, currentY);
    const bool inside = insideClip(currentX, currentY);
    float ax = previousX, ay = previousY, bx = currentX, by = currentY;
    bool visible = false;
    if (run == 0) {
      if (!inside) {
        // Both ends can be outside while the middle crosses the rectangle, so the segment goes out
        // as a single line and no run starts.
        YYLineDrawDevice(previousX, previousY, currentX, currentY);
      } else {
        // Normally this finds the entry crossing. If the previous point was inside but could not
        // start a run, because the one before it was not finite, both ends pass unchanged and the
        // run starts here.
        YYClipTest(ax, ay, bx, by, visible);
        if (visible) {
          append(run, ax, ay);
          append(run, currentX, currentY);
        }
      }
    } else if (inside) {
      append(run, currentX, currentY);
    } else {
      // The exit crossing closes the run. With a right test edge at 100 and points at x 20, 60 and
      // 140 on one height, the run sent is 20, 60, 100.
      YYClipTest(ax, ay, bx, by, visible);
      if (visible) append(run, bx, by);
      if (run >= 2) sendPolylineRun(run);
      run = 0;
    }
    previousX = currentX;
    previousY = currentY;
  }
  if (run >= 2) sendPolylineRun(run);
  // The pen is kept in user units, so device pixel input leaves it alone.
  if (deviceFlag == 0) IGrPenMove(x[size - 1], y[size - 1]);
}

void YYEllipse(float x, float y, float radius, float ratio) {
  // Written as negated comparisons so that a NaN radius or ratio is refused too.
  if (!(radius > 0.0f) || !(ratio > 0.0f)) {
    WErrorReport(kErrorEllipseSize, routineName().trimmed());
    return;
  }
  const GraphicsState& state = graphicsState();
  float centreX = 0.0f;
  float centreY = 0.0f;
  YYUnitsToDevice(x, y, centreX, centreY);
  // With radius 2, a clip width of 500 and 10 units across, this is 100 pixels; a ratio of 0.5
  // then gives 50 up. The height comes from the pixel width, so the vertical unit scale does not
  // alter the shape.
  const float across = radius * state.clipWidth / state.unitsWidth;
  const float up = ratio * across;
  // Done before the visibility test, so an ellipse outside the clip rectangle still moves the pen.
  IGrPenMove(x, y);
  if (centreX - across > state.clipX1 || centreX + across < state.clipX0 || centreY - up > state.clipY1 ||
      centreY + up < state.clipY0) {
    return;
  }
  DeviceParams& params = deviceParams();
  params.x = {centreX, across, ratio, radius};
  // The last two values are the vertical extent, cut to the clip rectangle.
  params.y = {centreY, up, std::max(centreY - up, state.clipY0), std::min(centreY + up, state.clipY1)};
  for (std::size_t k = 0; k < 4; ++k) {
    params.ix[k] = truncToInt(params.x[k]);
    params.iy[k] = truncToInt(params.y[k]);
  }
  if (state.hatchStyle >= kTwoColourFill) {
    YYDeviceDispatch(deviceFillOpcode(kOpEllipseTwoColour));
  } else if (state.outlineFill != 0 && state.screenOn >= 1) {
    YYDeviceDispatch(kOpEllipseOutline);
  }
  if (state.hardcopyOpen > 0) {
    // The hardcopy receives the two-colour opcode whatever the style, once with code 1 and once
    // with -1.
    params.code = 1;
    YYHardCopyGate(kOpEllipseTwoColour);
    params.code = -1;
    YYHardCopyGate(kOpEllipseTwoColour);
  }
}

void YYPolygon(std::span<const float> x, std::span<const float> y, int n, int deviceFlag) {
  n = commonCount(n, x, y);
  if (n < 1) return;
  const float firstX = x[0];
  const float firstY = y[0];
  // The comparison is exact and drops one point at most: a square given as five points becomes
  // four.
  if (n > 1 && x[static_cast<std::size_t>(n - 1)] == firstX && y[static_cast<std::size_t>(n - 1)] == firstY) --n;
  const auto size = static_cast<std::size_t>(n);
  VertexBuffers& vertices = vertexBuffers();
  // A single remaining point or a failed allocation draws nothing, yet the pen still moves.
  if (n < 2 || !tryResize(vertices.VertexX, size) || !tryResize(vertices.VertexY, size)) {
    if (deviceFlag == 0) IGrPenMove(firstX, firstY);
    return;
  }
  for (std::size_t i = 0; i < size; ++i) toDevice(x[i], y[i], deviceFlag, vertices.VertexX[i], vertices.VertexY[i]);
  const auto [lowX, highX] = std::minmax_element(vertices.VertexX.begin(), vertices.VertexX.begin() + n);
  const auto [lowY, highY] = std::minmax_element(vertices.VertexY.begin(), vertices.VertexY.begin() + n);
  const GraphicsState& state = graphicsState();
  if (deviceFlag == 0) IGrPenMove(firstX, firstY);
  if (*lowX > state.clipX1 || state.clipX0 > *highX || *lowY > state.clipY1 || state.clipY0 > *highY) return;
  DeviceParams& params = deviceParams();
  params.count = n;
  params.x = {vertices.VertexX[0], *lowX, *highX, 0.0f};
  params.y = {vertices.VertexY[0], *lowY, *highY, 0.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    params.ix[k] = truncToInt(params.x[k]);
    params.iy[k] = truncToInt(params.y[k]);
  }
  if (state.hatchStyle >= kTwoColourFill) YYDeviceDispatch(deviceFillOpcode(kOpPolygonTwoColour));
  if (state.hardcopyOpen > 0) {
    // Opens the hardcopy bracket; the outline below is drawn before code -1 closes it, so this
    // order matters.
    params.code = 1;
    YYHardCopyGate(kOpPolygonTwoColour);
  }
  if (state.hatchStyle < kTwoColourFill && state.outlineFill != 0) {
    for (std::size_t i = 0; i < size; ++i) {
      // The remainder closes the ring: with four vertices, the edge from vertex 3 ends at vertex
      // 0.
      const std::size_t next = (i + 1) % size;
      YYLineDrawDevice(vertices.VertexX[i], vertices.VertexY[i], vertices.VertexX[next], vertices.VertexY[next]);
    }
  }
  if (state.hardcopyOpen > 0) {
    params.code = -1;
    YYHardCopyGate(kOpPolygonTwoColour);
  }
}

void YYFillOpcode(int style4Opcode, int& opcode) {
  const GraphicsState& state = graphicsState();
  // Other styles keep the opcode the caller worked out.
  if (state.hatchStyle != kTwoColourFill) return;
  bool same = false;
  if (state.deviceColours >= 3) {
    same = state.prevDevColour == state.curDevColour;
  } else if (state.colourModel == kRgbModel) {
    same = state.prevRgb == state.curRgb;
  } else {
    same = state.prevIndex == state.curIndex;
  }
  if (same) opcode = style4Opcode;
}

}  // namespace orva
