// The HP-GL/2 driver's filled shapes (fill styles 3 and 4 filled by the printer; the toolkit
// hatches styles 1 and 2): the fill pen of a two-colour fill on a colour printer, the raster
// patterns of a monochrome printer, and the shapes in polygon mode.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/colour_pattern.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hpgl2_out.h"
#include "toolkit/hardcopy/hpgl2_state.h"
#include "toolkit/hardcopy/hpgl_common.h"
#include "toolkit/hardcopy/hpgl_out.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace orva {

namespace {

constexpr std::uint32_t kPreviousColourCells = 0xAA55AA55U;
constexpr std::uint32_t kCurrentColourCells = 0x55AA55AAU;
constexpr int kDitherKind = 1;

int hpgl2RecordNumber(int opcode) {
  switch (opcode) {
    case kOpEllipseTwoColour: return 5;
    case kOpParallelogramTwoColour: return 8;
    case kOpRectangleTwoColour: return 6;
    case kOpTriangleTwoColour: return 7;
    case kOpPieTwoColour: return 4;
    default: return 11;
  }
}

std::pair<int, int> fillColours() {
  const GraphicsState& s = graphicsState();
  if (s.colourModel == kRgbModel) return {s.prevRgb, s.curRgb};
  return {s.prevIndex, s.curIndex};
}

// The dither cell of the current colour, or of the previous one.
std::uint32_t ditherCell(bool previous) {
  GraphicsState& s = graphicsState();
  if (previous) {
    std::swap(s.curIndex, s.prevIndex);
    std::swap(s.curRgb, s.prevRgb);
  }
  std::int32_t cell = 0, plane2 = 0, plane3 = 0;
  YYColourPattern(kDitherKind, cell, plane2, plane3);
  if (previous) {
    std::swap(s.curIndex, s.prevIndex);
    std::swap(s.curRgb, s.prevRgb);
  }
  return static_cast<std::uint32_t>(cell);
}

// A colour printer fills with the current pen, a two-colour fill with a pen of the two colours'
// mean (pen 255 - the current colour).
void fillPen() {
  const GraphicsState& s = graphicsState();
  Hpgl2State& st = hpgl2State();
  const auto [previous, current] = fillColours();
  if (s.hatchStyle != kTwoColourFill || previous == current) return;
  int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
  YYColourComponents(previous, r1, g1, b1);
  YYColourComponents(current, r2, g2, b2);
  const int pen = 255 - std::clamp(s.curIndex, 0, 255);
  YYHpgl2PenColour(pen, (r1 + r2) / 2, (g1 + g2) / 2, (b1 + b2) / 2);
  st.penColour[static_cast<std::size_t>(pen)] = kHpgl2NoColour;
  st.fillPen = hpglField(pen, 3);
  YYHpglCommand("PU;SP" + st.fillPen);
}

// A monochrome printer fills with raster pattern 1 (the colour's dither cell) or 2 (the two
// colours' cells interleaved), each defined again only when its colours change.
void rasterFill() {
  const GraphicsState& s = graphicsState();
  Hpgl2State& st = hpgl2State();
  if (s.glyphFill != 0) {
    YYHpglCommand("FT2");
    st.fillType = -1;
    return;
  }
  const std::pair<int, int> colours = fillColours();
  if (s.hatchStyle != kTwoColourFill || colours.first == colours.second) {
    if (colours.second != st.patternColour) {
      YYHpglCommand("RF1,8,4,");
      YYHpgl2PatternRows(static_cast<std::int32_t>(ditherCell(false)));
      st.patternColour = colours.second;
    }
    if (st.fillType != 1) YYHpglCommand("FT11 1");
    st.fillType = 1;
    return;
  }
  if (colours != st.patternPair) {
    const std::uint32_t cell = (ditherCell(true) & kPreviousColourCells) + (ditherCell(false) & kCurrentColourCells);
    YYHpglCommand("RF2,8,4,");
    YYHpgl2PatternRows(static_cast<std::int32_t>(cell));
    st.patternPair = colours;
  }
  if (st.fillType != 2) YYHpglCommand("FT11 2");
  st.fillType = 2;
}

void polygonShape(std::size_t n) {
  const VertexBuffers& v = vertexBuffers();
  HardcopyState& h = hardcopyState();
  if (n == 0) return;
  YYHpglMove("PU", v.VertexX[0], v.VertexY[0]);
  YYHpglCommand("PM0");
  YYHpgl2Polyline(n);
  YYHpglCommand("PM2;FP");
  h.PenX = v.VertexX[0];
  h.PenY = v.VertexY[0];
}

std::string hatchDigit(int value) { return hpglField(value, 1); }

// Fill style, hatch density, direction and outline, one digit each.
std::string hatchFields() {
  const GraphicsState& s = graphicsState();
  return hatchDigit(s.hatchStyle) + " " + hatchDigit(s.hatchDensity) + " " + hatchDigit(s.hatchDirection) + " " +
         hatchDigit(s.outlineFill);
}

}  // namespace

void YYHpgl2Arc(int opcode) {
  const GraphicsState& s = graphicsState();
  hardcopyState().PageDirty = true;
  HpglArcStyle style;
  style.penDown = "PD;";
  if (opcode == kOpPieTwoColour && s.hatchStyle < kTwoColourFill) {
    style.pie = HpglPieForm::Outline;
    if (s.hatchStyle >= 1) style.afterCentre = [] { hpgl2Record({"4", hatchFields()}); };
  }
  YYHpglArc(opcode, kHpglScaleReset, style);
}

void hpgl2Shape(int opcode) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  Hpgl2State& st = hpgl2State();
  const int record = hpgl2RecordNumber(opcode);
  const int style = s.hatchStyle;
  if (p.code == kClosingBracket) {
    const bool recorded = opcode == kOpEllipseTwoColour || style >= kTwoColourFill || (opcode == kOpPieTwoColour && style >= 1);
    if (recorded) hpgl2Record({hpglField(record, 2), "-1"});
    if (st.fillPen != st.currentPen) YYHpglCommand("PU;SP" + st.currentPen);
    return;
  }
  h.PageDirty = true;
  st.fillPen.clear();
  const std::string hatch = hatchFields();
  if (style < kTwoColourFill) {
    // The toolkit hatches; the ellipse's and the pie's outlines are the driver's.
    if (opcode == kOpPieTwoColour) {
      YYHpgl2Arc(opcode);
      return;
    }
    if (opcode != kOpEllipseTwoColour) return;
    YYHpglMove("PU", p.x[0], p.y[0]);
    hpgl2Record({"5", hatch});
    hpglStretchedCircle(false);
    return;
  }
  if (st.colourPrinter()) {
    fillPen();
  } else {
    rasterFill();
  }
  hpgl2Record({hpglField(record, 2), hatch});
  switch (opcode) {
    case kOpRectangleTwoColour:
      YYHpglMove("PU", p.x[0], p.y[0]);
      YYHpglMove("RA", p.x[1], p.y[1]);
      h.PenX = p.x[0];
      h.PenY = p.y[0];
      return;
    case kOpEllipseTwoColour:
      YYHpglMove("PU", p.x[0], p.y[0]);
      hpglStretchedCircle(true);
      return;
    case kOpPieTwoColour: YYHpgl2Arc(opcode); return;
    default: polygonShape(polygonVertexCount()); return;
  }
}

}  // namespace orva
