/*
 * Turns the toolkit's drawing requests into SVG elements, written record by record to the plot
 * file. The begin request opens the file, resets the driver state and writes the root element; the
 * end request closes the groups still open, the root and the file. Lines carry no style of their
 * own: a stroke group opened by the colour, line type, width, join and cap requests supplies it.
 * Filled shapes get a group each, opened by one request and closed by a second with the closing
 * bracket code. A text group is closed before other elements are written.
 */
#include "toolkit/hardcopy/svg_driver.h"

#include "base/fixed_format.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/svg_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace orva {

namespace {

constexpr std::size_t kSvgRecordLength = 256;
constexpr float kLargeArc = 3.14159f;

// Indexed by the toolkit's line type, as kJoins is by option 10 and kCaps by option 11.
constexpr std::array<const char*, 8> kDashArrays = {"none",    "1 5",     "6 6", "1 3 4 4",
                                                    "1 2 1 2 4 2", "5 2 3 2", "3 3", "5 2 3 2 3 2"};
constexpr std::array<const char*, 3> kJoins = {"miter", "round", "bevel"};
constexpr std::array<const char*, 3> kCaps = {"butt", "round", "square"};

void svgSelect() {
  // Options 1 and 2 are the ones svgBegin writes as the drawing's width and height.
  constexpr std::pair<int, int> kOptions[] = {{1, 640}, {2, 480}, {3, 0}, {4, 0}, {5, 0}};
  selectVectorDriver(kSvgDevice, kOptions, "qelvplot.svg", false);
}

void svgBegin() {
  setVectorScales();
  // The scales are set on every begin, but only a positive code starts a new document.
  if (deviceParams().code <= 0) return;
  if (!openVectorOutput()) return;
  // Resetting after the open forgets groups and clip numbers of the previous document, whose ids
  // mean nothing in the new file.
  svgDriverState() = SvgDriverState{};
  svgRecord("<?xml version=\"1.0\"?>");
  svgRecord("<!DOCTYPE svg SYSTEM \"\">");
  // The namespace lets browsers show the drawing as a picture rather than as XML.
  svgRecord("<svg" + svgAttribute("width", std::to_string(hardcopyOption(1))) +
            svgAttribute("height", std::to_string(hardcopyOption(2))) +
            svgAttribute("xmlns", "http://www.w3.org/2000/svg") + ">");
}

// Out-of-range values take the nearest entry: with 8 entries, 12 gives 7 and -1 gives 0.
std::size_t svgTableIndex(int value, std::size_t size) {
  return static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(size) - 1));
}

// Compares the whole wanted style with that of the open group and writes only on a change, so
// repeated requests for the same style add nothing to the file.
void svgStrokeStyle() {
  const GraphicsState& s = graphicsState();
  SvgDriverState& st = svgDriverState();
  const std::array<int, 3> rgb = svgColourMode(colourComponents(currentColourValue()));
  // Rounds to the nearest whole width, but never below 1: option value 10 gives 2.08 and so 2,
  // while 2 gives 0.42 and is raised to 1.
  const int width = std::max(1, static_cast<int>(std::floor(hardcopyOption(9) * 150.0 / 720.0 + 0.5)));
  const int type = static_cast<int>(svgTableIndex(s.lineType, kDashArrays.size()));
  const int join = static_cast<int>(svgTableIndex(hardcopyOption(10), kJoins.size()));
  const int cap = static_cast<int>(svgTableIndex(hardcopyOption(11), kCaps.size()));
  const std::array<int, 7> wanted = {rgb[0], rgb[1], rgb[2], width, type, join, cap};
  if (wanted == st.stroke) return;
  st.strokeColour = YYHexTriplet(rgb[0], rgb[1], rgb[2]);
  // A first component of -1 means that no stroke group is open yet. Otherwise the old group must
  // end first, or the groups would nest with each change.
  if (st.stroke[0] != -1) svgRecord("</g>");
  const std::string style = "fill:none;stroke:#" + st.strokeColour + ";stroke-dasharray:" +
                            kDashArrays[static_cast<std::size_t>(type)] + ";stroke-width:" + std::to_string(width) +
                            ";stroke-linejoin:" + kJoins[static_cast<std::size_t>(join)] +
                            ";stroke-linecap:" + kCaps[static_cast<std::size_t>(cap)];
  svgRecord("<g" + svgAttribute("style", style) + ">");
  st.stroke = wanted;
}

