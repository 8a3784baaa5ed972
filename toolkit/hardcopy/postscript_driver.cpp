/*
 * Maps the toolkit's opcodes to PostScript records in the plot file. A begin request opens the
 * file and writes the prologue, fonts and page set-up; drawing and state requests follow, and the
 * end request closes the file. PostScript applies colour, dash and width when a path is stroked,
 * not when it is built, so state requests flush the open path first. The driver state remembers
 * what was last written, which keeps unchanged settings out of the file and lets lines go on
 * joining.
 */
#include "toolkit/hardcopy/postscript_driver.h"

#include "base/fixed_format.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/postscript_records.h"
#include "toolkit/hardcopy/postscript_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace orva {

namespace {

constexpr int kStrokePath = 1;

// Short names for the operators the records use, so renaming one here means changing the records
// too. The csh and rsh procedures measure the string and step back by half or all of its width
// before showing it.
constexpr std::array<const char*, 5> kPrologue = {
    "/l {lineto} def/m {moveto} def/g {setrgbcolor} def/w {setlinewidth} def",
    "/d {setdash} def/cf {closepath fill} def/s {stroke} def/ff {findfont} def",
    "/ms {makefont setfont} def/ro {rotate} def/cs {closepath stroke} def",
    "/lsh {show} def/rsh {dup stringwidth pop 0 exch sub 0 rmoveto show} def",
    "/csh {dup stringwidth pop 2 div 0 exch sub 0 rmoveto show} def"};

// Indexed by line type, each with the pattern and the offset that setdash takes; the empty pattern
// is a solid line.
constexpr std::array<const char*, 8> kDashes = {"[] 0",        "[1 5] 4",         "[6 6] 3",   "[1 3 4 4] 0",
                                                "[1 2 1 2 4 2] 0", "[5 2 3 2] 2", "[3 3] 1", "[5 2 3 2 3 2] 0"};

// The base fonts by family (Courier, Helvetica, Times) and style digit 1..4.
constexpr std::array<std::array<const char*, 4>, 3> kBaseFonts = {{
    {"/Courier", "/Courier-Bold", "/Courier-Oblique", "/Courier-BoldOblique"},
    {"/Helvetica", "/Helvetica-Bold", "/Helvetica-Oblique", "/Helvetica-BoldOblique"},
    {"/Times-Roman", "/Times-Bold", "/Times-Italic", "/Times-BoldItalic"},
}};

bool psIsLandscape() { return hardcopyOption(5) != 0; }

// The number appears twice because the record takes a page label and an ordinal.
std::string psPageRecord(int page) {
  return psCompressed("%%Page:" + formatInteger(page, 4) + formatInteger(page, 4));
}

void psSelect() {
  // Pairs of option number and value. Options 1 and 2 are the page's extents in points, 756 x 540
  // being 10.5 x 7.5 inches.
  constexpr std::pair<int, int> kOptions[] = {{1, 756}, {2, 540}, {3, 42},    {4, -20},
                                              {5, 1},   {15, 1},  {16, 255}, {22, 0}};
  selectVectorDriver(kPostScriptDevice, kOptions, "qelvplot.ps", true);
}

// Defines each base font again under a family name and digit, such as /Times-3 for Times-Italic,
// with the Latin 1 encoding that accented characters need. These are the names the text records
// look up.
void psWriteFonts() {
  static constexpr std::array<const char*, 3> kFamilies = {"/Courier", "/Helvetica", "/Times"};
  for (std::size_t family = 0; family < kFamilies.size(); ++family) {
    for (std::size_t digit = 0; digit < 4; ++digit) {
      YYPsWrite(std::string(kBaseFonts[family][digit]) + " ff");
      YYPsWrite("dup length dict begin");
      // Copies each entry of the font except FID, which definefont has to assign itself.
      YYPsWrite("{1 index /FID ne {def} {pop pop} ifelse} forall");
      YYPsWrite("/Encoding ISOLatin1Encoding def");
      YYPsWrite("currentdict end " + std::string(kFamilies[family]) + "-" + std::to_string(digit + 1) +
                " exch definefont pop");
    }
  }
  // Copied without a new encoding, because the symbol font's characters have an order of their
  // own.
  YYPsWrite("/Symbol ff");
  YYPsWrite("dup length dict begin");
  YYPsWrite("{1 index /FID ne {def} {pop pop} ifelse} forall");
  YYPsWrite("currentdict end /Symbol exch definefont pop");
}

// The page's origin: for PostScript the offsets of options 3 and 4, moved down by the page
// height (option 2) when the page is turned; for EPS the corner of the bounding box.
void psWriteTranslation() {
  float tx = 0.0f;
  float ty = 0.0f;
  if (psIsEps()) {
    if (psIsLandscape()) ty = -static_cast<float>(hardcopyOption(2));
  } else {
    tx = static_cast<float>(hardcopyOption(3));
    // With offsets 42 and -20 and a page height of 540, a turned page is moved by 42 and -560, an
    // upright one by 42 and -20.
    ty = static_cast<float>(hardcopyOption(4) - (psIsLandscape() ? hardcopyOption(2) : 0));
  }
  YYPsWrite(psNumberField(tx, 8, 1) + " " + psNumberField(ty, 8, 1) + " translate");
}

void psWriteHead() {
  const bool eps = psIsEps();
  YYPsWrite(eps ? "%!PS-Adobe-3.0 EPSF-3.0" : "%!PS-Adobe-3.0");
  if (eps) {
    // The box is given in unturned coordinates, so a landscape page of 756 x 540 is announced as
    // 540 wide and 756 high.
    const int width = hardcopyOption(psIsLandscape() ? 2 : 1);
    const int height = hardcopyOption(psIsLandscape() ? 1 : 2);
    YYPsWrite("%%BoundingBox: 0 0 " + formatInteger(width, 5) + formatInteger(height, 5));
  }
  // A control character would end the comment and start a line of program.
  if (deviceParams().ix[0] != 0) YYPsWrite("%%Title: " + blankedControls(hardcopyState().Title.trimmed()));
  YYPsWrite("%%Creator: J.Q.Z. PostScript driver");
  YYPsWrite("%%EndComments");
  for (const char* record : kPrologue) YYPsWrite(record);
  YYPsWrite("%%EndProlog");
  psWriteFonts();
  // Turned before the translation is written, as its offsets are measured along the turned axes.
  if (psIsLandscape()) YYPsWriteValue(90.0f, "ro");
  psWriteTranslation();
  YYPsWrite("newpath");
  YYPsWrite(psPageRecord(1));
}

void psBegin() {
  // The scales are set even when the code then says that no output is to be started.
  setVectorScales();
  if (deviceParams().code <= 0) return;
  if (!openVectorOutput()) return;
  psLeadingBlankMode() = hardcopyOption(17) != 0 ? 1 : 2;
  PsDriverState& st = psDriverState();
  // Forgets what was written to an earlier file; otherwise settings could be left out of the new
  // one as unchanged.
  st = PsDriverState{};
  psWriteHead();
}

void psColourRequest() {
  const GraphicsState& s = graphicsState();
  PsDriverState& st = psDriverState();
  // With option 7 set, every colour index but 0 is replaced by -1.
  st.colourValue = hardcopyOption(7) != 0 && s.curIndex != 0 ? -1 : currentColourValue();
  const std::array<float, 3> wanted = YYPsColour(st.colourValue);
  if (wanted == st.wanted) return;
  // Strokes the waiting lines in their old colour. The new one is only noted here and is written
  // by the flush that first needs it.
  YYPsFlushPath(kStrokePath);
  st.wanted = wanted;
}

void psLineType() {
  PsDriverState& st = psDriverState();
  // Types beyond the table use its nearest end: 12 gives pattern 7.
  const int type = std::clamp(graphicsState().lineType, 0, static_cast<int>(kDashes.size()) - 1);
  if (type == st.lineTypeWritten) return;
  YYPsFlushPath(kStrokePath);
  YYPsWrite(std::string(kDashes[static_cast<std::size_t>(type)]) + " d");
  st.lineTypeWritten = type;
}

void psLineWidth() {
  PsDriverState& st = psDriverState();
  const int width = hardcopyOption(kHardcopyLineWidthOption);
  if (width == st.widthWritten) return;
  YYPsFlushPath(kStrokePath);
  // The option counts tenths of a point: 5 is written as 0.5.
  YYPsWriteValue(static_cast<float>(width) / 10.0f, "w");
  st.widthWritten = width;
}

void psLineJoin() {
  YYPsFlushPath(kStrokePath);
  const int join = hardcopyOption(10);
  YYPsWrite(std::to_string(join) + " setlinejoin");
  // The miter limit matters only for join 0. At 5, corners sharper than about 23 degrees are
  // bevelled instead of running to a long spike.
  if (join == 0) YYPsWriteValue(5.0f, "setmiterlimit");
}

void psLineCap() {
  YYPsFlushPath(kStrokePath);
  YYPsWrite(std::to_string(hardcopyOption(11)) + " setlinecap");
}

void psClip() {
  // An EPS file is placed inside another document, whose own clip path initclip would throw away.
  if (psIsEps()) return;
  YYPsFlushPath(kStrokePath);
  // The clip operator can only narrow the present area, so the old clip is removed before a new
  // one is set.
  YYPsWrite("initclip");
  const GraphicsState& s = graphicsState();
  const auto x0 = static_cast<float>(truncToInt(s.clipX0));
  const auto y0 = static_cast<float>(truncToInt(s.clipY0));
  // The upper edges are rounded up and the lower ones down, so the area does not lose a part of a
  // point: 100.2 becomes 101, while 100.0 stays 100.
  const auto x1 = static_cast<float>(truncToInt(s.clipX1 + 0.99f));
  const auto y1 = static_cast<float>(truncToInt(s.clipY1 + 0.99f));
  YYPsWritePoint(x0, y0, "m");
  YYPsWritePoint(x1, y0, "l");
  YYPsWritePoint(x1, y1, "l");
  YYPsWritePoint(x0, y1, "l");
  YYPsWrite("clip");
  // The clip operator leaves its path current; without this the rectangle would be drawn with the
  // next stroke.
  YYPsWrite("newpath");
}

void psEndPage() {
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PageDirty = false;
  // Lines still waiting belong to this page and must be painted before showpage.
  YYPsFlushPath(kStrokePath);
  if (!psIsEps()) {
    // Held to 999 because the field has three digits.
    YYPsWrite("/#copies" + formatInteger(std::min(hardcopyOption(8), 999), 3) + " def");
    // The showpage operator resets the graphics state. Saving it around the call keeps the turn,
    // the origin and the settings remembered as written true for the next page.
    YYPsWrite("gsave showpage grestore");
  }
  // A further page is announced only when the request's count is 0.
  if (deviceParams().count != 0) return;
  PsDriverState& st = psDriverState();
  ++st.page;
  YYPsWrite(psPageRecord(st.page));
}

void psEndHardcopy() {
  YYPsFlushPath(kStrokePath);
  YYPsWrite("%%EOF");
  if (!psIsEps()) {
    YYPsWrite("initgraphics");
    if (hardcopyOption(15) != 0) {
      constexpr std::array<std::byte, 2> kEndOfJob = {std::byte{' '}, std::byte{4}};
      // Written as raw bytes, since a text record would add a line end after the end-of-job
      // character.
      YYPlotBytes(kPlotFileSlot, kEndOfJob, static_cast<int>(kEndOfJob.size()));
    }
  }
  YYPlotFileClose(kPlotFileSlot);
}

}  // namespace

