/*
 * Records drawing as a binary CGM metafile held in memory. The toolkit's drawing opcodes enter
 * through YYCgmRecord, become CGM elements built from the shared device parameters and graphics
 * state, and are appended by YYGCGM1 to the current picture slot. Colours and several other
 * attributes are written only when they differ from the slot's cache, which kOpBegin clears.
 * kOpBeginPicture must precede drawing, since it writes the header and fixes the coordinate
 * extent; a colour opcode only remembers the colour until a shape or text needs it.
 */
#include "toolkit/graphics/picture_recorder.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/cgm_encoding.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/graphics/shaded_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace orva {

namespace {

constexpr int kErrorMetafileFull = 1062;  // "CGM memory metafile full"
// At 4 bytes per point of two 16-bit coordinates, 8191 points take 32764 bytes, just within the
// 32767 that one CGM length field can state.
constexpr int kLongestPolygon = 8191;
// One less than the longest piece, so that consecutive polyline pieces share a vertex and the line
// has no gap.
constexpr int kPolylineStep = 8190;

// The attribute cache of a slot.
enum CacheEntry : int {
  // The values index PictureSlot::cache. An entry of -1 means nothing written yet, which no packed
  // colour can equal.
  kLineColour,
  kTextColour,
  kFillColour,
  kEdgeColour,
  kAuxiliaryColour,
  kFontIndex,
  kCharacterHeight,
  kHorizontalAlignment,
  kEdgeWidth,
  kEdgeType,
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  int packed() const { return red + 256 * green + 65536 * blue; }
};

// Kept once for the run, not per slot: the drawing colour last set, and the width to height ratio
// of the picture last begun.
struct RecorderState {
  Rgb current;
  float aspect = 1.0f;
};

RecorderState& recorder() {
  static RecorderState state;
  return state;
}

void write(const CgmElement& element) { YYGCGM1(element.encoded()); }

Rgb componentsOf(int index, int rgb) {
  Rgb colour;
  // YYColourComponents reads its argument by the same colour model, so the matching one of the two
  // values has to be passed. An index outside the palette leaves the colour black.
  YYColourComponents(graphicsState().colourModel == kRgbModel ? rgb : index, colour.red, colour.green, colour.blue);
  return colour;
}

Rgb previousColour() {
  const GraphicsState& s = graphicsState();
  return componentsOf(s.prevIndex, s.prevRgb);
}

// Writes the colour element when the cached value differs.
void colourAttribute(PictureSlot& slot, CacheEntry entry, int id, const Rgb& colour) {
  int& cached = slot.cache[static_cast<std::size_t>(entry)];
  if (cached == colour.packed()) return;
  cached = colour.packed();
  write(CgmElement(5, id).colour(colour.red, colour.green, colour.blue));
}

// The cache holds the value last sent to this slot. Writing such an element directly, past the
// cache, would make a later call skip a change that is needed.
void integerAttribute(PictureSlot& slot, CacheEntry entry, int elementClass, int id, int value) {
  int& cached = slot.cache[static_cast<std::size_t>(entry)];
  if (cached == value) return;
  cached = value;
  write(CgmElement(elementClass, id).integer(value));
}

const DeviceParams& params() { return deviceParams(); }

void polyline(int first, int last) {
  const VertexBuffers& v = vertexBuffers();
  CgmElement element(4, 1);
  for (int k = first; k <= last; ++k) {
    // Vertex numbers count from 1, the buffers from 0; the check below ends the line at the end of
    // the buffers.
    const auto i = static_cast<std::size_t>(k - 1);
    if (i >= v.VertexX.size() || i >= v.VertexY.size()) break;
    element.point(truncToInt(v.VertexX[i]), truncToInt(v.VertexY[i]));
  }
  write(element);
}

// Ellipse through the centre and the ends of two conjugate diameters.
void ellipse() {
  const DeviceParams& p = params();
  const GraphicsState& s = graphicsState();
  const float fx = s.areaX1 - s.areaX0;
  const float fy = s.areaY1 - s.areaY0;
  const float areaWidth = fx * static_cast<float>(s.surfaceWidth);
  const float areaHeight = fy * static_cast<float>(s.surfaceHeight);
  const float denominator = areaWidth * fx;
  // The vertical radius: x[2] * x[1] corrected from the proportions of the surface to those of the
  // picture. For a full 800 x 400 surface and a picture aspect of 2 the factor is 2 * 400 / 800 =
  // 1, so the radius is just the product. An empty area gives 0 instead of a division by zero.
  const int d = denominator == 0.0f ? 0 : truncToInt(p.x[2] * p.x[1] * recorder().aspect * areaHeight * fy / denominator);
  write(CgmElement(4, 17).point(p.ix[0], p.iy[0]).point(p.ix[0] + p.ix[1], p.iy[0]).point(p.ix[0], p.iy[0] + d));
}

// Not cached, so each caller writes the style it needs before its shape.
void interiorStyle(int style) { write(CgmElement(5, 22).integer(style)); }

void ellipseOutline(PictureSlot& slot) {
  const GraphicsState& s = graphicsState();
  // The outline is drawn as the visible edge of an ellipse with an empty interior. The edge is
  // switched off again at the end, or later filled shapes would get one too.
  write(CgmElement(5, 30).integer(1));
  colourAttribute(slot, kEdgeColour, 29, recorder().current);
  integerAttribute(slot, kEdgeType, 5, 27, cgmLineType(s.lineType));
  integerAttribute(slot, kEdgeWidth, 5, 28, 4 * s.penWidthPicture);
  interiorStyle(4);
  ellipse();
  write(CgmElement(5, 30).integer(0));
}

void polygonOfCorners(int corners) {
  const DeviceParams& p = params();
  CgmElement element(4, 7);
  for (int k = 0; k < corners; ++k) element.point(p.ix[static_cast<std::size_t>(k)], p.iy[static_cast<std::size_t>(k)]);
  write(element);
}

// The pie as a polygon: centre, the arc's points and its end.
void piePolygon() {
  DeviceParams& p = deviceParams();
  const GraphicsState& s = graphicsState();
  const int width = std::max(s.surfaceWidth, 1);
  // Steps per half turn grow with the radius: radius 400 on a surface 1000 wide gives 400 * 75 /
  // 1000 + 25 = 55, about 110 chords for a full circle.
  const int n = truncToInt(p.x[1]) * 75 / width + 25;
  const float step = std::numbers::pi_v<float> / static_cast<float>(std::max(n, 1));
  // Swaps the screen's aspect for the picture's in the vertical radius. The result is written back
  // to the shared device parameters, so y[1] is changed after this call.
  if (s.textAspect != 0.0f) p.y[1] = p.y[1] / s.textAspect * recorder().aspect;
  CgmElement element(4, 7);
  element.point(p.ix[0], p.iy[0]);
  const auto arcPoint = [&](float angle) {
    element.point(truncToInt(p.x[0] + p.x[1] * std::cos(angle)), truncToInt(p.y[0] + p.y[1] * std::sin(angle)));
  };
  int points = 0;
  // The limit leaves room for the centre and the closing point, 8191 in all. That last point is
  // added separately at the exact end angle, which the rounded steps may miss.
  for (float angle = p.x[2]; angle <= p.y[2] && points < kLongestPolygon - 2; angle += step, ++points) arcPoint(angle);
  arcPoint(p.y[2]);
  write(element);
}

void fill(PictureSlot& slot, int opcode) {
  // Odd opcodes are the two-colour fills. They are recorded as a solid fill in the mean of the
  // previous and current colours: red 255 with red 0 gives 127.
  const bool halftone = opcode % 2 == 1;
  Rgb colour = recorder().current;
  if (halftone) {
    const Rgb previous = previousColour();
    colour = {(previous.red + colour.red) / 2, (previous.green + colour.green) / 2, (previous.blue + colour.blue) / 2};
  }
  colourAttribute(slot, kFillColour, 23, colour);
  interiorStyle(1);
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = params();
  switch (opcode) {
    case kOpEllipseTwoColour:
    case kOpEllipseSolid: ellipse(); break;
    case kOpParallelogramTwoColour:
    case kOpParallelogramSolid: polygonOfCorners(4); break;
    case kOpRectangleTwoColour:
    case kOpRectangleSolid:
      // The rectangle is cut to the clip area here; the other shapes keep their full coordinates
      // and depend on the clip element that kOpClip writes.
      write(CgmElement(4, 11)
                .point(std::max(p.ix[0], s.clipIX0), std::max(p.iy[0], s.clipIY0))
                .point(std::min(p.ix[1], s.clipIX1), std::min(p.iy[1], s.clipIY1)));
      break;
    case kOpTriangleTwoColour:
    case kOpTriangleSolid: polygonOfCorners(3); break;
    case kOpPieTwoColour:
    case kOpPieSolid: piePolygon(); break;
    default: {
      // Points past the longest polygon are dropped, since a polygon cannot be split into pieces
      // as a polyline can.
      const int n = std::min(p.count, kLongestPolygon);
      if (n < 1) break;
      const VertexBuffers& v = vertexBuffers();
      CgmElement element(4, 7);
      for (std::size_t i = 0; i < static_cast<std::size_t>(n) && i < v.VertexX.size(); ++i) {
        element.point(truncToInt(v.VertexX[i]), truncToInt(v.VertexY[i]));
      }
      write(element);
      break;
    }
  }
}

void polylineOpcode(PictureSlot& slot) {
  colourAttribute(slot, kLineColour, 4, recorder().current);
  const int count = params().count;
  if (count < 8192) {
    polyline(1, count);
    return;
  }
  // For 8193 points the pieces are 1..8191 and 8191..8193. Stopping at count - 1 avoids a last
  // piece of a single point.
  for (int start = 1; start <= count - 1; start += kPolylineStep) polyline(start, std::min(start + kPolylineStep, count));
}

void fontOpcode(PictureSlot& slot) {
  GraphicsState& s = graphicsState();
  // A position, from 1, in the font list written by beginPicture, with four faces per family:
  // family 2, style 1 gives 8 + 1 - 3 = 6, "Arial Bold". Reordering that list would change the
  // fonts of recorded text.
  integerAttribute(slot, kFontIndex, 5, 10, 4 * s.effectiveFamily + (s.textStyle % 4) - 3);
  const float areaHeight = (s.areaY1 - s.areaY0) * static_cast<float>(s.surfaceHeight);
  // The height is kept at 1 or more. textOpcode reads it back from the cache to size its text box,
  // so the font opcode must come before text.
  integerAttribute(slot, kCharacterHeight, 5, 15, std::max(1, truncToInt(0.55f * s.charHeight * areaHeight)));
  // Uses the extent set by beginPicture and stores the cell size in the graphics state rather than
  // in the metafile.
  s.deviceCellWidth = truncToInt(static_cast<float>(slot.drawingWidth) * s.charWidth);
  s.deviceCellHeight = truncToInt(static_cast<float>(slot.drawingHeight) * s.charHeight);
}

void textAngleOpcode() {
  const GraphicsState& s = graphicsState();
  const float w = s.charWidth * (s.areaX1 - s.areaX0) * static_cast<float>(s.surfaceWidth);
  const float c = s.textDirection[0];
  const float sPrime = s.textDirection[1];
  const float sine = s.textDirection[2];
  // Character orientation: the up vector first, then the base vector. For level text, direction
  // (1, 0, 0), and w = 100 these are (0, 120) and (100, 0). Scaling by the character width keeps
  // the angle usable after truncation to integers.
  write(CgmElement(5, 16)
            .point(truncToInt(-1.2f * w * sine), truncToInt(1.2f * w * c))
            .point(truncToInt(w * c), truncToInt(w * sPrime)));
}

void textOpcode(PictureSlot& slot) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = params();
  // An opaque background needs style bit 8, a text quality other than 1 and unstacked text.
  // Transparency is then switched off with the previous colour as background, and switched on
  // again at the end so that later elements are unaffected.
  const bool opaque = (s.textStyle & 8) != 0 && s.textQuality != 1 && s.stacked == 0;
  if (opaque) {
    write(CgmElement(3, 4).integer(0));
    colourAttribute(slot, kAuxiliaryColour, 3, previousColour());
  }
  colourAttribute(slot, kTextColour, 14, recorder().current);
  // CGM counts left, centre and right as 1, 2 and 3, one more than justifyHorizontal; quality 1 is
  // always placed from the left.
  const int horizontal = s.textQuality == 1 ? 1 : s.justifyHorizontal + 1;
  int& cachedAlignment = slot.cache[kHorizontalAlignment];
  if (cachedAlignment != horizontal) {
    cachedAlignment = horizontal;
    write(CgmElement(5, 18).integer(horizontal).integer(5).integer(0).integer(0).integer(0).integer(0));
  }
  // The length comes from ix[0] and is held between 0 and the width of the text buffer, so substr
  // stays in range.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(p.ix[0], 0)), p.text.width);
  const std::string_view characters = p.text.view().substr(0, n);
  float x0 = p.x[0] + 0.38f * s.textAdvance[0];
  float y0 = p.y[0] - 0.38f * s.textAdvance[1];
  if (s.textQuality == 1) {
    write(CgmElement(4, 4).point(truncToInt(x0), truncToInt(y0)).integer(1).string(characters));
  } else {
    // Shifts the end point by the same offset as the start, so the baseline keeps its length and
    // direction.
    const float endX = p.x[2] + x0 - p.x[0];
    const float endY = p.y[2] + y0 - p.y[0];
    if (s.justifyHorizontal == 1) {
      // The point must agree with the alignment just written: with start 100 and end 300, centred
      // text is placed at 200 and right-aligned text at 300.
      x0 = (x0 + endX) / 2.0f;
      y0 = (y0 + endY) / 2.0f;
    } else if (s.justifyHorizontal == 2) {
      x0 = endX;
      y0 = endY;
    }
    // The box width is the distance between both ends, so it holds for turned text too; the height
    // is 1.25 times the recorded character height, 50 for 40.
    const int deltaWidth = truncToInt(std::hypot(p.x[2] - p.x[0], p.y[2] - p.y[0]));
    const int deltaHeight = truncToInt(1.25f * static_cast<float>(slot.cache[kCharacterHeight]));
    write(CgmElement(4, 5)
              .integer(deltaWidth)
              .integer(deltaHeight)
              .point(truncToInt(x0), truncToInt(y0))
              .integer(1)
              .string(characters));
  }
  if (opaque) write(CgmElement(3, 4).integer(1));
}