// A pixel request arrives as a line whose ends coincide; point only adds a space before the
// closing slash, which makes no difference in XML.
void svgLine(float x1, float y1, float x2, float y2, bool point) {
  hardcopyState().PageDirty = true;
  const auto from = svgPoint(x1, y1);
  const auto to = svgPoint(x2, y2);
  svgRecord("<line" + svgAttribute("x1", from[0]) + svgAttribute("y1", from[1]) + svgAttribute("x2", to[0]) +
            svgAttribute("y2", to[1]) + (point ? " />" : "/>"));
}

// An element whose points attribute lists the points; records longer than 256 characters are
// split between points.
template <class PointAt>
void svgPointList(std::string_view element, std::size_t n, PointAt pointAt) {
  std::string record = "<" + std::string(element) + " points=\"";
  for (std::size_t k = 0; k < n; ++k) {
    const auto [x, y] = pointAt(k);
    const auto point = svgPoint(x, y);
    const std::string text = point[0] + "," + point[1];
    const bool first = k == 0;
    // The extra 1 is the separating space. At a split no space is written, so the record break
    // itself has to separate the two points.
    if (!first && record.size() + 1 + text.size() > kSvgRecordLength) {
      svgRecord(record);
      record = text;
    } else {
      if (!first) record += ' ';
      record += text;
    }
  }
  // The closing quote, slash and bracket need 3 characters: after 254 characters they would make
  // 257, so they go into a record of their own.
  if (record.size() + 3 > kSvgRecordLength) {
    svgRecord(record);
    record.clear();
  }
  svgRecord(record + "\"/>");
}

void svgVertexList(std::string_view element) {
  const VertexBuffers& v = vertexBuffers();
  // The buffers are indexed without a check and must hold at least polygonVertexCount() entries.
  svgPointList(element, polygonVertexCount(), [&v](std::size_t k) { return std::pair{v.VertexX[k], v.VertexY[k]}; });
}

void svgPolyline() {
  // An empty polyline writes nothing and does not mark the page as drawn on.
  if (polygonVertexCount() == 0) return;
  hardcopyState().PageDirty = true;
  svgVertexList("polyline");
}

void svgEllipse() {
  const DeviceParams& p = deviceParams();
  const HardcopyState& h = hardcopyState();
  const auto centre = svgPoint(p.x[0], p.y[0]);
  // Only the centre goes through svgPoint; the radii are lengths, so they are scaled but not
  // flipped.
  svgRecord("<ellipse" + svgAttribute("cx", centre[0]) + svgAttribute("cy", centre[1]) +
            svgAttribute("rx", YYSvgNumber(p.x[1] * h.ScaleX)) + svgAttribute("ry", YYSvgNumber(p.y[1] * h.ScaleY)) +
            "/>");
}

