// The screen driver's attributes: colours, the pen (width, line type and dashes), the raster
// operation, the clip box and the start of a drawing.

#include "toolkit/core/toolkit_state.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"

#include <algorithm>

namespace orva {

namespace {


// Base dash patterns of line types 1..7 in screen pixels.
struct BaseDashes {
  std::array<std::uint32_t, kLongestDashTable> entries;
  int count;
};
constexpr std::array<BaseDashes, kDashedLineTypes> kBaseDashes = {{
    {{1, 4}, 2},
    {{8, 6}, 2},
    {{1, 4, 8, 4}, 4},
    {{1, 4, 1, 4, 8, 4}, 6},
    {{8, 4, 4, 4}, 4},
    {{4, 4}, 2},
    {{8, 4, 4, 4, 4, 4}, 6},
}};

// Pen styles by line type 0..7: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
constexpr std::array<int, kDashedLineTypes + 1> kPenStyles = {0, 2, 1, 3, 4, 3, 1, 4};

bool isDashedType(int lineType) { return lineType >= 1 && lineType <= kDashedLineTypes; }

void beginDrawing(ScreenDriverState& driver) {
  driver.fontCache = DeviceFontCache{};
  driver.paletteBatch = 0;
}

// Opcode 24: no clipping when the clip box is the whole surface of a window or bitmap; else the
// rectangle from (x low, row of y high) to (x high, row of y low), its right column and bottom
// row left out, as a rectangular clip region leaves them out.
void clipOpcode() {
  const GraphicsState& s = graphicsState();
  const bool wholeSurface =
      s.clipIX0 <= 0 && s.clipIY0 <= 0 && s.clipIX1 >= s.surfaceWidth - 1 && s.clipIY1 >= s.surfaceHeight - 1;
  if (wholeSurface && s.destKind != kDestDialogField) {
    screenDriverState().clipOn = false;
    return;
  }
  YYGdiClip(s.clipIX0, screenRow(s.clipIY1), s.clipIX1, screenRow(s.clipIY0));
}

}  // namespace

DashTables YYDashScale(std::uint32_t numerator, std::uint32_t resolution, int width) {
  DashTables tables{};
  const std::uint32_t widening = width > 1 ? static_cast<std::uint32_t>(width) - 1u : 0u;
  for (std::size_t type = 0; type < tables.size(); ++type) {
    DashTable& table = tables[type];
    table.count = kBaseDashes[type].count;
    for (std::size_t k = 0; k < static_cast<std::size_t>(table.count); ++k) {
      const std::uint32_t base = kBaseDashes[type].entries[k];
      table.entries[k] = resolution == 0 ? base : base * numerator / resolution;
      if (k % 2 == 1) table.entries[k] += widening;
    }
  }
  return tables;
}

namespace {

// The colour the driver draws a colour of the graphics state in.
int screenDrawnColour(const ScreenDriverState& driver, int deviceIndex, int rgb) {
  if (!paletteScreen()) return rgb & 0xFFFFFF;
  const int entry = deviceIndex & 0xFFFF;
  return entry < kScreenPaletteSize ? driver.palette[static_cast<std::size_t>(entry)] : 0;
}

// Whether the pen is the one YYGdiPen makes from the driver's colour, width and line type.
bool screenPenMade(const ScreenDriverState& driver) {
  const platform::Pen& pen = driver.pen;
  if (!pen.visible || pen.rgb != driver.currentColour || pen.width != std::max(driver.penWidth, 1)) return false;
  if (driver.lineType == 0) return pen.dashes.empty();
  if (!isDashedType(driver.lineType)) return true;
  const DashTable& table = driver.dashes[static_cast<std::size_t>(driver.lineType - 1)];
  return std::equal(pen.dashes.begin(), pen.dashes.end(), table.entries.begin(), table.entries.begin() + table.count);
}

}  // namespace

void YYGdiColour(int deviceIndex, int rgb) {
  ScreenDriverState& driver = screenDriverState();
  driver.previousColour = driver.currentColour;
  driver.currentColour = screenDrawnColour(driver, deviceIndex, rgb);
  YYGdiPen();
}

bool YYGdiColourIsSet(int deviceIndex, int rgb) {
  const ScreenDriverState& driver = screenDriverState();
  const int colour = screenDrawnColour(driver, deviceIndex, rgb);
  return driver.currentColour == colour && driver.previousColour == colour && screenPenMade(driver);
}

void YYGdiPen() {
  ScreenDriverState& driver = screenDriverState();
  platform::Pen& pen = driver.pen;
  pen.visible = true;
  pen.rgb = driver.currentColour;
  pen.width = std::max(driver.penWidth, 1);
  if (driver.lineType == 0) {
    pen.dashes.clear();
  } else if (isDashedType(driver.lineType)) {
    const DashTable& table = driver.dashes[static_cast<std::size_t>(driver.lineType - 1)];
    pen.dashes.assign(table.entries.begin(), table.entries.begin() + table.count);
  }
}

void YYGdiLineType(int lineType) {
  ScreenDriverState& driver = screenDriverState();
  if (lineType >= 0 && lineType <= kDashedLineTypes) driver.penStyle = kPenStyles[static_cast<std::size_t>(lineType)];
  driver.lineType = lineType;
  YYGdiPen();
}

void YYGdiPenWidth(int width) {
  ScreenDriverState& driver = screenDriverState();
  driver.penWidth = width;
  const auto resolution = static_cast<std::uint32_t>(std::max(toolkitState().pixelsPerInch, 0));
  driver.dashes = YYDashScale(resolution, resolution, width);
  YYGdiPen();
}

void YYGdiDrawMode(int drawMode) {
  using platform::RasterOp;
  constexpr std::array<RasterOp, 4> kOps = {RasterOp::Copy, RasterOp::Or, RasterOp::And, RasterOp::Xor};
  if (drawMode >= 0 && drawMode < static_cast<int>(kOps.size())) {
    screenDriverState().rasterOp = kOps[static_cast<std::size_t>(drawMode)];
  }
}

void YYGdiClip(int left, int top, int right, int bottom) {
  ScreenDriverState& driver = screenDriverState();
  driver.clipOn = true;
  driver.clipBox = {left, top, right - 1, bottom - 1};
}

platform::Brush YYGdiHalftoneBrush() {
  const ScreenDriverState& driver = screenDriverState();
  return {platform::BrushKind::Halftone, driver.currentColour, driver.previousColour};
}

bool attributeOpcode(int opcode) {
  const GraphicsState& s = graphicsState();
  switch (opcode) {
    case kOpColour: YYGdiColour(s.curDevColour, s.curRgb); return true;
    case kOpBegin: beginDrawing(screenDriverState()); return true;
    case kOpClip: clipOpcode(); return true;
    case kOpDrawMode: YYGdiDrawMode(s.drawMode); return true;
    case kOpLineType: YYGdiLineType(s.lineType); return true;
    case kOpPenWidth: YYGdiPenWidth(s.penWidthScreen); return true;
    default: return false;
  }
}

}  // namespace orva
