/*
 * Turns the toolkit's drawing requests into PostScript records. Lines and polylines extend one
 * open path, which is stroked only when a limit, a state change or a fill calls for it; the pen
 * position and the segment count in the shared state decide whether the next line joins it. Filled
 * figures write their own path and flush it at once. Ellipses and arcs work between gsave and
 * grestore, so the open path and the remembered colour survive them.
 */
#include "base/fixed_format.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/postscript_driver.h"
#include "toolkit/hardcopy/postscript_records.h"
#include "toolkit/hardcopy/postscript_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace orva {

namespace {

// The kinds YYPsFlushPath takes: 1 and 2 end the open path and do nothing when it has no segments,
// 3 writes a changed colour and leaves the path open.
constexpr int kStroke = 1;
constexpr int kFill = 2;
constexpr int kColourOnly = 3;
constexpr float kTextFootShift = 0.27f;      // character heights from the cell's middle to the foot
constexpr std::size_t kTextRoom = 249;       // escaped characters in "(" ... ") lsh" of 255
constexpr float kRadiansPerDegree = 0.0174533f;
// Ellipses reaching further (points) are left to the toolkit's lines: PostScript readers refuse
// arcs of such sizes.
constexpr float kLargestArcReach = 1.0e5f;
// Factors from the text cell to the font's size, by text quality 0 to 2: a cell 10 points wide
// gives a font width of 16.5 at quality 0.
constexpr std::array<float, 3> kWidthFactors = {1.65f, 1.33f, 1.72f};
constexpr std::array<float, 3> kHeightFactors = {1.0f, 0.82f, 0.82f};
// Indexed by justification 0 to 2; the procedures are defined in the driver's prologue.
constexpr std::array<const char*, 3> kShowOperators = {"lsh", "csh", "rsh"};


// Called before a line's start is placed: the flush sets the count to 0, which makes
// moveUnlessJoined begin the new path with a move.
void applySegmentLimit() {
  if (psDriverState().segments >= hardcopyOption(16)) YYPsFlushPath(kStroke);
}

// The start of a segment, unless it continues the open path from the pen's position.
void moveUnlessJoined(float x, float y) {
  const HardcopyState& h = hardcopyState();
  // The comparison is exact, so only a line starting at the very end of the last one joins. The
  // segment count is needed as well: after a stroke PostScript has no current point, though the
  // pen position still stands.
  if (x == h.PenX && y == h.PenY && psDriverState().segments != 0) return;
  YYPsWritePoint(x, y, "m");
}

void lineTo(float x, float y) {
  YYPsWritePoint(x, y, "l");
  ++psDriverState().segments;
}

// A PostScript string of the text: "(", ")" and "\" escaped, control characters as octal escapes
// (a line end would split the record); the text is cut where its escaped form would pass room.
std::string escapedString(std::string_view text, std::size_t room) {
  std::string out;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    std::string piece(1, c);
    if (c == '(' || c == ')' || c == '\\') {
      piece = std::string("\\") + c;
    } else if (code < 32 || code == 127) {
      // Three octal digits each time, so that a digit following in the text is not read as part of
      // the escape: a tab (9) becomes \011, and 127 becomes \177.
      piece = "\\" + std::to_string(code / 64) + std::to_string(code / 8 % 8) + std::to_string(code % 8);
    }
    // Checked for the whole piece, so an escape is never cut in half.
    if (out.size() + piece.size() > room) break;
    out += piece;
  }
  return out;
}

// The font family's name in the prologue, "" for none: 1..3 and the device font codes 101..103
// are Courier, Helvetica and Times with their style digit, 4 the symbol font.
std::string fontName() {
  const GraphicsState& s = graphicsState();
  int family = s.effectiveFamily;
  if (family >= 101 && family <= 103) family -= 100;
  if (family == 4) return "/Symbol";
  static constexpr std::array<const char*, 3> kFamilies = {"/Courier-", "/Helvetica-", "/Times-"};
  if (family < 1 || family > 3) return "";
  // The digit runs from 1 to 4 and matches the names psWriteFonts defines: family 102 with style 5
  // gives /Helvetica-2.
  return std::string(kFamilies[static_cast<std::size_t>(family - 1)]) + std::to_string(1 + s.textStyle % 4);
}

