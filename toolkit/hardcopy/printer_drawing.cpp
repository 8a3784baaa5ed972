// The printer driver's drawing: lines and polylines with their end pixel, the area primitives,
// arcs and pies, points and the shaded fill gathered into one image.

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/printer_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <cmath>
#include <vector>

namespace orva {

namespace {

constexpr float kPrinterDegreesPerTurn = 360.0f;
constexpr float kPrinterCoincidentLimit = 10.0f;

// Needs an open device, as the pointer is not tested here; printerScanFill tests it before it
// begins.
platform::PagePainter& printerPage() { return printerDriverState().device->page(); }

bool printerSolidPen() { return printerDriverState().lineType == 0; }

// Whether the fill style fills the shape here: two-colour and solid fills, and on a monochrome
// printer hatched ones too (their lines come from the toolkit).
bool printerFillsShape(int style) { return style > kCrossHatch || (style >= 1 && hardcopyOption(7) != 0); }

// Keeps the colour being replaced as the previous one, so two calls in a row set both values;
// printerArea relies on this at its closing bracket.
void setPrinterDrawingColour(const PrinterRgb& c) {
  PrinterDriverState& st = printerDriverState();
  st.previousDrawingColour = std::exchange(st.drawingColour, printerRgbValue(c));
}

platform::PageBrush printerSolidBrush() { return {true, printerDriverState().drawingColour}; }

}  // namespace

std::vector<platform::Pixel> printerVertices() {
  const VertexBuffers& v = vertexBuffers();
  std::vector<platform::Pixel> points;
  const std::size_t n = polygonVertexCount();
  points.reserve(n);
  for (std::size_t k = 0; k < n; ++k) points.push_back(printerPixel(v.VertexX[k], v.VertexY[k]));
  return points;
}

// The box around an ellipse, with one pixel of margin and the right and bottom sides one further.
// Centre 100 and radius 10 give 89 and 112; with the far side excluded that covers pixels 89 to
// 111, evenly about the centre. The sums are made in 64 bits and clamped afterwards, since in int
// they could overflow.
platform::PixelBox printerEllipseBox(platform::Pixel centre, int rx, int ry) {
  // Far beyond the page the sides stay within int (the centre and radii may be at its limits).
  const auto side = [](int at, std::int64_t radius, int beyond) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{at} + radius + beyond, INT_MIN, INT_MAX));
  };
  return {side(centre.x, -std::int64_t{rx}, -1), side(centre.row, -std::int64_t{ry}, -1), side(centre.x, rx, 2),
          side(centre.row, ry, 2)};
}

// A solid line is drawn to the end that solidLineEnd works out, and its last pixel is set
// separately when that function asks for it and the caller allows it. Patterned lines go to the
// page with their ends unchanged.
void drawRuledLine(platform::PagePainter& page, platform::Pixel from, platform::Pixel to, const platform::PagePen& pen,
                   bool solid, bool endPixel) {
  if (!solid) {
    page.line(from, to, pen);
    return;
  }
  bool setEnd = false;
  const platform::Pixel end = platform::solidLineEnd(from, to, pen.width, setEnd);
  page.line(from, end, pen);
  if (setEnd && endPixel) page.setPixel(to, pen.rgb);
}

// Takes the points by value because the last one may be replaced. Only an open solid polyline gets
// the end treatment: when the first and last points are the same pixel, there is no free end to
// complete. The size test must come first, as the last two points are read below.
void drawRuledPolyline(platform::PagePainter& page, std::vector<platform::Pixel> points, const platform::PagePen& pen,
                       bool solid, bool endPixel) {
  if (points.size() < 2) return;
  const platform::Pixel last = points.back();
  const bool open = last.x != points.front().x || last.row != points.front().row;
  bool setEnd = false;
  if (solid && open) points.back() = platform::solidLineEnd(points[points.size() - 2], last, pen.width, setEnd);
  page.polyline(points, pen);
  if (setEnd && endPixel) page.setPixel(last, pen.rgb);
}

// Cuts the rectangle to the clip area before converting it to pixels. Rows grow downwards, so the
// upper right corner supplies the box's top and the lower left its bottom. The right and bottom
// sides are excluded from the box, hence the 1 added; limiting to INT_MAX - 1 first keeps that
// addition from overflowing.
platform::PixelBox printerRectangleBox() {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  const float left = std::max(p.x[0], s.clipX0), bottom = std::max(p.y[0], s.clipY0);
  const float right = std::min(p.x[1], s.clipX1), top = std::min(p.y[1], s.clipY1);
  const platform::Pixel lowLeft = printerPixel(left, bottom);
  const platform::Pixel upRight = printerPixel(right, top);
  return {lowLeft.x, upRight.row, std::min(upRight.x, INT_MAX - 1) + 1, std::min(lowLeft.row, INT_MAX - 1) + 1};
}

