/*
 * Runs the HP-GL plotter as a device of the toolkit: YYHpglDriver takes an opcode and passes the
 * request to one function. Selection fills the state from the plotter tables, begin opens the
 * output and writes the frame, and drawing requests then rely on that box, pen and terminator.
 * Attributes such as character size, slant and fill thickness are remembered and written again
 * when they change or are marked pending. Shapes are either filled by the plotter or described by
 * PictureRecords, with the toolkit's own fill set up; the choice made at a shape's opening call
 * holds until its closing call.
 */
#include "toolkit/hardcopy/hpgl_driver.h"

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hpgl_common.h"
#include "toolkit/hardcopy/hpgl_out.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

namespace {

// One plotter model. The offset and the clip sizes are in plotter units, and hpglSelect turns them
// into points for the options.
struct PlotterType {
  int pens;
  int offset;
  int clipWidth;
  int clipHeight;
  int family;  // 1 generic, 2 Epson, 3 Facit, 4 HP
};

constexpr std::array<PlotterType, 10> kPlotterTable = {{
    {4, 400, 10870, 7480, 1},
    {6, 400, 11040, 7721, 4},
    {6, 400, 16158, 11040, 4},
    {4, 400, 10900, 7650, 2},
    {6, 400, 10880, 7640, 3},
    {8, 0, 10880, 7640, 4},
    {8, 0, 10869, 7600, 4},
    {8, 0, 15970, 10870, 4},
    {6, 400, 10960, 7480, 3},
    {6, 400, 15880, 10960, 3},
}};

// What the plotters of one family can do. In nativeFills the value 40 has bits 3 and 5 set, so the
// shapes of opcodes 9 and 13 can be filled by the plotter; 0 leaves all filling to the toolkit.
struct FamilyTraits {
  int nativeFills;  // bit k: the shape of opcode 2k + 3
  const char* capabilities;
  const char* dottedType;
};

// Indexed by the family number less one, so the order must match the numbers in PlotterType.
constexpr std::array<FamilyTraits, 4> kPlotterFamilies = {{
    {0, "00000100000000000010000000010", "1 .3"},
    {0, "00000100000000000010000000000", "1 .3"},
    {40, "00000100000010000010000000010", "1 1 "},
    {126, "00000100000011100010001001010", "1 .3"},
}};

constexpr std::array<std::string_view, 8> kHpglLineTypes = {"    ", "1 .3", "2 2 ", "4 3 ", "6 2 ", "5 3 ", "3 1 ", "6 4 "};
// The pen preference for eight equal bands of the colour index, before it is reduced to the pens
// the plotter has.
constexpr std::array<int, 8> kHpglPenOrder = {0, 2, 4, 1, 5, 3, 6, 7};
constexpr char kHpglEscape = 27;
constexpr int kHpglMostNativePolygonPoints = 127;

struct HpglDriverState {
  HpglBox box;
  float unitsPerPoint = 1016.0f / 72.0f;
  int family = 1;
  int nativeFills = 0;
  std::string dottedType = "1 .3";
  // Set by a shape's opening call and read by its closing call, so it must outlive the request.
  bool fillNative = false;
  // The digit of the pen last chosen, or a blank after begin, which differs from every pen and so
  // forces the first selection.
  char currentPen = ' ';
  // True after a page end has put the pen away; the next drawing request takes it up again.
  bool penPending = false;
  bool sizePending = true;
  int lastStyle = -1, lastKind = 0;
  // A negative value matches no real thickness, so the first native fill writes its FT and PT.
  float lastFillThickness = -1.0f;
  char labelTerminator = 4;
};

HpglDriverState& hpglState() {
  static HpglDriverState state;
  return state;
}

const PlotterType& hpglPlotterType() {
  // An unknown plotter type is taken as the nearest in the table, as in hpglUnitsPerPoint, so
  // table and resolution agree.
  const int type = std::clamp(hardcopyState().types.plotterType, 1, static_cast<int>(kPlotterTable.size()));
  return kPlotterTable[static_cast<std::size_t>(type - 1)];
}

// Prepares tables, options and the device report without writing output. The driver's option
// values are stored after YYHardcopyDefaults so that they are the ones that stand.
void hpglSelect() {
  HpglDriverState& st = hpglState();
  const PlotterType& type = hpglPlotterType();
  YYHardcopyDefaults();
  st.unitsPerPoint = hpglUnitsPerPoint(kHpglDevice, hardcopyState().types.plotterType);
  st.family = type.family;
  const FamilyTraits& traits = kPlotterFamilies[static_cast<std::size_t>(type.family - 1)];
  st.nativeFills = traits.nativeFills;
  st.dottedType = traits.dottedType;
  const int offset = truncToInt(static_cast<float>(type.offset) / st.unitsPerPoint);
  hardcopyOption(3) = offset;
  hardcopyOption(4) = 0;
  // The clip width counts from the plotter's origin, so the offset is taken off to get the usable
  // width. Type 1 gives an offset of 28 points, a width of 770.3 - 28 = 742 and a height of 530.
  hardcopyOption(1) = truncToInt(static_cast<float>(type.clipWidth) / st.unitsPerPoint - static_cast<float>(offset));
  hardcopyOption(2) = truncToInt(static_cast<float>(type.clipHeight) / st.unitsPerPoint);
  // In this driver 5 = 1 keeps the frame unturned, 12 = 80 is the fill spacing in hundredths of a
  // point, 19 = 0 leaves out the escape sequences, 21 = 4 is the label terminator and 25 = 0
  // permits native fills.
  for (const auto& [option, value] : {std::pair{5, 1}, {12, 80}, {18, 1}, {19, 0}, {21, 4}, {25, 0}}) {
    hardcopyOption(option) = value;
  }
  DeviceInformation report;
  report.capabilities = traits.capabilities;
  report.colourCount = type.pens;
  report.textCapability = 7;
  report.textRotation = 360;
  report.platformWord = 2;
  report.textSizeThreshold = 1.7e38f;
  graphicsState().hardcopyInfo = report;
  YYPageAspect();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PenCount = type.pens;
  hardcopy.PrintCommandAllowed = 1;
  hardcopy.DefaultFileName = "qelvplot.plt";
  hardcopy.DriverCode = kHpglDevice;
  st.sizePending = true;
}

void hpglBegin() {
  HardcopyState& h = hardcopyState();
  HpglDriverState& st = hpglState();
  hpglSetScales();
  // A code above zero starts a document; otherwise the scales are computed again and the scaling
  // reset is written into the one already open.
  if (deviceParams().code > 0) {
    if (!hpglOpenDocument(st.labelTerminator)) return;
    // IN, written with the frame, returns the plotter to its defaults, so what was remembered of
    // the previous document must be forgotten first.
    st.currentPen = ' ';
    st.lastFillThickness = -1.0f;
    st.penPending = false;
    st.lastKind = 0;
    st.lastStyle = -1;
    // The escape sequence switches the plotter on for a shared line and must precede the first
    // instruction; hpglEnd writes its counterpart before closing the file.
    if (hardcopyOption(19) != 0) YYHpglCommand(std::string(1, kHpglEscape) + ".Y");
    // The box is kept because hpglClipWindow later places its window inside it.
    st.box = hpglScalingPoints(st.unitsPerPoint);
    hpglWriteFrame(st.box, hardcopyOption(5) == 0, st.labelTerminator);
    YYHpglRecord(2, false, 9, 0, 0);
    YYHpglRecord(13, false, h.types.plotterType, 0, 0);
  }
  YYHpglCommand(kHpglScaleReset);
}

void hpglEnd() {
  if (hardcopyOption(19) != 0) YYHpglCommand(std::string(1, kHpglEscape) + ".Z");
  YYPlotFileClose(kPlotFileSlot);
}

void hpglEndPage() {
  HardcopyState& h = hardcopyState();
  h.PageDirty = false;
  YYHpglRecord(3, true, deviceParams().code, 0, 0);
  const int type = h.types.plotterType;
  // SP0 puts the pen back in its holder. Plotter types 7 and 8 are also told to advance the page.
  YYHpglCommand(type == 7 || type == 8 ? "PU;SP0 ;PG;" : "PU;SP0 ;");
  hpglState().penPending = true;
}

// Every drawing request starts by putting the pen back after a page.
void hpglStartDrawing() {
  HpglDriverState& st = hpglState();
  hardcopyState().PageDirty = true;
  if (st.penPending) {
    // The pen put away at the page end is selected again here, so a page without drawing does not
    // fetch a pen.
    YYHpglCommand(std::string("SP") + st.currentPen);
    st.penPending = false;
  }
}

void hpglColour() {
  const GraphicsState& s = graphicsState();
  HpglDriverState& st = hpglState();
  const int c = std::clamp(s.curIndex, 0, 255);
  // Adding 16 centres the bands on multiples of 32, and indices from 240 wrap to the first. Index
  // 100 gives band 3 and order 1, so pen 2; index 255 gives pen 1. With fewer than eight pens
  // several bands share one.
  const int pen = kHpglPenOrder[static_cast<std::size_t>(((c + 16) / 32) % 8)] % hpglPlotterType().pens + 1;
  const char p = static_cast<char>('0' + pen);
  if (p != st.currentPen) {
    st.currentPen = p;
    // The selection below already fetches the new pen, so the one pending from a page end is
    // dropped. If the pen is unchanged, the pending flag stays for hpglStartDrawing.
    st.penPending = false;
    YYHpglCommand(std::string("PU;SP") + p);
  }
  // The colours of the toolkit's own fill lines are the fill's.
  if (s.softFillHardcopy == 0) {
    int red = 0, green = 0, blue = 0;
    YYColourComponents(s.colourModel == kRgbModel ? s.curRgb : s.curIndex, red, green, blue);
    // The colour is packed with red in the low byte: (255, 128, 0) is 255 + 256 x 128 = 33023.
    YYHpglRecord(1, true, red + 256LL * green + 65536LL * blue, 0, 0);
  }
}

void hpglLine() {
  hpglStartDrawing();
  hpglLineRequest();
}

void hpglPoint() {
  hpglStartDrawing();
  hpglPointRequest();
}

void hpglPolyline() {
  const VertexBuffers& v = vertexBuffers();
  HardcopyState& h = hardcopyState();
  const std::size_t n = polygonVertexCount();
  // Without vertices the index n - 1 below would wrap around. A single vertex passes and leads to
  // a pen-up move at most.
  if (n == 0) return;
  hpglStartDrawing();
  hpglPenUpUnlessThere(v.VertexX[0], v.VertexY[0]);
  for (std::size_t k = 1; k < n; ++k) YYHpglMove("PD", v.VertexX[k], v.VertexY[k]);
  h.PenX = v.VertexX[n - 1];
  h.PenY = v.VertexY[n - 1];
}

void hpglFont() {
  const GraphicsState& s = graphicsState();
  YYHpglRecord(10, true, s.fontFamily, s.textStyle, s.textQuality);
  // The size is not written here but with the next text, so several font changes in a row cost one
  // SR.
  hpglState().sizePending = true;
}

void hpglText() {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  HpglDriverState& st = hpglState();
  hpglStartDrawing();
  const int quality = std::clamp(s.textQuality, 0, 2);
  if (st.sizePending) {
    hpglCharacterSize(1.5f, quality == 0 ? 1.0f : 1.007f, quality == 0 ? 1.0f : 1.211f);
    st.sizePending = false;
  }
  // The slant is bit 2 of the style. It is also written again when the quality changes, as both
  // values form the key.
  if (s.textStyle != st.lastStyle || quality != st.lastKind) {
    YYHpglCommand((s.textStyle & 2) != 0 ? "SL.2" : "SL0.");
    st.lastStyle = s.textStyle;
    st.lastKind = quality;
  }
  const HpglPoint start = hpglLabelStart(quality);
  YYHpglMove("PU", start.x, start.y);
  const auto n = static_cast<std::size_t>(std::clamp(p.ix[0], 0, static_cast<int>(p.text.view().size())));
  hpglWriteLabel(p.text.view().substr(0, n), st.labelTerminator);
  // The plotter's pen ends somewhere along the label, so the stored position is given up and the
  // next line compares against no known place.
  h.PenX = h.PenY = kNoPenPosition;
}

int hpglRecordNumber(int opcode) {
  switch (opcode) {
    case kOpEllipseTwoColour: return 5;
    case kOpRectangleTwoColour: return 6;
    case kOpTriangleTwoColour: return 7;
    case kOpPieTwoColour: return 4;
    default: return 11;
  }
}

void hpglEllipse(bool native) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  YYHpglMove("PU", p.x[0], p.y[0]);
  // For the ellipse the opening record is written here, after the move to the centre, which is why
  // hpglShape leaves it out for this opcode.
  if (!native) YYHpglRecord(5, false, s.hatchStyle, s.hatchDensity, s.hatchDirection);
  hpglStretchedCircle(native);
}

