/*
 * Turns drawing opcodes into DXF entities, with coordinates from the parameter block or the vertex
 * buffers and attributes from the graphics state. Selection sets the options and the device
 * information; begin then computes the scales, opens the output and writes the head, which has to
 * precede the entities. A colour opcode writes nothing itself but stores the number that the
 * following entities carry. Filled and curved shapes either become a SOLID or CIRCLE here or are
 * left to the software fill through the graphics state. The end of a page only clears PageDirty,
 * so the pages share one section.
 */
#include "toolkit/hardcopy/dxf_driver.h"

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/dxf_colours.h"
#include "toolkit/hardcopy/dxf_groups.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace orva {

namespace {

// 72 points of ten tenths each make an inch, so option 9 at 10 gives about 0.0139 inch.
constexpr float kDxfThicknessPerWidth = 720.0f;  // option 9 (tenths of a point) as inches
constexpr int kDxfNearestColourForm = 8;
constexpr int kDxfSixteenColourForm = 4;
constexpr std::array<int, 16> kDxfSixteenColours = {8, 1, 9, 2, 2, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 8};
constexpr std::array<float, 3> kDxfTextHeightFactors = {0.78f, 0.63f, 0.63f};
constexpr float kDxfTextFootShift = 0.22f;
constexpr float kDxfRelativeRoundness = 1.0e-3f;

// Kept between opcodes, because the colour arrives separately from the entities using it. A
// lastRgb of -1 equals no packed three-byte colour, so the next nearest-colour request has to
// search.
struct DxfDriverState {
  int colour = 7;      // DxfColour: of the next entities
  int lastRgb = -1;    // the RGB value last looked up, and its colour number
  int lastNumber = 7;
};

DxfDriverState& dxfState() {
  static DxfDriverState state;
  return state;
}

float dxfPerInch(int pageSize, float deviceSize) {
  const float page = static_cast<float>(pageSize) / kDxfPointsPerInch;
  // The result is inches per device unit: a 756 point page is 10.5 inches, and over a device size
  // of 2 that makes 5.25. A size that is not positive counts as 1, which avoids the division.
  return deviceSize > 0.0f ? page / deviceSize : page;
}

void dxfSelect() {
  // The common defaults come first so that the driver's own option values below replace them.
  YYHardcopyDefaults();
  for (const auto& [option, value] : {std::pair{1, 756}, {2, 540}, {3, 0}, {4, 0}, {5, 0}, {12, 80}, {23, 8}}) {
    hardcopyOption(option) = value;
  }
  DeviceInformation report;
  report.capabilities = "00000100000011000010000000010";
  report.textRotation = 360;
  report.platformWord = 2;
  report.textSizeThreshold = 0.222f;
  report.colourCount = kDxfColourCount;
  report.textCapability = 8;
  report.directRgb = 1;
  report.wholeStringText = 1;
  // The whole report is replaced, so nothing set by a previously selected driver remains in it.
  graphicsState().hardcopyInfo = report;
  YYPageAspect();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PrintCommandAllowed = 0;
  hardcopy.DefaultFileName = "qelvplot.dxf";
  hardcopy.DriverCode = kDxfDevice;
}

void dxfBegin() {
  const GraphicsState& s = graphicsState();
  HardcopyState& h = hardcopyState();
  h.ScaleX = dxfPerInch(hardcopyOption(1), s.surfaceMaxX);
  h.ScaleY = dxfPerInch(hardcopyOption(2), s.surfaceMaxY);
  // The scales above are refreshed on every begin, but only a positive code starts a document. A
  // size change must not reopen the file or write a second head.
  if (deviceParams().code <= 0) return;
  if (!openVectorOutput()) return;
  DeviceInformation& info = graphicsState().hardcopyInfo;
  const int form = hardcopyOption(23);
  info.directRgb = form >= kDxfNearestColourForm ? 1 : 0;
  // The counts are the distinct numbers each form can produce: kDxfSixteenColours holds 14, as 2
  // and 8 appear twice, and the eight-colour form yields 7 because its result 0 is written as 7.
  info.colourCount = form >= kDxfNearestColourForm ? kDxfColourCount : (form == kDxfSixteenColourForm ? 14 : 7);
  YYDxfHead();
  dxfState().lastRgb = -1;
}

void dxfEnd() {
  // Ends the ENTITIES section that YYDxfHead opened; the end-of-file mark must be written before
  // the file is closed.
  YYDxfPair("0", "ENDSEC");
  YYDxfPair("0", "EOF");
  YYPlotFileClose(kPlotFileSlot);
}

int dxfCurrentRgb() {
  const GraphicsState& s = graphicsState();
  // In the palette model the current colour is an index that has to be looked up; otherwise curRgb
  // holds the packed value already.
  if (s.colourModel != kPaletteModel) return s.curRgb;
  int rgb = 0;
  YYPaletteEntry(s.curIndex, rgb);
  return rgb;
}

void dxfColour() {
  DxfDriverState& st = dxfState();
  const int form = hardcopyOption(23);
  const int index = graphicsState().curIndex;
  if (form == kDxfTrueColourForm) {
    const int rgb = dxfCurrentRgb();
    // Packed values keep red in the low byte, while the DXF true colour has it in the high byte.
    // Pure red, 255 here, becomes 16711680.
    st.colour = 65536 * (rgb & 0xFF) + 256 * ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF);
  } else if (form == kDxfNearestColourForm) {
    const int rgb = dxfCurrentRgb();
    // Searching goes through as many as 255 entries, so it is repeated only when the colour
    // changes.
    if (rgb != st.lastRgb) {
      st.lastRgb = rgb;
      st.lastNumber = YYDxfColourIndex(rgb);
    }
    st.colour = st.lastNumber;
  } else if (form == kDxfSixteenColourForm) {
    // Sixteen indices share one entry: index 40 gives element 2, colour 9. The clamp covers
    // indices outside 0..255.
    st.colour = kDxfSixteenColours[static_cast<std::size_t>(std::clamp(index / 16, 0, 15))];
  } else {
    // Rounds the index to the nearest multiple of 32. Index 40 gives 1; index 250 gives 8, which
    // wraps to 0 and becomes 7, as does index 10.
    const int k = ((std::max(index, 0) + 16) / 32) % 8;
    st.colour = k == 0 ? 7 : k;
  }
}