void printerLine() {
  const DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  drawRuledLine(printerPage(), printerPixel(p.x[0], p.y[0]), printerPixel(p.x[1], p.y[1]), printerPen(),
                printerSolidPen(), true);
}

void printerPolyline() {
  if (polygonVertexCount() < 2) return;
  hardcopyState().PageDirty = true;
  drawRuledPolyline(printerPage(), printerVertices(), printerPen(), printerSolidPen(), true);
}

// Draws one area primitive, called with the fill's opening code and again with its closing one.
// The opening call sets the fill colour and draws, the closing call only puts the drawing colours
// back. The colour must be set before any brush is made, since printerSolidBrush and the rectangle
// read it from the driver state.
void printerArea(int opcode) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  PrinterDriverState& st = printerDriverState();
  const int style = s.hatchStyle;
  if (p.code == kClosingBracket) {
    if (printerFillsShape(style)) {
      // The order matters: the first call's colour is pushed into previousDrawingColour by the
      // second, which leaves components as the current colour and savedComponents as the previous
      // one.
      setPrinterDrawingColour(st.savedComponents);
      setPrinterDrawingColour(st.components);
    }
    return;
  }
  hardcopyState().PageDirty = true;
  if (printerFillsShape(style)) {
    const std::array<int, 3> fill = fillColourComponents(style);
    setPrinterDrawingColour(PrinterRgb{fill[0], fill[1], fill[2]});
  }
  // Below the two-colour style only the ellipse is drawn here, as an outline with the line pen;
  // the other shapes draw nothing in this call.
  if (style < kTwoColourFill) {
    if (opcode == kOpEllipseTwoColour) {
      const platform::Pixel centre = printerPixel(p.x[0], p.y[0]);
      printerPage().ellipse(printerEllipseBox(centre, printerLengthX(p.x[1]), printerLengthY(p.y[1])), printerPen(), {});
    }
    return;
  }
  switch (opcode) {
    case kOpEllipseTwoColour: {
      const platform::Pixel centre = printerPixel(p.x[0], p.y[0]);
      printerPage().ellipse(printerEllipseBox(centre, printerLengthX(p.x[1]), printerLengthY(p.y[1])), printerOutlinePen(),
                     printerSolidBrush());
      return;
    }
    case kOpRectangleTwoColour: printerPage().fillBox(printerRectangleBox(), st.drawingColour); return;
    case kOpPieTwoColour: printerArc(opcode); return;
    default: {
      const std::vector<platform::Pixel> points = printerVertices();
      platform::PagePen pen = printerOutlinePen();
      // The polygon's outline is shown only when glyphFill is set; otherwise just the interior is
      // painted.
      pen.visible = s.glyphFill != 0;
      printerPage().polygon(points, pen, printerSolidBrush());
      return;
    }
  }
}

// Turns the centre, radii and angles into a box and two boundary points. The angles in x[2] and
// y[2] are in radians for cos and sin, while x[3] is handled in degrees.
PrinterSector printerSector() {
  const DeviceParams& p = deviceParams();
  const platform::Pixel centre = printerPixel(p.x[0], p.y[0]);
  const platform::Pixel start =
      printerPixel(p.x[0] + p.x[1] * std::cos(p.x[2]), p.y[0] + p.y[1] * std::sin(p.x[2]));
  platform::Pixel end = printerPixel(p.x[0] + p.x[1] * std::cos(p.y[2]), p.y[0] + p.y[1] * std::sin(p.y[2]));
  // A short arc can round to one pixel at both ends, which would leave no direction between them.
  // The end is then moved one pixel diagonally, counter-clockwise for the quadrant of x[3]. A
  // value of -30 becomes 330 and moves the end right and up. When the size of y[3] is above 10,
  // the equal points are left as they are.
  if (start.x == end.x && start.row == end.row && std::fabs(p.y[3]) <= kPrinterCoincidentLimit) {
    float a = std::fmod(p.x[3], kPrinterDegreesPerTurn);
    if (a < 0.0f) a += kPrinterDegreesPerTurn;
    if (a < 90.0f) {
      end = {end.x - 1, end.row - 1};
    } else if (a < 180.0f) {
      end = {end.x - 1, end.row + 1};
    } else if (a < 270.0f) {
      end = {end.x + 1, end.row + 1};
    } else {
      end = {end.x + 1, end.row - 1};
    }
  }
  return {printerEllipseBox(centre, printerLengthX(p.x[1]), printerLengthY(p.y[1])), start, end};
}