// Needs at least three vertices, which the callers check. The pen-up move comes before PM0 because
// the pen position there becomes the first vertex; PM2 closes the outline, so the path does not
// return to it, and the pen is afterwards back at that vertex.
void hpglPolygonNatively(std::size_t n) {
  const VertexBuffers& v = vertexBuffers();
  HardcopyState& h = hardcopyState();
  YYHpglMove("PU", v.VertexX[0], v.VertexY[0]);
  YYHpglCommand("PM0");
  for (std::size_t k = 1; k < n; ++k) YYHpglMove("PD", v.VertexX[k], v.VertexY[k]);
  YYHpglCommand("PM2;FP");
  h.PenX = v.VertexX[0];
  h.PenY = v.VertexY[0];
}

// Called twice for a shape: first to draw or describe it, then with the closing bracket code, when
// a shape not filled by the plotter gets a record with -1.
void hpglShape(int opcode) {
  GraphicsState& s = graphicsState();
  DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  HpglDriverState& st = hpglState();
  if (p.code == kClosingBracket) {
    if (!st.fillNative) YYHpglRecord(hpglRecordNumber(opcode), true, -1, 0, 0);
    return;
  }
  hpglStartDrawing();
  // Opcode 3 is bit 0, 5 is bit 1, 7 is bit 2 and so on, matching nativeFills.
  const int bit = (opcode - 3) / 2;
  const bool sameColours = s.colourModel == kRgbModel ? s.curRgb == s.prevRgb : s.curIndex == s.prevIndex;
  // The plotter fills with one pen, so a two-colour fill is left to it just when both colours are
  // equal. A nonzero option 25 turns native fills off altogether.
  st.fillNative = ((st.nativeFills >> bit) & 1) != 0 && hardcopyOption(25) == 0 &&
                  (s.hatchStyle == 4 || (s.hatchStyle == kTwoColourFill && sameColours));
  const std::size_t n = polygonVertexCount();
  if (st.fillNative) {
    // Option 12 is in hundredths of a point, or 1/7200 inch, so 80 gives 80 x 25.4 / 7200 = 0.28
    // mm.
    const float t = std::clamp(static_cast<float>(hardcopyOption(12)) * 25.4f / 7200.0f, 0.1f, 5.0f);
    if (t != st.lastFillThickness) {
      YYHpglCommand("FT2;PT" + hpglRealField(t, 5, 2));
      st.lastFillThickness = t;
    }
  } else {
    const float pageHeight = static_cast<float>(std::max(hardcopyOption(2), 1));
    // The same option in device units: with 80, a surface 1060 high and a page of 530 points the
    // spacing is 0.8 x 1060 / 530 = 1.6. A two-colour fill doubles the step to 3.2, which leaves
    // room for the lines of the other colour.
    const float spacing = static_cast<float>(hardcopyOption(12)) / 100.0f * s.surfaceMaxY / pageHeight;
    s.hardcopyInfo.softFillStep = s.hatchStyle == kTwoColourFill ? 2.0f * spacing : spacing;
    s.softFillHardcopy = kTwoColourSoftFill;
    if (opcode != kOpEllipseTwoColour) {
      YYHpglRecord(hpglRecordNumber(opcode), false, s.hatchStyle, s.hatchDensity, s.hatchDirection + 10 * s.outlineFill);
    }
  }
  const bool records = hardcopyOption(kHpglPictureRecordOption) != 0;
  const VertexBuffers& v = vertexBuffers();
  switch (opcode) {
    case kOpRectangleTwoColour:
      if (st.fillNative) {
        YYHpglMove("PU", p.x[0], p.y[0]);
        // RA fills from the pen position to the opposite corner and leaves the pen where it began,
        // hence the first corner as the stored position.
        YYHpglMove("RA", p.x[1], p.y[1]);
        h.PenX = p.x[0];
        h.PenY = p.y[0];
      } else if (records) {
        // The two corners are described without being drawn, and the scaling reset ends the list
        // of points, as it does for the triangle and the polygon.
        YYHpglPoint(p.x[0], p.y[0]);
        YYHpglPoint(p.x[1], p.y[1]);
        YYHpglCommand(kHpglScaleReset);
      }
      return;
    case kOpTriangleTwoColour:
      if (n < 3) return;
      if (st.fillNative) {
        hpglPolygonNatively(3);
      } else if (records) {
        for (std::size_t k = 0; k < 3; ++k) YYHpglPoint(v.VertexX[k], v.VertexY[k]);
        YYHpglCommand(kHpglScaleReset);
      }
      return;
    case kOpPolygonTwoColour:
      if (n < 3) return;
      if (st.family == 4 && n > static_cast<std::size_t>(kHpglMostNativePolygonPoints)) st.fillNative = false;
      if (st.fillNative) {
        hpglPolygonNatively(n);
      } else if (records) {
        YYHpglRecord(12, false, static_cast<long long>(n), 0, 0);
        for (std::size_t k = 0; k < n; ++k) YYHpglPoint(v.VertexX[k], v.VertexY[k]);
        YYHpglCommand(kHpglScaleReset);
      }
      return;
    case kOpEllipseTwoColour: hpglEllipse(st.fillNative); return;
    case kOpPieTwoColour:
      // Without a native fill the pie is told by its records alone, so the stretched scaling is
      // not written for it.
      YYHpglArc(opcode, kHpglScaleReset, {st.fillNative ? HpglPieForm::Wedge : HpglPieForm::Records, "PD", nullptr});
      return;
    default: return;
  }
}

}  // namespace