// Called twice for a filled shape: the opening request starts a group and writes the shape, the
// closing one ends the group. The hatch style must be the same at both, since it decides whether
// there is a group to end.
void svgShape(int opcode) {
  const GraphicsState& s = graphicsState();
  SvgDriverState& st = svgDriverState();
  const int style = s.hatchStyle;
  if (deviceParams().code == kClosingBracket) {
    // The count stops a closing request without an open group from writing a stray end tag.
    if (style >= kTwoColourFill && st.fillGroups > 0) {
      svgRecord("</g>");
      --st.fillGroups;
    }
    return;
  }
  hardcopyState().PageDirty = true;
  // Below kTwoColourFill no group is opened. Only an outlined ellipse is written, and it takes its
  // style from the enclosing stroke group.
  if (style < kTwoColourFill) {
    if (opcode == kOpEllipseTwoColour && s.outlineFill != 0) svgEllipse();
    return;
  }
  const std::array<int, 3> rgb = fillColourComponents(style);
  std::string fill = "stroke:none;fill:#" + YYHexTriplet(rgb[0], rgb[1], rgb[2]);
  // The corners are written unclipped, so the group refers to the clip path that svgClip defined
  // last.
  if (st.clipActive) fill += ";clip-path:url(#clip" + std::to_string(st.clipNumber) + ")";
  svgRecord("<g" + svgAttribute("style", fill) + ">");
  ++st.fillGroups;
  const DeviceParams& p = deviceParams();
  switch (opcode) {
    case kOpEllipseTwoColour: svgEllipse(); return;
    case kOpRectangleTwoColour: {
      const std::array<std::pair<float, float>, 4> corners = {
          {{p.x[0], p.y[0]}, {p.x[1], p.y[0]}, {p.x[1], p.y[1]}, {p.x[0], p.y[1]}}};
      svgPointList("polygon", corners.size(), [&corners](std::size_t k) { return corners[k]; });
      return;
    }
    case kOpPieTwoColour: YYSvgArc(opcode); return;
    // Triangles, parallelograms and polygons all take their corners from the vertex buffers.
    default: svgVertexList("polygon"); return;
  }
}

void svgClip() {
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  SvgDriverState& st = svgDriverState();
  // The area is in fractions of the surface; one that covers 0 to 1 both ways needs no clip path,
  // and later fills then leave the reference out.
  st.clipActive = s.areaX0 > 0.0f || s.areaX1 < 1.0f || s.areaY0 > 0.0f || s.areaY1 < 1.0f;
  if (!st.clipActive) return;
  // Each path gets a new number because ids must be unique in a document and earlier fills still
  // refer to the older paths.
  ++st.clipNumber;
  // SVG's y runs downwards, so the rectangle starts at the clip's upper edge: with a height of
  // 100, clipY1 = 80 and a scale of 1, y is 20.
  const float height = s.surfaceMaxY;
  svgRecord("<defs><clipPath" + svgAttribute("id", "clip" + std::to_string(st.clipNumber)) + "><rect" +
            svgAttribute("width", YYSvgNumber((s.clipX1 - s.clipX0) * h.ScaleX)) +
            svgAttribute("height", YYSvgNumber((s.clipY1 - s.clipY0) * h.ScaleY)) +
            svgAttribute("x", YYSvgNumber(s.clipX0 * h.ScaleX)) +
            svgAttribute("y", YYSvgNumber((height - s.clipY1) * h.ScaleY)) + "/></clipPath></defs>");
}

// Whether the request writes an element or a group that a text group must not hold.
bool writesOutsideText(int opcode) {
  // An opcode that is given an element in YYSvgDriver belongs here too, or the element would land
  // inside an open text group. The end request is absent because svgEnd closes that group itself.
  switch (opcode) {
    case kOpColour:
    case kOpLineType:
    case kOpPenWidth:
    case kLineJoinOpcode:
    case kLineCapOpcode:
    case kOpLine:
    case kOpPixel:
    case kOpPolyline:
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour:
    case kOpArc:
    case kOpClip: return true;
    default: return false;
  }
}

// Closes what is open: the groups inside the stroke group, the stroke group and the drawing.
void svgEnd() {
  SvgDriverState& st = svgDriverState();
  svgCloseTextGroup();
  std::string record;
  // Every open group has to be ended before the root, or the file is not well-formed XML. The
  // counts kept by svgShape and svgStrokeStyle say how many end tags are due.
  for (; st.fillGroups > 0; --st.fillGroups) record += "</g>";
  if (st.stroke[0] != -1) record += "</g>";
  svgRecord(record + "</svg>");
  YYPlotFileClose(kPlotFileSlot);
}

}  // namespace

SvgDriverState& svgDriverState() {
  static SvgDriverState state;
  return state;
}

void svgRecord(std::string_view record) { YYPROU(kPlotFileSlot, record, static_cast<int>(record.size())); }

// Does nothing when no text group is open, so it can be called before any element.
void svgCloseTextGroup() {
  SvgDriverState& st = svgDriverState();
  if (!st.textGroup) return;
  st.textGroup = false;
  svgRecord("</g>");
}

