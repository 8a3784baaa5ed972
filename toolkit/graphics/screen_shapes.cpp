// The screen driver's shapes: lines with their end pixel, polylines, polygons, ellipses, sectors,
// arcs, rectangles, the clearing of the surface and single pixels.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orva {

namespace {

using platform::Pixel;

constexpr float kFullTurnDegrees = 360.0f;
constexpr float kNearlySameRays = 10.0f;  // |YR4| up to it: a sector whose rays meet stays thin

int plus(int value, std::int64_t step) { return clampToInt(value + step); }

// The pixels an ellipse, sector or arc around (x, row) with radii (rx, ry) covers, edges included:
// one beyond each radius on every side, for the outline, the half-tone and the solid fill alike.
platform::PixelBox curvedBox(int x, int row, int rx, int ry) {
  const std::int64_t across = std::int64_t{std::abs(std::int64_t{rx})} + 1;
  const std::int64_t down = std::int64_t{std::abs(std::int64_t{ry})} + 1;
  return {plus(x, -across), plus(row, -down), plus(x, across), plus(row, down)};
}

const platform::PixelBox* clipBox() {
  const ScreenDriverState& driver = screenDriverState();
  return driver.clipOn ? &driver.clipBox : nullptr;
}

// The style of a fill: half-tone without a border; solid with a one-pixel border of its colour.
platform::ShapeStyle fillStyle(int fillKind) {
  const ScreenDriverState& driver = screenDriverState();
  platform::ShapeStyle style;
  style.op = driver.rasterOp;
  style.clip = clipBox();
  if (fillKind == kHalftoneFill) {
    style.brush = YYGdiHalftoneBrush();
    style.pen.visible = false;
  } else {
    style.brush = {platform::BrushKind::Solid, driver.currentColour, 0};
    style.pen = {true, driver.currentColour, 1, {}};
  }
  return style;
}

// The style of an outline: the current pen, no brush.
platform::ShapeStyle outlineStyle() {
  const ScreenDriverState& driver = screenDriverState();
  platform::ShapeStyle style;
  style.pen = driver.pen;
  style.op = driver.rasterOp;
  style.clip = clipBox();
  return style;
}

// The end pixel in the current colour, combined as the line was (so that an exclusive-or line
// drawn twice leaves nothing).
void drawEndPixel(platform::Canvas& canvas, Pixel end) {
  const ScreenDriverState& driver = screenDriverState();
  const platform::Pen dot{true, driver.currentColour, 1, {}};
  platform::drawLine(canvas, end, {plus(end.x, 1), end.row}, dot, driver.rasterOp);
}

void YYGdiLine(platform::Canvas& canvas, Pixel from, Pixel to) {
  const ScreenDriverState& driver = screenDriverState();
  if (driver.penStyle != 0) {
    platform::drawLine(canvas, from, to, driver.pen, driver.rasterOp);
    return;
  }
  bool setEnd = false;
  const Pixel end = platform::solidLineEnd(from, to, driver.penWidth, setEnd);
  platform::drawLine(canvas, from, end, driver.pen, driver.rasterOp);
  if (setEnd) drawEndPixel(canvas, to);
}

void YYGdiPolyline(platform::Canvas& canvas, std::vector<Pixel>& points) {
  const ScreenDriverState& driver = screenDriverState();
  if (points.size() < 2) return;
  bool setEnd = false;
  const Pixel last = points.back();
  const bool closed = last.x == points.front().x && last.row == points.front().row;
  if (driver.penStyle == 0 && !closed) points.back() = platform::solidLineEnd(points[points.size() - 2], last, driver.penWidth, setEnd);
  platform::drawPolyline(canvas, points, driver.pen, driver.rasterOp);
  if (setEnd) drawEndPixel(canvas, last);
}

void YYGdiPolygon(platform::Canvas& canvas, const std::vector<Pixel>& points, int fillKind) {
  platform::ShapeStyle style = fillStyle(fillKind);
  // Under exclusive-or the border would invert the filled edge pixels a second time.
  if (style.op == platform::RasterOp::Xor) style.pen.visible = false;
  platform::drawPolygon(canvas, points, style);
}

// The count points of the vertex buffers (no more than they hold).
std::vector<Pixel> vertexPixels() {
  const VertexBuffers& v = vertexBuffers();
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(deviceParams().count, 0)),
                                       std::min(v.VertexX.size(), v.VertexY.size()));
  std::vector<Pixel> points(n);
  for (std::size_t i = 0; i < n; ++i) points[i] = screenPixel(truncToInt(v.VertexX[i]), truncToInt(v.VertexY[i]));
  return points;
}

// The first n corners of the parameter block.
std::vector<Pixel> cornerPixels(std::size_t n) {
  const DeviceParams& p = deviceParams();
  std::vector<Pixel> points(n);
  for (std::size_t i = 0; i < n; ++i) points[i] = screenPixel(p.ix[i], p.iy[i]);
  return points;
}

void ellipseOpcode(platform::Canvas& canvas, int opcode) {
  const DeviceParams& p = deviceParams();
  const platform::PixelBox box = curvedBox(p.ix[0], screenRow(p.iy[0]), p.ix[1], p.iy[1]);
  const platform::ShapeStyle style = opcode == kOpEllipseOutline ? outlineStyle() : fillStyle(opcode - 2);
  platform::drawEllipse(canvas, box, style);
}

