/*
 * Turns toolkit drawing requests into the elements of a binary metafile. YYCgmDriver dispatches
 * each opcode: the begin request sizes the VDC space, opens the output and writes the metafile
 * head, and drawing requests then add elements to the current picture. Handlers call
 * cgmOpenPicture before they write, which does nothing while a picture is open, so the first
 * request after a page end starts the next picture. The last written attributes live in the shared
 * cgmState, and opening a picture resets them. Coordinates go through ScaleX and ScaleY, so the
 * begin request has to come before any drawing.
 */
#include "toolkit/hardcopy/cgm_driver.h"

#include "base/fixed_text.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/cgm_elements.h"
#include "toolkit/hardcopy/cgm_state.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace orva {

namespace {

constexpr int kCgmDotsPerInch = 600;
constexpr int kCgmPointsPerInch = 72;
constexpr int kCgmLargestVdc = 32767;
// A point takes 4 bytes, so 8191 points make 32764 bytes and fit one partition of 32766; one more
// point would need 32768.
constexpr std::size_t kCgmMostPolylinePoints = 8191;
constexpr int kCgmFontListOption = 28;
constexpr std::array<int, 3> kCgmWhitePaper = {255, 255, 255};
constexpr int kCgmUprightTextOnly = 1;     // device text within a degree of upright, the rest stroked
constexpr float kCgmAnyTextSize = -1.0f;  // no size at which device text turns to strokes

using FontList = std::array<const char*, 16>;
// Option 28 picks the row. CGM font indices count from 1 in the list written to the file, so
// changing the order of a row changes the font an index selects.
constexpr std::array<FontList, 3> kCgmFontLists = {{
    {"COURIER", "COURIER_BOLD", "COURIER_ITALIC", "COURIER_BOLD_ITALIC", "HELVETICA", "HELVETICA_BOLD",
     "HELVETICA_OBLIQUE", "HELVETICA_BOLD_OBLIQUE", "TIMES_ROMAN", "TIMES_BOLD", "TIMES_ITALIC", "TIMES_BOLD_ITALIC",
     "SYMBOL", "SYMBOL", "SYMBOL", "SYMBOL"},
    {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique", "Helvetica", "Helvetica-Bold",
     "Helvetica-Oblique", "Helvetica-BoldOblique", "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic",
     "Symbol", "Symbol", "Symbol", "Symbol"},
    {"Courier New", "Courier New Bold", "Courier New Italic", "Courier New Bold Italic", "Arial", "Arial Bold",
     "Arial Italic", "Arial Bold Italic", "Times New Roman", "Times New Roman Bold", "Times New Roman Italic",
     "Times New Roman Bold Italic", "Symbol", "Symbol Italic", "Symbol Bold", "Symbol Bold Italic"},
}};

// The vector drivers' report, with the CGM's own capabilities; it draws the text's opaque
// background itself. Turned texts are stroked by the toolkit: LibreOffice (7.4) refuses a whole CGM
// at its first text under a turned CHARACTER ORIENTATION (its import sets shape properties its
// drawings do not have).
void cgmSelect() {
  // Pairs of option number and value. cgmBegin reads options 1 and 2 as the page size in points:
  // 756 by 540 is 10.5 by 7.5 inches, or 6300 by 4500 VDC units.
  constexpr std::pair<int, int> kOptions[] = {{1, 756}, {2, 540}, {3, 0}, {4, 0}, {5, 0}, {kCgmFontListOption, 2}};
  selectVectorDriver(kCgmDevice, kOptions, "qelvplot.cgm", false);
  DeviceInformation& report = graphicsState().hardcopyInfo;
  report.capabilities = "00000110111111100010011011100";
  report.textBox = 1;
  report.textRotation = kCgmUprightTextOnly;
  report.textSizeThreshold = kCgmAnyTextSize;
}

void cgmStringElement(int elementClass, int id, std::string_view text) {
  CgmParameters p;
  p.string(text);
  YYCgmFileElement(elementClass, id, p);
}

void cgmFontList() {
  // The clamp keeps an option outside 0 to 2 from indexing past the three lists.
  const auto& names = kCgmFontLists[static_cast<std::size_t>(std::clamp(hardcopyOption(kCgmFontListOption), 0, 2))];
  CgmParameters p;
  for (const char* name : names) p.string(name);
  // A list of odd length carries its pad byte in its length.
  if (p.length() % 2 != 0) p.byte(0);
  // The length is even by now, so the element writer adds no second pad byte.
  YYCgmFileElement(1, 13, p, true);
}

void cgmMetafileHead() {
  const std::string title(hardcopyState().Title.trimmed());
  // The user's title needs both a nonzero ix[0] and some text left after trimming; otherwise the
  // fixed name is written.
  cgmStringElement(0, 1, deviceParams().ix[0] == 0 || title.empty() ? std::string("JQZ CGM File") : title);
  YYCgmFileWord(1, 1, 1);                    // METAFILE VERSION
  cgmStringElement(1, 2, "JQZ CGM driver v4");  // METAFILE DESCRIPTION
  YYCgmFileWord(1, 3, 0);                    // VDC TYPE integer
  YYCgmFileWord(1, 4, 16);                   // INTEGER PRECISION
  CgmParameters real;
  real.word(1);
  // This layout is what zeroReal relies on when it writes a real as two 16-bit words.
  real.wordPair(16, 16);
  YYCgmFileElement(1, 5, real);  // REAL PRECISION: fixed point 16 + 16
  YYCgmFileWord(1, 6, 16);       // INDEX PRECISION
  cgmFontList();
  YYCgmFileWord(1, 7, 8);  // COLOUR PRECISION
  CgmParameters extent;
  extent.colour(0, 0, 0);
  extent.colour(255, 255, 255);
  YYCgmFileElement(1, 10, extent);  // COLOUR VALUE EXTENT
}

// Each CGM picture starts again from the default attributes, so values remembered from the picture
// before no longer hold. Marking them unwritten makes the next request write its value even if it
// has not changed.
void cgmResetLastValues() {
  CgmDriverState& st = cgmState();
  st.lineColour = st.textColour = st.fillColour = st.edgeColour = st.auxiliaryColour = kCgmUnwritten;
  st.fontIndex = st.characterHeight = st.alignment = st.edgeType = st.edgeWidth = kCgmUnwritten;
  // Join and cap start at 0 instead of unwritten: while options 10 and 11 stay 0, no join or cap
  // element is written and the reader's default applies.
  st.lineJoin = st.lineCap = 0;
}

// Maps surfaceMaxX to vdcWidth and surfaceMaxY to vdcHeight; the lower limit of 1 prevents a
// division by zero. A VDC width of 6300 over a surfaceMaxX of 3150 gives a ScaleX of 2.
void cgmSetScales() {
  const GraphicsState& s = graphicsState();
  const CgmDriverState& st = cgmState();
  HardcopyState& h = hardcopyState();
  h.ScaleX = static_cast<float>(st.vdcWidth) / std::max(s.surfaceMaxX, 1.0f);
  h.ScaleY = static_cast<float>(st.vdcHeight) / std::max(s.surfaceMaxY, 1.0f);
}

// With a code of 0 or less no file is opened and only the scales are computed again, from the VDC
// size already stored.
void cgmBegin() {
  CgmDriverState& st = cgmState();
  if (deviceParams().code > 0) {
    int width = hardcopyOption(1) * kCgmDotsPerInch / kCgmPointsPerInch;
    int height = hardcopyOption(2) * kCgmDotsPerInch / kCgmPointsPerInch;
    const int larger = std::max(width, height);
    // VDC are signed 16-bit words, so a larger page shrinks with its proportions kept: 5000 by
    // 2500 points gives 41666 by 20833, which becomes 32767 by 16383.
    if (larger > kCgmLargestVdc) {
      width = width * kCgmLargestVdc / larger;
      height = height * kCgmLargestVdc / larger;
    }
    st.vdcWidth = width;
    st.vdcHeight = height;
    // Clears a flag left from an earlier file; if it stayed set, cgmOpenPicture would write no
    // picture head into the new one.
    st.pictureOpen = false;
    if (openVectorOutput()) {
      cgmMetafileHead();
      cgmOpenPicture();
    }
  }
  cgmSetScales();
}

void cgmEnd() {
  CgmDriverState& st = cgmState();
  // Every picture ends, also one with nothing drawn.
  if (st.pictureOpen) YYCgmFileHeader(0, 5);
  st.pictureOpen = false;
  // END METAFILE has to follow the last END PICTURE and precede the closing of the file.
  YYCgmFileHeader(0, 2);
  YYPlotFileClose(kPlotFileSlot);
}

// Only closes the picture. The next one opens when something is requested, so a page end just
// before the end of the plot leaves no empty picture behind.
void cgmEndPage() {
  hardcopyState().PageDirty = false;
  CgmDriverState& st = cgmState();
  if (st.pictureOpen) YYCgmFileHeader(0, 5);
  st.pictureOpen = false;
}

// Stores the colour without writing it; cgmLine, cgmPolyline or an outlined ellipse writes it when
// needed.
void cgmColour() { cgmState().colour = YYCgmColourMode(colourComponents(currentColourValue())); }

void cgmLine(float x1, float y1, float x2, float y2) {
  hardcopyState().PageDirty = true;
  // Must come before the colour test: opening a picture resets lineColour, and a colour compared
  // earlier could be left out of the new picture.
  cgmOpenPicture();
  CgmDriverState& st = cgmState();
  cgmLazyColour(5, 4, st.colour, st.lineColour);
  CgmParameters p;
  p.point(x1, y1);
  p.point(x2, y2);
  YYCgmFileElement(4, 1, p);
}

// POLYLINE elements of at most 8191 points, each starting at the last point of the one before.
void cgmPolyline() {
  const VertexBuffers& v = vertexBuffers();
  const std::size_t n = polygonVertexCount();
  if (n < 2) return;
  hardcopyState().PageDirty = true;
  cgmOpenPicture();
  CgmDriverState& st = cgmState();
  cgmLazyColour(5, 4, st.colour, st.lineColour);
  // The step is one less than the chunk size, so neighbouring chunks share a point. With 10000
  // vertices the first element takes indices 0 to 8190 and the second 8190 to 9999. The test on
  // first + 1 prevents a last element of a single point.
  for (std::size_t first = 0; first + 1 < n; first += kCgmMostPolylinePoints - 1) {
    const std::size_t last = std::min(n, first + kCgmMostPolylinePoints);
    CgmParameters p;
    for (std::size_t k = first; k < last; ++k) p.point(v.VertexX[k], v.VertexY[k]);
    YYCgmFileElement(4, 1, p, true);
  }
}

void cgmLineType() {
  cgmOpenPicture();
  const auto type = static_cast<std::size_t>(std::clamp(graphicsState().lineType, 0, 7));
  YYCgmFileWord(5, 2, kCgmLineTypes[type]);
}

void cgmLineJoin() {
  CgmDriverState& st = cgmState();
  if (hardcopyOption(10) == st.lineJoin) return;
  // Opening a picture sets lineJoin back to 0, so it has to happen before the new value is stored.
  cgmOpenPicture();
  st.lineJoin = hardcopyOption(10);
  YYCgmFileWord(5, 38, st.lineJoin + 2);
}

void cgmLineCap() {
  CgmDriverState& st = cgmState();
  if (hardcopyOption(11) == st.lineCap) return;
  cgmOpenPicture();
  st.lineCap = hardcopyOption(11);
  CgmParameters p;
  // Option 1 is written as 3; the second word is the dash cap indicator, kept at 1.
  p.wordPair(st.lineCap + 2, 1);
  YYCgmFileElement(5, 37, p);
}

void cgmClip() {
  const GraphicsState& s = graphicsState();
  cgmOpenPicture();
  // CLIP INDICATOR on, followed by the CLIP RECTANGLE from two opposite corners.
  YYCgmFileWord(3, 6, 1);
  CgmParameters p;
  p.point(s.clipX0, s.clipY0);
  p.point(s.clipX1, s.clipY1);
  YYCgmFileElement(3, 5, p);
}

}  // namespace

