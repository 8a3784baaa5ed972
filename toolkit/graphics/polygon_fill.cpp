/*
 * Converts a polygon to device vertices in the shared vertex buffers, drops it if its box misses
 * the clip, and then fills it by opcode, by software lines or both. YYPolygon sets the device
 * parameters before each opcode and runs polygonPart for the destinations that drawSoftwareParts
 * picks. The buffers must stay filled until the last of these steps, since the outline and the
 * scan fills are given only the vertex count and box.
 */
#include "toolkit/graphics/polygon_fill.h"

#include "base/counted_span.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hatch_fill.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/scan_fill.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"
#include "toolkit/graphics/vertex_work.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

// The polygon's opcode parameters: its vertex count, first point and box.
void setPolygonParams(int n, const PolygonBox& box) {
  const VertexBuffers& v = vertexBuffers();
  DeviceParams& params = deviceParams();
  params.count = n;
  // Element 0 is the first vertex, 1 and 2 are the low and high limits of the box; the integer
  // copies below are cut, so 12.7 becomes 12.
  params.x = {v.VertexX[0], box.xLow, box.xHigh, 0.0f};
  params.y = {v.VertexY[0], box.yLow, box.yHigh, 0.0f};
  for (std::size_t k = 0; k < 4; ++k) {
    params.ix[k] = truncToInt(params.x[k]);
    params.iy[k] = truncToInt(params.y[k]);
  }
}

bool missesClip(const PolygonBox& box) {
  const GraphicsState& s = graphicsState();
  // The comparisons are strict, so a box that only touches the clip edge still counts as visible.
  return box.xLow > s.clipX1 || s.clipX0 > box.xHigh || box.yLow > s.clipY1 || s.clipY0 > box.yHigh;
}

// Scan lines along the axis, with the second set of a two-colour software fill.
bool scanFillSets(int destination, ScanAxis axis, int n, const PolygonBox& box, float spacing) {
  // The first set starts at offset 0. If YYMixedFillPass then sets pass to 2, a second set runs
  // half a spacing further on: with spacing 4 it is offset by 2, between the first lines. The
  // closing pass call is made even when the second set fails.
  if (!scanFillPolygon(destination, axis, n, box, spacing, 0.0f, true)) return false;
  int pass = 1;
  YYMixedFillPass(destination, pass);
  if (pass != 2) return true;
  const bool filled = scanFillPolygon(destination, axis, n, box, spacing, spacing / 2.0f, false);
  YYMixedFillPass(destination, pass);
  return filled;
}

// The software part of the polygon for one destination; false after error 49.
bool polygonPart(int destination, int n, const PolygonBox& box) {
  const GraphicsState& s = graphicsState();
  const int style = s.hatchStyle;
  const int direction = s.hatchDirection;
  // Two-colour styles get no outline here, and style 0 or below ends after it.
  if (style < kTwoColourFill) YYPolygonOutline(n, true);
  if (style <= 0) return true;
  // Directions 1 and 2 are the diagonals, for single and cross hatch alike; the rest go through
  // the scan filler.
  if (style <= kCrossHatch && (direction == 1 || direction == 2)) {
    YYHatchFill(destination, box.xLow, box.yLow, box.xHigh, box.yHigh, n);
    return true;
  }
  float xSpacing = 0.0f, ySpacing = 0.0f, inset = 0.0f;
  int xStep = 0, yStep = 0;
  bool alternate = false;
  YYHatchSpacing(destination, s.hatchDensity, xSpacing, ySpacing, xStep, yStep, inset, alternate);
  // Vertical lines step along x and so use xSpacing, horizontal ones ySpacing. Cross hatch draws
  // the horizontal set first and skips the vertical one if that fails.
  if (style == 1 && direction == 4) return scanFillSets(destination, ScanAxis::Vertical, n, box, xSpacing);
  if (!scanFillSets(destination, ScanAxis::Horizontal, n, box, ySpacing)) return false;
  if (style == kCrossHatch) return scanFillSets(destination, ScanAxis::Vertical, n, box, xSpacing);
  return true;
}

}  // namespace

void YYPolygon(std::span<const float> x, std::span<const float> y, int n, int deviceFlag) {
  n = commonCount(n, x, y);
  if (n < 1) return;
  const float firstX = x[0];
  const float firstY = y[0];
  const auto last = static_cast<std::size_t>(n - 1);
  // A closed square given as 5 points goes on with 4. The test uses the caller's coordinates,
  // before any conversion.
  if (n > 1 && x[last] == firstX && y[last] == firstY) --n;
  GraphicsState& s = graphicsState();
  auto movePen = [&] {
    if (deviceFlag == 0) IGrPenMove(firstX, firstY);
  };
  const auto count = static_cast<std::size_t>(n);
  // The pen still moves to the first point when there is too little to draw or the buffers cannot
  // be sized.
  if (n < 2 || !sizeVertexBuffers(count)) {
    movePen();
    return;
  }
  VertexBuffers& v = vertexBuffers();
  for (std::size_t i = 0; i < count; ++i) {
    if (deviceFlag != 0) {
      v.VertexX[i] = x[i];
      v.VertexY[i] = y[i];
    } else {
      YYUnitsToDevice(x[i], y[i], v.VertexX[i], v.VertexY[i]);
    }
  }
  // The limits are taken over the whole buffers, so these must hold exactly count elements, with
  // none left from a larger polygon.
  const auto [lowX, highX] = std::minmax_element(v.VertexX.begin(), v.VertexX.end());
  const auto [lowY, highY] = std::minmax_element(v.VertexY.begin(), v.VertexY.end());
  const PolygonBox box{*lowX, *lowY, *highX, *highY};
  // Checked apart from the box because comparisons with NaN are false, so the clip test alone
  // could let such a polygon through.
  const bool finite = std::all_of(v.VertexX.begin(), v.VertexX.end(), [](float e) { return std::isfinite(e); }) &&
                      std::all_of(v.VertexY.begin(), v.VertexY.end(), [](float e) { return std::isfinite(e); });
  if (!finite || missesClip(box)) {
    releaseVertexBuffers();
    movePen();
    return;
  }
  setPolygonParams(n, box);
  if (s.hatchStyle >= kTwoColourFill) {
    // Style 3 gives opcode 15 and style 4 gives 16, before YYMixedFillOpcode may change the
    // choice.
    int opcode = kOpPolygonTwoColour + s.hatchStyle - kTwoColourFill;
    YYMixedFillOpcode(kOpPolygonSolid, opcode);
    YYDeviceDispatch(opcode);
  }
  if (s.hardcopyOpen > 0) {
    deviceParams().code = kOpeningBracket;
    YYHardCopyGate(kOpPolygonTwoColour);
  }
  drawSoftwareParts([&](int destination) { return polygonPart(destination, n, box); });
  if (s.hardcopyOpen > 0) {
    // The parameters are shared with other drawing, so they are set again for the closing bracket
    // rather than relied on after the software parts.
    setPolygonParams(n, box);
    deviceParams().code = kClosingBracket;
    YYHardCopyGate(kOpPolygonTwoColour);
  }
  releaseVertexBuffers();
  movePen();
}

}  // namespace orva