// The VDC extent of a picture of sizeX x sizeY points at 600 per inch, within 32767.
void beginPicture(PictureSlot& slot) {
  // Set before anything is drawn, because ellipses and pies scale their vertical radius by it.
  recorder().aspect = slot.sizeY != 0 ? static_cast<float>(slot.sizeX) / static_cast<float>(slot.sizeY) : 1.0f;
  write(CgmElement(0, 1).string("JQZ CGM File"));
  write(CgmElement(1, 1).integer(1));
  write(CgmElement(1, 2).string("JQZ CGM driver v4"));
  write(CgmElement(1, 3).integer(0));
  // These precisions tell a reader how to decode what follows: integers, indices and coordinates
  // of 16 bits, colours of 8 bits per component. They have to match the form in which CgmElement
  // encodes its parameters.
  write(CgmElement(1, 4).integer(16));
  write(CgmElement(1, 5).integer(1).integer(16).integer(16));
  write(CgmElement(1, 6).integer(16));
  CgmElement fonts(1, 13);
  for (const std::string_view face :
       {"Courier New", "Courier New Bold", "Courier New Italic", "Courier New Bold Italic", "Arial", "Arial Bold",
        "Arial Italic", "Arial Bold Italic", "Times New Roman", "Times New Roman Bold", "Times New Roman Italic",
        "Times New Roman Bold Italic", "Symbol", "Symbol Italic", "Symbol Bold", "Symbol Bold Italic"}) {
    fonts.string(face);
  }
  write(fonts);
  write(CgmElement(1, 7).integer(8));
  write(CgmElement(1, 10).byte(0).byte(0).byte(0).byte(255).byte(255).byte(255));
  write(CgmElement(0, 3).string("JQZ CGM Data"));
  write(CgmElement(2, 3).integer(0));
  write(CgmElement(2, 5).integer(0));
  // Selects direct colour, so the colour elements carry red, green and blue instead of table
  // indices.
  write(CgmElement(2, 2).integer(1));
  write(CgmElement(3, 1).integer(16));
  constexpr int kVdcPerInch = 600;
  constexpr int kPointsPerInch = 72;
  constexpr long kLargestVdc = 32767;
  // Points are 1/72 inch: 595 x 842 becomes 4958 x 7016 units.
  long ex = static_cast<long>(slot.sizeX) * kVdcPerInch / kPointsPerInch;
  long ey = static_cast<long>(slot.sizeY) * kVdcPerInch / kPointsPerInch;
  const long larger = std::max(ex, ey);
  // Coordinates are signed 16-bit numbers, so a larger picture is scaled down by one factor for
  // both sides: 4000 points would be 33333 units and become 32767.
  if (larger > kLargestVdc) {
    ex = ex * kLargestVdc / larger;
    ey = ey * kLargestVdc / larger;
  }
  slot.drawingWidth = static_cast<std::int32_t>(ex);
  slot.drawingHeight = static_cast<std::int32_t>(ey);
  write(CgmElement(2, 6).point(0, 0).point(slot.drawingWidth, slot.drawingHeight));
  // Opens the picture body; the descriptor elements above must come before it and drawing elements
  // after it.
  write(CgmElement(0, 4));
  write(CgmElement(5, 18).integer(1).integer(5).integer(0).integer(0).integer(0).integer(0));
}