void printerArc(int opcode) {
  hardcopyState().PageDirty = true;
  const PrinterSector arc = printerSector();
  // A pie arrives through printerArea, which has already set the fill colour that the brush takes;
  // an arc gets the line pen and an empty brush.
  if (opcode == kOpPieTwoColour) {
    printerPage().sector(arc.box, arc.start, arc.end, printerOutlinePen(), printerSolidBrush(), false);
    return;
  }
  printerPage().sector(arc.box, arc.start, arc.end, printerPen(), {}, graphicsState().hatchDensity > 2);
}

void printerPoint() {
  const DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  const platform::Pixel at = printerPixel(p.x[0], p.y[0]);
  // A point is a square as wide as the pen, at least one pixel. At column 100 a width of 5 covers
  // 98 to 102; an even width of 4 covers 98 to 101, with the extra pixel on the left.
  const int w = std::max(printerDriverState().penWidth, 1);
  const int c = w / 2;
  printerPage().fillBox({at.x - c, at.row - c, at.x + w - c, at.row + w - c}, printerDriverState().drawingColour);
}

// Scans the shaded polygon into a block of colours in memory, limited to the part of its box
// within the clip area. It returns nothing when there are no vertices, when the two boxes do not
// meet or when the block would exceed INT_MAX pixels.
std::optional<platform::GatheredPixels> printerShadedPixels(int gradientMode) {
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  ShadedPolygon polygon = vertexPolygon([](float x, float y) {
    const platform::Pixel pixel = printerPixel(x, y);
    return std::array<int, 2>{pixel.x, pixel.row};
  });
  if (polygon.count <= 0) return std::nullopt;
  const float top = static_cast<float>(s.surfaceHeight - 1);
  // The y axis is turned over, so the upper clip edge gives the first row. With a surface height
  // of 600, clipY1 of 599 and ScaleY of 2, the first row is 0; clipY0 of 0 gives 1198 as the last.
  const PixelBounds clipBox{truncToInt(s.clipX0 * h.ScaleX), truncToInt((top - s.clipY1) * h.ScaleY),
                            truncToInt(s.clipX1 * h.ScaleX), truncToInt((top - s.clipY0) * h.ScaleY)};
  // The pixels are gathered within the polygon's box.
  const auto [lowX, highX] = std::minmax_element(polygon.pixelX.begin(), polygon.pixelX.begin() + polygon.count);
  const auto [lowY, highY] = std::minmax_element(polygon.pixelY.begin(), polygon.pixelY.begin() + polygon.count);
  platform::GatheredPixels gathered;
  gathered.box = {std::max(*lowX, clipBox.firstColumn), std::max(*lowY, clipBox.firstRow),
                  std::min(*highX, clipBox.lastColumn), std::min(*highY, clipBox.lastRow)};
  // This box includes its right and bottom sides, unlike the one of printerRectangleBox: columns
  // 10 to 19 are 10 wide.
  const std::int64_t width = std::int64_t{gathered.box.right} - gathered.box.left + 1;
  const std::int64_t height = std::int64_t{gathered.box.bottom} - gathered.box.top + 1;
  if (width <= 0 || height <= 0 || width * height > INT_MAX) return std::nullopt;
  // -1 marks a pixel the scan did not reach. Stored colours are masked to 24 bits and so cannot
  // take that value.
  gathered.colours.assign(static_cast<std::size_t>(width * height), -1);
  const PixelBounds bounds{gathered.box.left, gathered.box.top, gathered.box.right, gathered.box.bottom};
  YYScanFill(gradientMode, bounds, polygon,
             [&gathered, width](int x, int row, int rgb) {
               // Rows lie one after another: in a box 10 wide starting at column 10, row 20, the
               // pixel at column 13, row 22 has index 23. The width is 64-bit, so the product is
               // too.
               const std::int64_t at = std::int64_t{row - gathered.box.top} * width + (x - gathered.box.left);
               if (at >= 0 && at < static_cast<std::int64_t>(gathered.colours.size())) {
                 gathered.colours[static_cast<std::size_t>(at)] = rgb & 0xFFFFFF;
               }
             },
             nullptr);
  return gathered;
}

void printerScanFill() {
  PrinterDriverState& st = printerDriverState();
  if (st.device == nullptr) return;
  hardcopyState().PageDirty = true;
  const std::optional<platform::GatheredPixels> gathered = printerShadedPixels(graphicsState().hardcopyInfo.gradientFill);
  // The page is asked for only once there are pixels to draw.
  if (!gathered || !printerPageReady()) return;
  st.device->page().drawPixels(*gathered);  // one image for the fill
}

}  // namespace orva
