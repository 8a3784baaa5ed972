/*
 * Turns drawing opcodes into HP-GL/2 instructions, wrapped in PCL for the printer types that need
 * it. YYHpgl2Driver receives each opcode: the start opcode loads the printer type's options and
 * device information, and the begin opcode opens the plot file and writes the frame, so start has
 * to come before begin. hpgl2State remembers pens, colours and fill patterns already sent, which
 * lets later requests leave out repeated instructions. The filled shapes and arcs use that same
 * state, so a change to a pen has to be noted there.
 */
#include "toolkit/hardcopy/hpgl2_driver.h"

#include "base/fixed_format.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hpgl2_out.h"
#include "toolkit/hardcopy/hpgl2_state.h"
#include "toolkit/hardcopy/hpgl_common.h"
#include "toolkit/hardcopy/hpgl_out.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

namespace {

// Row order matters: hpgl2Select takes row type - 1, so type 1 is the first row.
constexpr std::array<Hpgl2PrinterType, 5> kHpgl2Printers = {{
    {2, 10860, 7918, 1.5f, 'S'},
    {256, 10860, 7918, 1.2f, 'A'},
    {2, 10860, 7918, 1.2f, 'A'},
    {256, 15836, 10860, 1.2f, 'A'},
    {256, 10860, 7918, 1.2f, 'A'},
}};

constexpr std::array<std::string_view, 8> kHpgl2LineTypes = {"    ", "1 .3", "2 2 ", "4 3 ", "7 2 ", "5 3 ", "3 1 ", "6 3 "};
constexpr char kPclEscape = 27;
constexpr char kFormFeed = 12;
constexpr int kTitleRoom = 43;  // of the 50-character line, less CO": and the closing quote and semicolon
constexpr int kMonochromePaper = 223;  // black: pen 0 when option 6 inverts the colours

std::string pclEscape(std::string_view sequence) { return std::string(1, kPclEscape) + std::string(sequence); }

// PCL escape sequences as a record of their own, never after option 17's blank, which PCL would print.
void writePcl(const std::string& sequences) { YYPROU(kPlotFileSlot, sequences, static_cast<int>(sequences.size())); }

// The colour model's value of the current or previous colour.
int modelColour(bool previous) {
  const GraphicsState& s = graphicsState();
  if (s.colourModel == kRgbModel) return previous ? s.prevRgb : s.curRgb;
  return previous ? s.prevIndex : s.curIndex;
}

void hpgl2Select() {
  Hpgl2State& st = hpgl2State();
  // Forces the type into the table's range, so an unset type of 0 selects type 1.
  st.type = std::clamp(hardcopyState().types.hpgl2Type, 1, static_cast<int>(kHpgl2Printers.size()));
  st.printer = kHpgl2Printers[static_cast<std::size_t>(st.type - 1)];
  // Runs before this driver's own option values are written, so those have the last word.
  YYHardcopyDefaults();
  const float unitsPerPoint = hpglUnitsPerPoint(kHpgl2Device, st.type);
  // The fraction is cut, not rounded, which keeps the page from coming out larger than the
  // printer's area.
  hardcopyOption(1) = truncToInt(static_cast<float>(st.printer.width) / unitsPerPoint);
  hardcopyOption(2) = truncToInt(static_cast<float>(st.printer.height) / unitsPerPoint);
  // Written straight to the words, without the checks and the opcodes of IGrHardCopyOption.
  for (const auto& [option, value] : {std::pair{3, 0}, {4, 0}, {5, 1}, {18, 0}, {21, 4}}) hardcopyOption(option) = value;
  DeviceInformation report;
  report.capabilities = st.colourPrinter() ? "00000100011111100010011011110" : "00000100000011100010001001110";
  report.colourCount = st.printer.pens;
  report.textCapability = 8;
  report.textRotation = 360;
  report.platformWord = 2;
  report.wholeStringText = 1;
  report.wholeProportionalText = 1;
  report.textSizeThreshold = 1.7e38f;
  graphicsState().hardcopyInfo = report;
  // Has to follow the assignment of report: it writes pageWidth and pageHeight into hardcopyInfo,
  // and the whole-record copy would overwrite them.
  YYPageAspect();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PenCount = st.printer.pens;
  hardcopy.PrintCommandAllowed = 1;
  hardcopy.DefaultFileName = "qelvplot.plt";
  hardcopy.DriverCode = kHpgl2Device;
  st.sizePending = true;
}

// The title as a comment: quotes removed (a quote would end the comment and let the rest run as
// instructions), control characters and runs of blanks made one blank, cut to the line.
void hpgl2Title() {
  std::string title;
  for (const char c : blankedControls(hardcopyState().Title.trimmed())) {
    // Quotes are dropped without leaving a trace, so blanks on both sides of one still count as a
    // run: a " b becomes a b.
    if (c == '"' || (c == ' ' && (title.empty() || title.back() == ' '))) continue;
    title += c;
  }
  // Cut first and trimmed afterwards, since the cut itself can leave a blank at the end. 43
  // characters with the 5 before them and the 2 after them fill the line of 50.
  title.resize(std::min<std::size_t>(title.size(), kTitleRoom));
  while (!title.empty() && title.back() == ' ') title.pop_back();
  YYHpglCommand("CO\": " + title + "\";");
}

void hpgl2Begin() {
  Hpgl2State& st = hpgl2State();
  hpglSetScales();
  // Only a code above 0 opens a document; otherwise just the scales are set and the scale reset is
  // sent.
  if (deviceParams().code > 0) {
    if (!hpglOpenDocument(st.labelTerminator)) return;
    // A new file knows nothing of earlier pens and patterns, so the remembered values are cleared.
    // A stale match would make definePen or hpgl2Colour skip an instruction this file needs.
    st.currentPen.clear();
    st.fillType = -1;
    st.patternColour = kHpgl2NoColour;
    st.patternPair = {kHpgl2NoColour, kHpgl2NoColour};
    st.penColour.fill(kHpgl2NoColour);
    st.lastKind = 0;
    st.lastFamily = st.lastStyle = st.lastJustification = -1;
    // Switches the printer from PCL to HP-GL/2, so it has to precede the first instruction.
    // hpgl2End sends the matching return to PCL, and the DesignJet type gets neither.
    if (st.type != kHpgl2DesignJet) writePcl(pclEscape("%0B"));
    if (deviceParams().ix[0] != 0) hpgl2Title();
    st.box = hpglScalingPoints(hpglUnitsPerPoint(kHpgl2Device, st.type));
    const bool landscape = hardcopyOption(5) != 0;
    // The DesignJet type takes the frame flag the other way round from the other types.
    hpglWriteFrame(st.box, st.type == kHpgl2DesignJet ? !landscape : landscape, st.labelTerminator);
    YYHpglCommand("TR0");
    if (st.type != kHpgl2LaserJet3) YYHpglCommand("AD1,14;SA");
    // Asks for 256 pens, to match hpgl2Colour, which uses the colour index 0 to 255 as the pen
    // number.
    if (st.colourPrinter()) YYHpglCommand("NP256");
    hpgl2Record({"13", hpglField(st.type, 2), hpglRealField(st.printer.widthFactor, 3, 1), "9"});
    hpgl2Record({"2", hpglField(hardcopyOption(6), 1)});
  }
  YYHpglCommand(kHpglScaleReset);
}

void hpgl2End() {
  if (hpgl2State().type != kHpgl2DesignJet) writePcl(pclEscape("%0A"));
  YYPlotFileClose(kPlotFileSlot);
}

void hpgl2EndPage() {
  hardcopyState().PageDirty = false;
  hpgl2Record({"3", hpglField(deviceParams().code, 3)});
  // This type stays in HP-GL/2 throughout, so PG ends the page and the copies option is not sent.
  if (hpgl2State().type == kHpgl2DesignJet) {
    YYHpglCommand("PG");
    return;
  }
  // Leave HP-GL/2, set the copies, eject the page and enter HP-GL/2 again.
  const int copies = std::clamp(hardcopyOption(8), 0, 99);
  // The count is padded to two digits, so 3 copies are sent as 03X. It goes out before the form
  // feed, so that it is in force when the page is ejected.
  writePcl(pclEscape("%1A") + pclEscape("&l") + (copies < 10 ? "0" : "") + std::to_string(copies) + "X" +
           std::string(1, kFormFeed) + pclEscape("%0B"));
}

// Defines pen n with the colour unless it has it already.
void definePen(int pen, int rgb) {
  Hpgl2State& st = hpgl2State();
  // The pen number is used as an index unchecked, so callers keep it within 0 to 255. The
  // two-colour fill marks its borrowed pen with kHpgl2NoColour, which fails this test and gets the
  // pen defined again.
  if (st.penColour[static_cast<std::size_t>(pen)] == rgb) return;
  int red = 0, green = 0, blue = 0;
  YYRgbUnpack(rgb, &red, &green, &blue);
  YYHpgl2PenColour(pen, red, green, blue);
  st.penColour[static_cast<std::size_t>(pen)] = rgb;
}

void hpgl2Colour() {
  const GraphicsState& s = graphicsState();
  Hpgl2State& st = hpgl2State();
  const int c = std::clamp(s.curIndex, 0, 255);
  int red = 0, green = 0, blue = 0;
  YYColourComponents(modelColour(false), red, green, blue);
  // Red is in the low byte: red 255, green 128 and blue 0 give 255 + 32768 = 33023.
  const int rgb = red + 256 * green + 65536 * blue;
  std::string pen;
  if (st.colourPrinter()) {
    pen = formatInteger(c, 3);
    definePen(c, rgb);
  } else {
    // A monochrome printer has just paper and ink: one index gives pen 0 and the rest pen 1. The
    // index decides this even in the RGB model.
    const int paper = hardcopyOption(6) != 0 ? kMonochromePaper : 0;
    pen = c == paper ? "0" : "1";
  }
  // The pen is selected only when it changes; a new colour for the same pen needs just the
  // definition above. hpgl2Shape returns to currentPen after a fill, so it has to name the pen
  // last selected here.
  if (pen != st.currentPen) {
    st.currentPen = pen;
    YYHpglCommand("PU;SP" + pen);
  }
  // The colours of the toolkit's own fill lines are the fill's.
  if (s.softFillHardcopy == 0) hpgl2Record({"1", hpglField(rgb, 8)});
}

void hpgl2PaletteEntry() {
  const DeviceParams& p = deviceParams();
  // Entries outside the pen range are ignored, which also protects the index in definePen.
  if (p.count < 0 || p.count > 255) return;
  definePen(p.count, p.ix[0] & 0xFFFFFF);
}

void hpgl2Line() {
  hardcopyState().PageDirty = true;
  hpglLineRequest();
}

void hpgl2Point() {
  hardcopyState().PageDirty = true;
  hpglPointRequest();
}

void hpgl2Polyline() {
  const VertexBuffers& v = vertexBuffers();
  HardcopyState& h = hardcopyState();
  const std::size_t n = polygonVertexCount();
  // Without a vertex there is no start point, and n - 1 below would wrap round to a huge index.
  if (n == 0) return;
  h.PageDirty = true;
  hpglPenUpUnlessThere(v.VertexX[0], v.VertexY[0]);
  YYHpgl2Polyline(n);
  // The end point is kept so that a later request starting there can go on without another pen-up
  // move.
  h.PenX = v.VertexX[n - 1];
  h.PenY = v.VertexY[n - 1];
}

// Line joins 0, 1, 2 (mitred, rounded, bevelled) and caps (butt, round, square).
void hpgl2LineAttribute(int kind, int option, std::string_view values) {
  // The clamp keeps the index inside the three characters of values. Option 10 at 1 picks the 4 of
  // 145 and sends LA2 4; option 11 at 2 picks the 2 of 142 and sends LA1 2.
  const int value = std::clamp(hardcopyOption(option), 0, 2);
  YYHpglCommand("LA" + std::to_string(kind) + " " + values[static_cast<std::size_t>(value)]);
}

}  // namespace