void writeFontLine() {
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  const std::string name = fontName();
  // Without a name the font set before stays in force.
  if (name.empty()) return;
  // On a page turned by a quarter the text's width runs along the page's other axis, so the scales
  // change places.
  const bool turned = s.orientation == 90 || s.orientation == 270;
  const float scaleX = turned ? h.ScaleY : h.ScaleX;
  const float scaleY = turned ? h.ScaleX : h.ScaleY;
  const auto quality = static_cast<std::size_t>(std::clamp(s.textQuality, 0, 2));
  const float width = std::clamp(s.textCellWidth * scaleX, 1.0f, 999.0f) * kWidthFactors[quality];
  const float height = std::clamp(s.textCellHeight * scaleY, 1.0f, 999.0f) * kHeightFactors[quality];
  YYPsWrite(name + " ff [" + psCompressed(psNumberField(width, 5, 1)) + " 0 0 " + psNumberField(height, 5, 1) +
            " 0 0] ms");
}

// The colour of a fill: the mean of the previous and current colours for style 3.
std::array<float, 3> psFillColour(int style) {
  const GraphicsState& s = graphicsState();
  const std::array<float, 3> current = YYPsColour(currentColourValue());
  if (style != kTwoColourFill) return current;
  // The previous colour is kept separately for each colour model, so the model picks the field to
  // read.
  const std::array<float, 3> previous = YYPsColour(s.colourModel == kRgbModel ? s.prevRgb : s.prevIndex);
  std::array<float, 3> mean{};
  for (std::size_t k = 0; k < 3; ++k) mean[k] = (previous[k] + current[k]) / 2.0f;
  return mean;
}

// The colour inside a gsave ... grestore, where it is not remembered as written.
void writeColourInsideSave() {
  // The colour written here is undone by the grestore. Recording it as written would make a later
  // flush leave out a colour that PostScript no longer has set.
  const PsDriverState& st = psDriverState();
  if (st.wanted != st.written) YYPsWriteTriple(st.wanted[0], st.wanted[1], st.wanted[2], "g");
}

std::string scaledFields(float x, float y, float radius) {
  return psNumberField(x) + " " + psNumberField(y) + " " + psNumberField(radius);
}

void psEllipse(int style) {
  const DeviceParams& p = deviceParams();
  const HardcopyState& h = hardcopyState();
  // Below the two-colour style an outline is drawn only when the outline flag is set.
  if (style < kTwoColourFill && graphicsState().outlineFill == 0) return;
  const float radius = p.x[1] * h.ScaleX;
  // The ellipse is a circle of the horizontal radius with the y axis scaled. Radii of 100 and 50
  // give 0.5, and a centre at y = 200 is written as 400, which the scaling brings back to 200.
  const float vertical = p.y[1] * h.ScaleY / radius;
  // Written as negations so that NaN is refused too; a zero radius has already made the ratio
  // infinite or NaN.
  if (!(radius > 0.0f) || !(vertical > 0.0f) || !std::isfinite(vertical)) return;
  YYPsWrite("gsave 1.0 " + psNumberField(vertical, 8, 4) + " scale newpath");
  YYPsWrite(scaledFields(p.x[0] * h.ScaleX, p.y[0] * h.ScaleY / vertical, radius) + " 90. 450. arc");
  writeColourInsideSave();
  YYPsWrite(style < kTwoColourFill ? "s" : "cf");
  YYPsWrite("grestore");
}

bool ellipseTooLarge() {
  const DeviceParams& p = deviceParams();
  const HardcopyState& h = hardcopyState();
  const float reach = std::max(std::fabs(p.x[0] * h.ScaleX) + std::fabs(p.x[1] * h.ScaleX),
                               std::fabs(p.y[0] * h.ScaleY) + std::fabs(p.y[1] * h.ScaleY));
  // The negated test also counts NaN as too large. A centre at 60000 with a radius of 50000
  // reaches 110000 and is left to the toolkit.
  return !(reach <= kLargestArcReach);
}

// The toolkit draws the outline as lines (code -1) and fills with lines one device unit apart.
void leaveEllipseToToolkit(int style) {
  GraphicsState& s = graphicsState();
  deviceParams().code = kClosingBracket;
  if (style >= kTwoColourFill) {
    s.softFillHardcopy = style == kTwoColourFill ? kTwoColourSoftFill : 1;
    s.hardcopyInfo.softFillStep = 1.0f;
  }
}