void dxfEntity(const char* name) {
  hardcopyState().PageDirty = true;
  YYDxfEntity(name, dxfState().colour);
}

void dxfLineTypeGroup() {
  // Without group 6 a DXF entity takes the line type of its layer.
  if (const char* name = dxfLineTypeName(graphicsState().lineType)) YYDxfPair("6", name);
}

void dxfThickness() { YYDxfReal("39", static_cast<float>(hardcopyOption(9)) / kDxfThicknessPerWidth); }

void dxfLine() {
  const DeviceParams& p = deviceParams();
  dxfEntity("LINE");
  // Lines of a fill the toolkit draws for the driver are continuous.
  if (graphicsState().softFillHardcopy == 0) dxfLineTypeGroup();
  dxfThickness();
  YYDxfPoint("10", "20", p.x[0], p.y[0]);
  YYDxfPoint("11", "21", p.x[1], p.y[1]);
}

void dxfPoint() {
  const DeviceParams& p = deviceParams();
  dxfEntity("POINT");
  YYDxfPoint("10", "20", p.x[0], p.y[0]);
}

void dxfPolyline() {
  const VertexBuffers& v = vertexBuffers();
  dxfEntity("POLYLINE");
  dxfLineTypeGroup();
  dxfThickness();
  // Group 66 announces that VERTEX entities follow, up to the SEQEND, and group 70 with 0 leaves
  // the polyline open.
  YYDxfPair("66", "1");
  YYDxfPair("70", "0");
  const std::size_t n = polygonVertexCount();
  for (std::size_t k = 0; k < n; ++k) {
    YYDxfPair("0", "VERTEX");
    YYDxfPair("8", "1");
    YYDxfPoint("10", "20", v.VertexX[k], v.VertexY[k]);
  }
  YYDxfPair("0", "SEQEND");
}

void dxfText() {
  const DeviceParams& p = deviceParams();
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  const bool turned = s.orientation == 90 || s.orientation == 270;
  // For text turned by 90 or 270 degrees the cell width runs up the page, so the two scales change
  // places.
  const float cw = s.textCellWidth * (turned ? h.ScaleY : h.ScaleX);
  const float ch = s.textCellHeight * (turned ? h.ScaleX : h.ScaleY);
  dxfEntity("TEXT");
  YYDxfReal("40", ch * kDxfTextHeightFactors[static_cast<std::size_t>(std::clamp(s.textQuality, 0, 2))]);
  // Group 41 is the width relative to the height; a zero height falls back to 1 instead of
  // dividing by it.
  YYDxfReal("41", ch > 0.0f ? cw * h.PageAspect / ch : 1.0f);
  YYDxfInteger("50", truncToInt(s.totalAngle));
  // The requested length is limited to the text held, so a negative or too large count cannot
  // reach outside it.
  const auto n = static_cast<std::size_t>(std::clamp(p.ix[0], 0, static_cast<int>(p.text.view().size())));
  // A line end inside the value would end the group.
  YYDxfPair("1", blankedControls(p.text.view().substr(0, n)));
  YYDxfPair("7", "STANDARD");
  YYDxfPair("72", "0");
  // Moves the insertion point against the up vector by 0.22 of it, so the shift follows the text's
  // rotation. With textUp (0, 0.5) the point drops by 0.11.
  YYDxfPoint("10", "20", p.x[0] - kDxfTextFootShift * s.textUp[0], p.y[0] - kDxfTextFootShift * s.textUp[1]);
}