Hpgl2State& hpgl2State() {
  static Hpgl2State state;
  return state;
}

void YYHpgl2Driver(int opcode) {
  DeviceParams& params = deviceParams();
  Hpgl2State& st = hpgl2State();
  switch (opcode) {
    case kOpStart:
      // A probe is answered with the device code alone; loading the driver here would overwrite
      // the options and state of the driver in use.
      if (params.count == kProbeCount) {
        params.count = kHpgl2Device;
      } else {
        hpgl2Select();
      }
      return;
    case kOpBegin: hpgl2Begin(); return;
    case kOpEndHardcopy: hpgl2End(); return;
    case kOpEndPage: hpgl2EndPage(); return;
    case kOpColour:
    case kOpReloadColours: hpgl2Colour(); return;
    case kOpPaletteEntry: hpgl2PaletteEntry(); return;
    case kOpLine: hpgl2Line(); return;
    case kOpPixel: hpgl2Point(); return;
    case kOpPolyline: hpgl2Polyline(); return;
    case kOpLineType: hpglLineType(kHpgl2LineTypes, kHpgl2LineTypes[1]); return;
    case kOpPenWidth: hpglPenWidth(hpglUnitsPerPoint(kHpgl2Device, st.type), 0.0284f); return;
    case kOpTextAngle: hpglTextDirection(); return;
    case kLineJoinOpcode: hpgl2LineAttribute(2, 10, "145"); return;
    case kLineCapOpcode: hpgl2LineAttribute(1, 11, "142"); return;
    // Uses the box that hpgl2Begin worked out when it opened the document.
    case kOpClip: hpglClipWindow(hpglUnitsPerPoint(kHpgl2Device, st.type), st.box); return;
    case kOpFont: st.sizePending = true; return;
    case kOpText: hpgl2Text(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPolygonTwoColour:
    case kOpPieTwoColour: hpgl2Shape(opcode); return;
    case kOpArc: YYHpgl2Arc(opcode); return;
    default: return;
  }
}

}  // namespace orva