void psRectangle() {
  const DeviceParams& p = deviceParams();
  float x0 = p.x[0], y0 = p.y[0], x1 = p.x[1], y1 = p.y[1];
  // An EPS file gets no clip path from psClip, so the rectangle is cut to the clip area here.
  if (psIsEps()) {
    const GraphicsState& s = graphicsState();
    x0 = std::max(x0, s.clipX0);
    y0 = std::max(y0, s.clipY0);
    x1 = std::min(x1, s.clipX1);
    y1 = std::min(y1, s.clipY1);
  }
  YYPsWritePoint(x0, y0, "m");
  YYPsWritePoint(x1, y0, "l");
  YYPsWritePoint(x1, y1, "l");
  YYPsWritePoint(x0, y1, "l");
  // The three lines and the side that closepath adds. The count must not be 0, or the flush would
  // write nothing.
  psDriverState().segments = 4;
  YYPsFlushPath(kFill);
}

void psPolygon() {
  const std::size_t n = polygonVertexCount();
  if (n == 0) return;
  const VertexBuffers& v = vertexBuffers();
  YYPsWritePoint(v.VertexX[0], v.VertexY[0], "m");
  for (std::size_t k = 1; k < n; ++k) YYPsWritePoint(v.VertexX[k], v.VertexY[k], "l");
  // Set to the vertex count rather than the lines written, so it is above 0 even for a single
  // vertex and the flush takes place.
  psDriverState().segments = static_cast<int>(n);
  YYPsFlushPath(kFill);
}

}  // namespace

void psLine(float x1, float y1, float x2, float y2) {
  HardcopyState& h = hardcopyState();
  h.PageDirty = true;
  // The limit comes before the join test: a path stroked here has to be followed by a fresh move.
  applySegmentLimit();
  moveUnlessJoined(x1, y1);
  lineTo(x2, y2);
  h.PenX = x2;
  h.PenY = y2;
}

void psPolyline() {
  const std::size_t n = polygonVertexCount();
  if (n == 0) return;
  HardcopyState& h = hardcopyState();
  const VertexBuffers& v = vertexBuffers();
  h.PageDirty = true;
  applySegmentLimit();
  moveUnlessJoined(v.VertexX[0], v.VertexY[0]);
  const int limit = hardcopyOption(16);
  for (std::size_t k = 1; k < n; ++k) {
    // A long polyline is split at the limit, and each new path starts again at the vertex just
    // reached so that no gap appears. With a limit of 255 and no open path, 600 segments become
    // 255, 255 and 90, the last 90 staying open for the next line.
    if (psDriverState().segments >= limit) {
      YYPsFlushPath(kStroke);
      YYPsWritePoint(v.VertexX[k - 1], v.VertexY[k - 1], "m");
    }
    lineTo(v.VertexX[k], v.VertexY[k]);
  }
  h.PenX = v.VertexX[n - 1];
  h.PenY = v.VertexY[n - 1];
}

void psText() {
  HardcopyState& h = hardcopyState();
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  PsDriverState& st = psDriverState();
  h.PageDirty = true;
  // Showing text needs only the colour; an open path is not stroked here, and its segments stay
  // counted.
  YYPsFlushPath(kColourOnly);
  if (st.fontChanged) {
    writeFontLine();
    st.fontChanged = false;
  }
  const int justification = hardcopyTextJustification();
  // Shifted against the text's up vector, so the foot is found for turned text as well.
  float x = p.x[0] - kTextFootShift * s.textUp[0];
  float y = p.y[0] - kTextFootShift * s.textUp[1];
  // Moves the start 0, half or all of the way to the text's second point. Between x = 100 and 180
  // centred text is placed at 140, and csh then steps back by half the width the font really has.
  const float share = static_cast<float>(justification) / 2.0f;
  x += share * (p.x[2] - p.x[0]);
  y += share * (p.y[2] - p.y[0]);
  YYPsWritePoint(x, y, "m");
  const int angle = truncToInt(s.totalAngle);
  if (angle != 0) YYPsWriteValue(static_cast<float>(angle), "ro");
  const std::string_view text = p.text.view().substr(0, static_cast<std::size_t>(std::clamp(p.ix[0], 0, 260)));
  YYPsWriteRaw("(" + escapedString(text, kTextRoom) + ") " + kShowOperators[static_cast<std::size_t>(justification)]);
  // The second turn completes 360 degrees and so restores the axes: 30 is followed by 330, and -30
  // by 390.
  if (angle != 0) YYPsWriteValue(static_cast<float>(360 - angle), "ro");
  // Showing the text moves PostScript's current point, so the next line must not join and writes
  // its own move.
  h.PenX = h.PenY = kNoPenPosition;
}