// The rays of a sector (opcodes 13, 14 and 34): from the centre towards the points at the start
// and end angles on the radii; rays that meet in one pixel are kept apart by a pixel (a thin
// sector) unless |YR4| is above 10 or not a number (the whole ellipse).
void sectorRays(float rx, float ry, Pixel& start, Pixel& end) {
  const DeviceParams& p = deviceParams();
  const int x = p.ix[0];
  const int y = p.iy[0];
  start = screenPixel(truncToInt(x + rx * std::cos(p.x[2])), truncToInt(y + ry * std::sin(p.x[2])));
  end = screenPixel(truncToInt(x + rx * std::cos(p.y[2])), truncToInt(y + ry * std::sin(p.y[2])));
  if (start.x != end.x || start.row != end.row) return;
  if (!(std::fabs(p.y[3]) <= kNearlySameRays)) return;
  float quadrant = std::fmod(p.x[3], kFullTurnDegrees);
  if (quadrant < 0.0f) quadrant += kFullTurnDegrees;
  if (quadrant < 90.0f) {
    end = {plus(end.x, -1), plus(end.row, -1)};
  } else if (quadrant < 180.0f) {
    end = {plus(end.x, -1), plus(end.row, 1)};
  } else if (quadrant < 270.0f) {
    end = {plus(end.x, 1), plus(end.row, 1)};
  } else {
    end = {plus(end.x, 1), plus(end.row, -1)};
  }
}

void sectorOpcode(platform::Canvas& canvas, int opcode) {
  const DeviceParams& p = deviceParams();
  const GraphicsState& s = graphicsState();
  const Pixel centre = screenPixel(p.ix[0], p.iy[0]);
  const platform::PixelBox box = curvedBox(centre.x, centre.row, truncToInt(p.x[1]), truncToInt(p.y[1]));
  Pixel start;
  Pixel end;
  sectorRays(p.x[1], p.y[1], start, end);
  if (opcode != kOpArc) {
    platform::drawSector(canvas, box, start, end, fillStyle(opcode - 10));
  } else if (s.hatchDensity < 3 || std::abs(s.hatchStyle) > 0) {
    platform::drawSector(canvas, box, start, end, outlineStyle());
  } else {
    platform::drawArc(canvas, box, start, end, outlineStyle());
  }
}

// Opcodes 9 and 10: columns X1..X2 and the rows of Y2..Y1, not clipped.
void rectangleOpcode(platform::Canvas& canvas, int opcode) {
  const DeviceParams& p = deviceParams();
  const platform::ShapeStyle style = fillStyle(opcode - 6);
  platform::fillBox(canvas, {p.ix[0], screenRow(p.iy[1]), p.ix[1], screenRow(p.iy[0])}, style.brush, style.op);
}

// Opcode 17: the whole surface in palette entry 0, copied whatever the raster operation.
void clearOpcode(platform::Canvas& canvas) {
  const GraphicsState& s = graphicsState();
  int background = 0;
  if (s.deviceColours == kPaletteScreenColours) {
    background = screenDriverState().palette[0];
  } else {
    YYPaletteEntry(0, background);
  }
  const platform::Brush brush{platform::BrushKind::Solid, background, 0};
  platform::fillBox(canvas, {0, 0, plus(s.surfaceWidth, -1), plus(s.surfaceHeight, -1)}, brush, platform::RasterOp::Copy);
}

// Opcode 31: X1 = r + 256 g + 65536 b, X2 = g, X3 = b; X1 = -1 outside the surface.
void readPixelOpcode(platform::Canvas& canvas) {
  DeviceParams& p = deviceParams();
  const int rgb = platform::readPixel(canvas, screenPixel(p.ix[0], p.iy[0]));
  p.ix[0] = rgb;
  if (rgb < 0) return;
  p.ix[1] = (rgb >> 8) & 0xFF;
  p.ix[2] = (rgb >> 16) & 0xFF;
}

}  // namespace

bool shapeOpcode(int opcode, platform::Canvas& canvas) {
  const DeviceParams& p = deviceParams();
  switch (opcode) {
    case kOpLine: YYGdiLine(canvas, screenPixel(p.ix[0], p.iy[0]), screenPixel(p.ix[1], p.iy[1])); return true;
    case kOpPolyline: {
      std::vector<Pixel> points = vertexPixels();
      YYGdiPolyline(canvas, points);
      return true;
    }
    case kOpEllipseOutline:
    case kOpEllipseTwoColour:
    case kOpEllipseSolid: ellipseOpcode(canvas, opcode); return true;
    case kOpParallelogramTwoColour:
    case kOpParallelogramSolid: YYGdiPolygon(canvas, cornerPixels(4), opcode - 4); return true;
    case kOpRectangleTwoColour:
    case kOpRectangleSolid: rectangleOpcode(canvas, opcode); return true;
    case kOpTriangleTwoColour:
    case kOpTriangleSolid: YYGdiPolygon(canvas, cornerPixels(3), opcode - 8); return true;
    case kOpPieTwoColour:
    case kOpPieSolid:
    case kOpArc: sectorOpcode(canvas, opcode); return true;
    case kOpPolygonTwoColour:
    case kOpPolygonSolid: YYGdiPolygon(canvas, vertexPixels(), opcode - 12); return true;
    case kOpClearSurface: clearOpcode(canvas); return true;
    case kOpPixel: platform::setPixel(canvas, screenPixel(p.ix[0], p.iy[0]), screenDriverState().currentColour); return true;
    case kOpReadPixel: readPixelOpcode(canvas); return true;
    default: return false;
  }
}

}  // namespace orva