void YYHpglDriver(int opcode) {
  DeviceParams& params = deviceParams();
  switch (opcode) {
    case kOpStart:
      // A probe asks for the device number: it is answered in the count field and leaves options
      // and driver state untouched.
      if (params.count == kProbeCount) {
        params.count = kHpglDevice;
      } else {
        hpglSelect();
      }
      return;
    case kOpBegin: hpglBegin(); return;
    case kOpEndHardcopy: hpglEnd(); return;
    case kOpEndPage: hpglEndPage(); return;
    case kOpColour: hpglColour(); return;
    case kOpLine: hpglLine(); return;
    case kOpPixel: hpglPoint(); return;
    case kOpPolyline: hpglPolyline(); return;
    case kOpLineType: hpglLineType(kHpglLineTypes, hpglState().dottedType); return;
    case kOpPenWidth:
      // The pen width is sent under the same option as the PictureRecords, with 0.1 as its lower
      // limit.
      if (hardcopyOption(kHpglPictureRecordOption) != 0) hpglPenWidth(hpglState().unitsPerPoint, 0.1f);
      return;
    case kOpTextAngle: hpglTextDirection(); return;
    case kOpFont: hpglFont(); return;
    case kOpClip: hpglClipWindow(hpglState().unitsPerPoint, hpglState().box); return;
    case kOpText: hpglText(); return;
    case kOpEllipseTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPolygonTwoColour:
    case kOpPieTwoColour: hpglShape(opcode); return;
    case kOpArc:
      // Arcs bypass hpglShape, so the pen must be fetched here. The default style says Wedge, but
      // that applies to pies; an arc becomes an outline or an open curve.
      hpglStartDrawing();
      YYHpglArc(opcode, kHpglScaleReset, {});
      return;
    default: return;
  }
}

}  // namespace orva