// One state for the whole driver, created at the first call and shared by every function that
// writes attributes.
CgmDriverState& cgmState() {
  static CgmDriverState state;
  return state;
}

// Red is the lowest byte: 255, 128, 0 gives 33023. Components must lie in 0 to 255, or two
// different colours could pack to the same number and the second would not be written.
int cgmPacked(const std::array<int, 3>& rgb) { return rgb[0] + 256 * rgb[1] + 65536 * rgb[2]; }

// The reference last is the remembered value of one attribute, so each colour element needs its
// own field. Call it only with the picture open.
void cgmLazyColour(int elementClass, int id, const std::array<int, 3>& rgb, int& last) {
  const int packed = cgmPacked(rgb);
  if (packed == last) return;
  last = packed;
  YYCgmFileColour(elementClass, id, rgb[0], rgb[1], rgb[2]);
}

// The order is fixed by the format: BEGIN PICTURE, the descriptor elements, BEGIN PICTURE BODY,
// and only then attributes and primitives.
void cgmOpenPicture() {
  CgmDriverState& st = cgmState();
  if (st.pictureOpen) return;
  st.pictureOpen = true;
  cgmStringElement(0, 3, "JQZ CGM Data");  // BEGIN PICTURE
  YYCgmFileWord(2, 3, 0);               // LINE WIDTH SPECIFICATION MODE absolute
  YYCgmFileWord(2, 5, 0);               // EDGE WIDTH SPECIFICATION MODE absolute
  YYCgmFileWord(2, 2, 1);               // COLOUR SELECTION MODE direct
  // BACKGROUND COLOUR: white paper, as on the screen (a reader's default may be black, as
  // LibreOffice's is, which hides black lines and texts).
  const std::array<int, 3> paper = YYCgmColourMode(kCgmWhitePaper);
  YYCgmFileColour(2, 7, paper[0], paper[1], paper[2]);
  YYCgmFileWord(3, 1, 16);              // VDC INTEGER PRECISION
  CgmParameters extent;
  extent.wordPair(0, 0);
  // Written as plain words, not through point, so the extent does not depend on the scales, which
  // cgmBegin sets after opening the picture.
  extent.wordPair(st.vdcWidth, st.vdcHeight);
  YYCgmFileElement(2, 6, extent);  // VDC EXTENT
  YYCgmFileHeader(0, 4);           // BEGIN PICTURE BODY
  CgmParameters alignment;
  alignment.wordPair(1, 5);
  alignment.zeroReal();
  alignment.zeroReal();
  YYCgmFileElement(5, 18, alignment);  // TEXT ALIGNMENT left, bottom
  cgmResetLastValues();
}