// Whether an outlined ellipse is a circle on the page.
bool dxfRoundOnPage() {
  const DeviceParams& p = deviceParams();
  const HardcopyState& h = hardcopyState();
  const float across = p.x[1] * h.ScaleX;
  const float up = p.y[1] * h.ScaleY;
  // The tolerance is relative to the larger radius: 2 and 2.001 inches count as round, 2 and 2.01
  // do not.
  return p.x[2] == 1.0f && std::fabs(across - up) <= kDxfRelativeRoundness * std::max(across, up);
}

void dxfCircle() {
  const DeviceParams& p = deviceParams();
  dxfEntity("CIRCLE");
  dxfThickness();
  YYDxfPoint("10", "20", p.x[0], p.y[0]);
  // One scale is enough, because dxfRoundOnPage has already found both radii equal on the page.
  YYDxfReal("40", p.x[1] * hardcopyState().ScaleX);
}

void dxfSolid(int opcode) {
  const DeviceParams& p = deviceParams();
  const GraphicsState& s = graphicsState();
  const VertexBuffers& v = vertexBuffers();
  std::array<std::pair<float, float>, 4> corners{};
  if (opcode == kOpRectangleTwoColour) {
    // The rectangle is cut to the clip window here, before its corners are written.
    const float x1 = std::max(p.x[0], s.clipX0), y1 = std::max(p.y[0], s.clipY0);
    const float x2 = std::min(p.x[1], s.clipX1), y2 = std::min(p.y[1], s.clipY1);
    corners = {{{x1, y1}, {x1, y2}, {x2, y1}, {x2, y2}}};
  } else {
    // Leaves before dxfEntity, so a shape with too few vertices neither starts an entity nor marks
    // the page dirty.
    if (polygonVertexCount() < (opcode == kOpTriangleTwoColour ? 3U : 4U)) return;
    // A DXF SOLID takes its corners in zigzag order, not around the outline, so the last two of a
    // parallelogram change places; in outline order it would come out as a bow tie. A triangle
    // repeats its third corner.
    const std::array<std::size_t, 4> order =
        opcode == kOpTriangleTwoColour ? std::array<std::size_t, 4>{0, 1, 2, 2} : std::array<std::size_t, 4>{0, 1, 3, 2};
    for (std::size_t k = 0; k < 4; ++k) corners[k] = {v.VertexX[order[k]], v.VertexY[order[k]]};
  }
  dxfEntity("SOLID");
  constexpr std::array<std::array<const char*, 2>, 4> kCodes = {{{"10", "20"}, {"11", "21"}, {"12", "22"}, {"13", "23"}}};
  for (std::size_t k = 0; k < 4; ++k) YYDxfPoint(kCodes[k][0], kCodes[k][1], corners[k].first, corners[k].second);
}

void dxfShape(int opcode) {
  DeviceParams& p = deviceParams();
  GraphicsState& s = graphicsState();
  if (p.code == kClosingBracket) return;
  const int style = s.hatchStyle;
  const bool curved = opcode == kOpEllipseTwoColour || opcode == kOpPolygonTwoColour || opcode == kOpPieTwoColour;
  if (style == kTwoColourFill || curved) {
    const float pageHeight = static_cast<float>(std::max(hardcopyOption(2), 1));
    // Option 12 counts hundredths of a point, converted here to device units: 80 on a 540 point
    // page with surfaceMaxY 1 gives about 0.00148. The lower limit of 1 on the page height
    // prevents a division by zero.
    const float spacing = static_cast<float>(hardcopyOption(12)) / 100.0f * s.surfaceMaxY / pageHeight;
    s.hardcopyInfo.softFillStep = style == kTwoColourFill ? 2.0f * spacing : spacing;
    s.softFillHardcopy = kTwoColourSoftFill;
    // Filled shapes stop here with the step and the software fill set, and no entity is written
    // for them. Only curved shapes of lower styles go on, as outlines.
    if (style >= kTwoColourFill) return;
    if (opcode == kOpEllipseTwoColour && dxfRoundOnPage()) {
      dxfCircle();
    } else {
      p.code = kClosingBracket;
    }
    return;
  }
  // Only rectangles, triangles and parallelograms get this far; with other styles they produce
  // nothing.
  if (style == kTwoColourFill + 1) dxfSolid(opcode);
}

}  // namespace

void YYDxfDriver(int opcode) {
  DeviceParams& params = deviceParams();
  switch (opcode) {
    case kOpStart:
      // A probe may change nothing but count, so it has to be told apart before dxfSelect
      // overwrites options and state.
      if (params.count == kProbeCount) {
        params.count = kDxfDevice;
      } else {
        dxfSelect();
      }
      return;
    case kOpBegin: dxfBegin(); return;
    case kOpEndHardcopy: dxfEnd(); return;
    case kOpEndPage: hardcopyState().PageDirty = false; return;
    case kOpColour:
    case kOpReloadColours: dxfColour(); return;
    case kOpLine: dxfLine(); return;
    case kOpPixel: dxfPoint(); return;
    case kOpPolyline: dxfPolyline(); return;
    case kOpText: dxfText(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour: dxfShape(opcode); return;
    default: return;
  }
}

}  // namespace orva