PsDriverState& psDriverState() {
  static PsDriverState state;
  return state;
}

bool psIsEps() { return hardcopyOption(22) != 0; }

// Writes the wanted colour if it differs from the last one written, then strokes (1) or fills (2)
// the open path. Setting the colour this late works because PostScript uses the colour in force at
// painting, and it leaves the path untouched.
void YYPsFlushPath(int kind) {
  PsDriverState& st = psDriverState();
  // With nothing to paint, even a changed colour waits, so several colour requests in a row cost
  // at most one record.
  if (st.segments == 0 && (kind == 1 || kind == 2)) return;
  if (st.wanted != st.written) {
    st.written = st.wanted;
    YYPsWriteTriple(st.written[0], st.written[1], st.written[2], "g");
  }
  if (kind == 3) return;
  YYPsWrite(kind == 1 ? "s" : "cf");
  st.segments = 0;
}

void YYPostScriptDriver(int opcode) {
  DeviceParams& params = deviceParams();
  switch (opcode) {
    case kOpStart:
      // A probe only asks for the device number and selects nothing.
      if (params.count == kProbeCount) {
        params.count = kPostScriptDevice;
      } else {
        psSelect();
      }
      return;
    case kOpBegin: psBegin(); return;
    case kOpLine: psLine(params.x[0], params.y[0], params.x[1], params.y[1]); return;
    // A pixel is a line of no length, so it can join and extend the open path like other lines.
    case kOpPixel: psLine(params.x[0], params.y[0], params.x[0], params.y[0]); return;
    case kOpPolyline: psPolyline(); return;
    case kOpColour:
    case kOpReloadColours: psColourRequest(); return;
    case kOpLineType: psLineType(); return;
    case kOpPenWidth: psLineWidth(); return;
    case kLineJoinOpcode: psLineJoin(); return;
    case kLineCapOpcode: psLineCap(); return;
    case kOpClip: psClip(); return;
    // Only noted; psText writes the font line before the next text, so repeated font requests cost
    // one line.
    case kOpFont: psDriverState().fontChanged = true; return;
    case kOpText: psText(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour: psShape(opcode); return;
    case kOpArc: YYPsArc(kOpArc); return;
    case kOpPictureFile: psPictureFile(); return;
    case kOpEndPage: psEndPage(); return;
    case kOpEndHardcopy: psEndHardcopy(); return;
    default: return;
  }
}

}  // namespace orva