void psShape(int opcode) {
  const GraphicsState& s = graphicsState();
  PsDriverState& st = psDriverState();
  const int style = s.hatchStyle;
  // The closing call after a figure the toolkit filled with lines: these are stroked in the fill's
  // colour, then the wanted colour goes back to the one last requested.
  if (deviceParams().code == kClosingBracket) {
    if (style > 0) YYPsFlushPath(kStroke);
    st.wanted = YYPsColour(st.colourValue);
    return;
  }
  hardcopyState().PageDirty = true;
  if (style >= kTwoColourFill || (style >= 1 && hardcopyOption(7) != 0)) {
    // Lines drawn earlier are stroked before the wanted colour changes, or they would take the
    // fill's colour.
    YYPsFlushPath(kStroke);
    st.wanted = psFillColour(style);
  }
  if (opcode == kOpEllipseTwoColour) {
    if (ellipseTooLarge()) {
      leaveEllipseToToolkit(style);
    } else {
      psEllipse(style);
    }
    return;
  }
  // Below the two-colour style no filled figure is written here; at most the wanted colour was
  // changed above.
  if (style < kTwoColourFill) return;
  switch (opcode) {
    case kOpRectangleTwoColour: psRectangle(); return;
    case kOpPieTwoColour: YYPsArc(kOpPieTwoColour); return;
    // Parallelograms, triangles and polygons all take their corners from the vertex buffers.
    default: psPolygon(); return;
  }
}

void YYPsArc(int opcode) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  HardcopyState& h = hardcopyState();
  h.PageDirty = true;
  const auto width = static_cast<float>(hardcopyOption(1));
  const auto height = static_cast<float>(hardcopyOption(2));
  const float area = s.areaWidth > 0.0f ? s.areaHeight / s.areaWidth : 1.0f;
  // The ratio of the vertical to the horizontal scale, for use as in psEllipse. An upright page of
  // 756 x 540 with an aspect of 1.4 and a square area gives 540 * 1.4 / 756 = 1, a true circle.
  float vertical = s.orientation % 180 == 0 ? height * h.PageAspect / width * area : width / (height * h.PageAspect) * area;
  // Falls back to a circle when the options give no usable ratio, for example with a width of 0.
  if (!(vertical > 0.0f) || !std::isfinite(vertical)) vertical = 1.0f;
  const bool pie = opcode == kOpPieTwoColour;
  YYPsWrite("gsave 1.0 " + psNumberField(vertical, 8, 4) + " scale newpath");
  // With a current point set, arc first draws a line from it to the arc's start. Beginning at the
  // centre therefore gives a sector, which cf fills or cs outlines; without the move the bare
  // curve is stroked.
  if (pie || s.hatchStyle != 0 || s.hatchDensity <= 2) {
    YYPsWrite(psNumberField(p.x[0] * h.ScaleX) + " " + psNumberField(p.y[0] / vertical * h.ScaleY) + " m");
  }
  // The angles arrive in radians and arc takes degrees: 1.5708 is written as 90.0.
  YYPsWrite(scaledFields(p.x[0] * h.ScaleX, p.y[0] * h.ScaleY / vertical, p.x[1] * h.ScaleX) + " " +
            psNumberField(p.x[2] / kRadiansPerDegree, 8, 1) + " " + psNumberField(p.y[2] / kRadiansPerDegree, 8, 1) +
            " arc");
  writeColourInsideSave();
  if (pie) {
    YYPsWrite("cf");
  } else if (s.hatchStyle != 0 || s.hatchDensity <= 2) {
    YYPsWrite("cs");
  } else {
    YYPsWrite("s");
  }
  YYPsWrite("grestore");
}

}  // namespace orva