// Each triangle as a polygon with a colour per vertex.
void YYCgmTriangles(const ShadedPolygon& polygon, std::span<const std::array<int, 3>> triangles, int& declined) {
  for (const std::array<int, 3>& triangle : triangles) {
    // Triangles name their vertices from 1, hence the subtraction.
    const auto vertex = [&](int k) { return static_cast<std::size_t>(triangle[static_cast<std::size_t>(k)] - 1); };
    // The reference point fixes vertex 0 for the interpolation, and the next element adds the
    // other two; the colours must follow in the same vertex order.
    write(CgmElement(5, 31).point(polygon.pixelX[vertex(0)], polygon.pixelY[vertex(0)]));
    CgmElement interpolated(5, 43);
    interpolated.integer(3)
        .point(polygon.pixelX[vertex(1)], polygon.pixelY[vertex(1)])
        .point(polygon.pixelX[vertex(2)], polygon.pixelY[vertex(2)])
        .integer(0);
    for (int k = 0; k < 3; ++k) {
      const int c = polygon.colour[vertex(k)];
      // Red is the lowest byte: 0x804020 gives red 32, green 64 and blue 128.
      interpolated.colour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    write(interpolated);
    interiorStyle(6);
    CgmElement shape(4, 7);
    for (int k = 0; k < 3; ++k) shape.point(polygon.pixelX[vertex(k)], polygon.pixelY[vertex(k)]);
    write(shape);
  }
  // No triangle is turned down: all of them have been written as polygons.
  declined = 0;
}

void shadedPolygon() {
  const auto truncated = [](float x, float y) { return std::array<int, 2>{truncToInt(x), truncToInt(y)}; };
  ShadedPolygon polygon = vertexPolygon(truncated);
  const ShadedPolygonFiller filler(YYCgmTriangles);
  // Discards single pixels, so that only the triangles handed to the filler reach the metafile.
  const auto noPixels = [](int, int, int) {};
  YYScanFill(2, PixelBounds{}, polygon, noPixels, &filler);
}

// Answers the start opcode by filling the shared device description; nothing is written to the
// picture.
void reportDevice() {
  DeviceInformation& info = graphicsState().screenInfo;
  info.capabilities = "00000110111111100010011011100";
  info.textSizeThreshold = 1.7e38f;
  info.textCapability = 8;
  info.textRotation = 360;
  info.platformWord = 2;
  info.directRgb = 1;
  info.gradientFill = 2;
  info.wholeStringText = 1;
  info.textBox = 1;
}

void record(PictureSlot& slot, int opcode) {
  const DeviceParams& p = params();
  switch (opcode) {
    case kOpStart: reportDevice(); break;
    case kOpLine:
      colourAttribute(slot, kLineColour, 4, recorder().current);
      write(CgmElement(4, 1).point(p.ix[0], p.iy[0]).point(p.ix[1], p.iy[1]));
      break;
    case kOpColour:
    case kOpReloadColours: {
      const GraphicsState& s = graphicsState();
      // Only remembered; the next line, fill or text writes it, and only if the cached colour
      // differs.
      recorder().current = componentsOf(s.curIndex, s.curRgb);
      break;
    }
    case kOpEllipseOutline: ellipseOutline(slot); break;
    // Makes the next use of each cached attribute write its element, as a new picture must not
    // rely on what an earlier one had set.
    case kOpBegin: slot.cache.fill(-1); break;
    case kOpEndHardcopy:
      // Closes the picture first and then the metafile; the order is fixed by the format.
      write(CgmElement(0, 5));
      write(CgmElement(0, 2));
      break;
    case kOpFont: fontOpcode(slot); break;
    case kOpText: textOpcode(slot); break;
    case kOpClip: {
      const GraphicsState& s = graphicsState();
      write(CgmElement(3, 6).integer(1));
      write(CgmElement(3, 5).point(s.clipIX0, s.clipIY0).point(s.clipIX1, s.clipIY1));
      break;
    }
    case kOpPixel:
      colourAttribute(slot, kLineColour, 4, recorder().current);
      // A pixel is recorded as a line whose two ends coincide.
      write(CgmElement(4, 1).point(p.ix[0], p.iy[0]).point(p.ix[0], p.iy[0]));
      break;
    case kOpLineType: write(CgmElement(5, 2).integer(cgmLineType(graphicsState().lineType))); break;
    case kOpPenWidth: {
      const long divisor = 10L * slot.sizeX;
      // The pen width counts tenths of a point: width 12 on a picture 720 points and 6000 units
      // wide gives 12 * 6000 / 7200 = 10 units. A picture without width gives 0 instead of a
      // division by zero.
      const long width = divisor == 0 ? 0 : static_cast<long>(graphicsState().penWidthPicture) * slot.drawingWidth / divisor;
      write(CgmElement(5, 3).integer(static_cast<int>(width)));
      break;
    }
    // A metafile has no pixels to read back, so the answer is -1.
    case kOpReadPixel: deviceParams().ix[0] = -1; break;
    case kOpPolyline: polylineOpcode(slot); break;
    case kOpTextAngle: textAngleOpcode(); break;
    case kOpBeginPicture: beginPicture(slot); break;
    case kOpShadedPolygon: shadedPolygon(); break;
    default:
      // Covers the range of fill opcodes; others not named above are ignored without an error.
      if (opcode >= kOpEllipseTwoColour && opcode <= kOpPolygonSolid) fill(slot, opcode);
      break;
  }
}

}  // namespace