// Option 9 counts tenths of a point, and vdcWidth / page is the number of units in a point. A
// value of 10 on a 756 point page 6300 units wide gives 63000 / 7560 = 8. A page shrunk to the VDC
// limit gets thinner lines in proportion.
int cgmLineWidth() {
  const int page = std::max(hardcopyOption(1), 1);
  return hardcopyOption(9) * cgmState().vdcWidth / (page * 10);
}

// At 90 and 270 degrees the text's own x axis runs along the page's y axis, so the two scales
// change places.
float cgmTurnedScaleX() {
  const int o = graphicsState().orientation;
  return o == 90 || o == 270 ? hardcopyState().ScaleY : hardcopyState().ScaleX;
}

float cgmTurnedScaleY() {
  const int o = graphicsState().orientation;
  return o == 90 || o == 270 ? hardcopyState().ScaleX : hardcopyState().ScaleY;
}

void YYCgmDriver(int opcode) {
  DeviceParams& params = deviceParams();
  switch (opcode) {
    case kOpStart:
      // A probe is answered with the device number in count and selects nothing.
      if (params.count == kProbeCount) {
        params.count = kCgmDevice;
      } else {
        cgmSelect();
      }
      return;
    case kOpBegin: cgmBegin(); return;
    case kOpEndHardcopy: cgmEnd(); return;
    case kOpEndPage: cgmEndPage(); return;
    case kOpColour:
    case kOpReloadColours: cgmColour(); return;
    case kOpLine: cgmLine(params.x[0], params.y[0], params.x[1], params.y[1]); return;
    // A pixel is a line from the point to itself, so it takes the line colour and the current line
    // width.
    case kOpPixel: cgmLine(params.x[0], params.y[0], params.x[0], params.y[0]); return;
    case kOpPolyline: cgmPolyline(); return;
    case kOpLineType: cgmLineType(); return;
    case kOpPenWidth:
      cgmOpenPicture();
      YYCgmFileWord(5, 3, cgmLineWidth());
      return;
    case kLineJoinOpcode: cgmLineJoin(); return;
    case kLineCapOpcode: cgmLineCap(); return;
    case kOpClip: cgmClip(); return;
    case kOpFont: cgmFont(); return;
    case kOpTextAngle: cgmTextDirection(); return;
    case kOpText: cgmText(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour: cgmShape(opcode); return;
    case kOpShadedPolygon: cgmShadedPolygon(); return;
    case kOpPictureFile: cgmPictureFile(); return;
    default: return;
  }
}

}  // namespace orva