// The leading space lets calls be chained directly after an element name. The value is not
// escaped, so it must hold no quotes, ampersands or angle brackets.
std::string svgAttribute(std::string_view name, std::string_view value) {
  std::string text = " ";
  text += name;
  text += "=\"";
  text += value;
  text += '"';
  return text;
}

// Scales to SVG units and flips y, since the toolkit's y grows upwards from the bottom of the
// surface.
std::array<std::string, 2> svgPoint(float x, float y) {
  const HardcopyState& h = hardcopyState();
  return {YYSvgNumber(x * h.ScaleX), YYSvgNumber((graphicsState().surfaceMaxY - y) * h.ScaleY)};
}

std::string YYSvgNumber(float value) {
  std::string field = formatFixed(value, 8, 2);
  field.erase(0, field.find_first_not_of(' '));
  if (field.size() >= 3 && field.compare(field.size() - 3, 3, ".00") == 0) {
    field.resize(field.size() - 3);
  } else if (field.size() >= 2 && field.back() == '0' && field.find('.') != std::string::npos) {
    field.pop_back();
  }
  return field;
}

// Draws from angle a1 to a2, in radians, as one path arc between two points on the ellipse. The
// large-arc flag is 1 from about half a turn: angles 0 to 4 give "1 0". The sweep flag stays 0
// because, with y flipped, growing angles run anticlockwise on the page.
void YYSvgArc(int opcode) {
  const DeviceParams& p = deviceParams();
  const HardcopyState& h = hardcopyState();
  const GraphicsState& s = graphicsState();
  hardcopyState().PageDirty = true;
  const float cx = p.x[0], cy = p.y[0], rx = p.x[1], ry = p.y[1], a1 = p.x[2], a2 = p.y[2];
  const auto start = svgPoint(cx + rx * std::cos(a1), cy + ry * std::sin(a1));
  const auto endPoint = svgPoint(cx + rx * std::cos(a2), cy + ry * std::sin(a2));
  std::string d = "M " + start[0] + "," + start[1] + " A " + YYSvgNumber(rx * h.ScaleX) + "," +
                  YYSvgNumber(ry * h.ScaleY) + " 0 " + (a2 - a1 >= kLargeArc ? "1 0" : "0 0") + " " + endPoint[0] + "," +
                  endPoint[1];
  // Lines to the centre and back to the start turn the arc into a closed wedge. It stays an open
  // curve only for an arc request with hatch style 0 and a density above 2.
  if (opcode == kOpPieTwoColour || s.hatchStyle != 0 || s.hatchDensity <= 2) {
    const auto centre = svgPoint(cx, cy);
    d += " L " + centre[0] + "," + centre[1] + " L " + start[0] + "," + start[1];
  }
  svgRecord("<path" + svgAttribute("d", d) + "/>");
}

void YYSvgDriver(int opcode) {
  DeviceParams& params = deviceParams();
  if (writesOutsideText(opcode)) svgCloseTextGroup();
  switch (opcode) {
    case kOpStart:
      // A probe is answered by putting this driver's device number into count, without selecting
      // the driver.
      if (params.count == kProbeCount) {
        params.count = kSvgDevice;
      } else {
        svgSelect();
      }
      return;
    case kOpBegin: svgBegin(); return;
    case kOpColour:
    case kOpLineType:
    case kOpPenWidth:
    case kLineJoinOpcode:
    case kLineCapOpcode: svgStrokeStyle(); return;
    case kOpLine: svgLine(params.x[0], params.y[0], params.x[1], params.y[1], false); return;
    case kOpPixel: svgLine(params.x[0], params.y[0], params.x[0], params.y[0], true); return;
    case kOpPolyline: svgPolyline(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPieTwoColour:
    case kOpPolygonTwoColour: svgShape(opcode); return;
    case kOpArc: YYSvgArc(opcode); return;
    case kOpClip: svgClip(); return;
    case kOpText: svgText(); return;
    case kOpEndHardcopy: svgEnd(); return;
    default: return;
  }
}

}  // namespace orva