// Line type 1 becomes 3, for example; a number outside 0..7 becomes 1, the solid line.
int cgmLineType(int lineType) {
  static constexpr std::array<int, 8> kTypes{1, 3, 2, 4, 5, 10, 12, 13};
  return lineType >= 0 && lineType < static_cast<int>(kTypes.size()) ? kTypes[static_cast<std::size_t>(lineType)] : 1;
}

// The device object has no data of its own, so one instance serves all pictures; what is recorded
// goes to whichever slot is current at each call.
GraphicsDevice& pictureRecorderDevice() {
  class RecorderDevice final : public GraphicsDevice {
   public:
    void execute(int opcode) override { YYCgmRecord(opcode); }
  };
  static RecorderDevice device;
  return device;
}

void YYGCGM1(std::span<const std::uint8_t> bytes) {
  PictureSlot* slot = currentPictureSlot();
  if (slot == nullptr) return;
  // An element is stored whole or not at all: with capacity 1000 and 990 bytes used, one of 20
  // bytes is refused. A cut element would make the rest of the stream unreadable.
  if (slot->store.size() + bytes.size() > static_cast<std::size_t>(std::max(slot->storeCapacity, 0))) {
    // The flag limits the report to one per slot, however many elements are refused afterwards.
    if (!slot->truncated) WErrorReport(kErrorMetafileFull, "YYGCGM1");
    slot->truncated = true;
    return;
  }
  slot->store.insert(slot->store.end(), bytes.begin(), bytes.end());
}

void YYCgmRecord(int opcode) {
  PictureSlot* slot = currentPictureSlot();
  // Without a current slot, or with one of another type, the opcode has no effect.
  if (slot == nullptr || slot->type != kRecordedPicture) return;
  record(*slot, opcode);
}

}  // namespace orva
