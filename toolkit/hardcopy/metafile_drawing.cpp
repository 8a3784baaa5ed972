// The metafile driver's drawing and text on the printer driver's rules, with its own: a thin solid
// line gets no pixel of its own at its end, a polygon is filled without an outline and keeps at
// most 65535 points, a point is one pixel, text moves a quarter of the character height toward its
// foot, and clip and text width act in an enhanced metafile only.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/metafile_state.h"
#include "toolkit/hardcopy/printer_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace orva {

namespace {

// The point count of a WMF polygon record has 16 bits, so 65535 is the largest it can state; the
// cut applies to an enhanced metafile as well.
constexpr std::size_t kMostPolygonPoints = 65535;
constexpr float kMetafileTextFootShift = 0.25f;  // character heights

bool metafileSolidPen() { return metafileDriverState().lineType == 0; }

// The colour being replaced stays as the previous colour, and metafileText passes both on to
// printerPlacement. The components in the state are left alone, so a colour set here for a fill
// can be undone from them.
void setMetafileDrawingColour(const PrinterRgb& c) {
  MetafileDriverState& st = metafileDriverState();
  st.previousDrawingColour = std::exchange(st.drawingColour, printerRgbValue(c));
}

// A pen of one unit in the drawing colour.
platform::PagePen metafileOutlinePen() {
  platform::PagePen pen;
  pen.rgb = metafileDriverState().drawingColour;
  return pen;
}

platform::PageBrush metafileSolidBrush() { return {true, metafileDriverState().drawingColour}; }

}  // namespace

// The page is used without a test here and in the other drawings, because YYMetafileDriver lets
// them run only while a page exists.
void metafileLine() {
  const DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  drawRuledLine(*metafilePage(), printerPixel(p.x[0], p.y[0]), printerPixel(p.x[1], p.y[1]), metafilePen(),
                metafileSolidPen(), false);
}

void metafilePolyline() {
  // With fewer than two vertices nothing is recorded and the page is not marked dirty.
  if (polygonVertexCount() < 2) return;
  hardcopyState().PageDirty = true;
  drawRuledPolyline(*metafilePage(), printerVertices(), metafilePen(), metafileSolidPen(), false);
}

// A filled area takes two calls: one that draws in the fill colour and leaves it as the drawing
// colour, and one with the closing bracket that draws nothing and puts the colours back.
void metafileArea(int opcode) {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  const MetafileDriverState& st = metafileDriverState();
  const int style = s.hatchStyle;
  const bool filled = style > kCrossHatch;
  if (p.code == kClosingBracket) {
    if (filled) {
      // Both calls are needed, in this order. If red was set and then blue, the first makes red
      // the drawing colour and the second moves red to the previous colour and makes blue current,
      // just as metafileColour had left them.
      setMetafileDrawingColour(st.savedComponents);
      setMetafileDrawingColour(st.components);
    }
    return;
  }
  hardcopyState().PageDirty = true;
  platform::PagePainter& page = *metafilePage();
  // For a style up to kCrossHatch only the ellipse is drawn here, in the current pen; the other
  // shapes record nothing.
  if (!filled) {
    if (opcode == kOpEllipseTwoColour) {
      const platform::Pixel centre = printerPixel(p.x[0], p.y[0]);
      page.ellipse(printerEllipseBox(centre, printerLengthX(p.x[1]), printerLengthY(p.y[1])), metafilePen(), {});
    }
    return;
  }
  const std::array<int, 3> fill = fillColourComponents(style);
  // The outline pen, the brush and fillBox below all read the drawing colour, so the fill colour
  // has to be set before the shape is drawn.
  setMetafileDrawingColour(PrinterRgb{fill[0], fill[1], fill[2]});
  switch (opcode) {
    case kOpEllipseTwoColour: {
      const platform::Pixel centre = printerPixel(p.x[0], p.y[0]);
      // The pen has the brush's colour, so the outline merges with the filled interior.
      page.ellipse(printerEllipseBox(centre, printerLengthX(p.x[1]), printerLengthY(p.y[1])), metafileOutlinePen(),
                   metafileSolidBrush());
      return;
    }
    case kOpRectangleTwoColour: page.fillBox(printerRectangleBox(), st.drawingColour); return;
    case kOpPieTwoColour: {
      const PrinterSector pie = printerSector();
      page.sector(pie.box, pie.start, pie.end, metafileOutlinePen(), metafileSolidBrush(), false);
      return;
    }
    default: {
      std::vector<platform::Pixel> points = printerVertices();
      // Points past the limit are dropped from the end: of 70000 vertices the last 4465 go, and
      // the shape closes from the last kept point to the first.
      if (points.size() > kMostPolygonPoints) points.resize(kMostPolygonPoints);
      platform::PagePen none;
      none.visible = false;
      page.polygon(points, none, metafileSolidBrush());
      return;
    }
  }
}

void metafileArc() {
  hardcopyState().PageDirty = true;
  const PrinterSector arc = printerSector();
  // A hatch density above 2 asks for the bare arc; at 2 or less the painter also selects the brush
  // and records the closed sector.
  metafilePage()->sector(arc.box, arc.start, arc.end, metafilePen(), {}, graphicsState().hatchDensity > 2);
}

void metafilePoint() {
  const DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  metafilePage()->setPixel(printerPixel(p.x[0], p.y[0]), metafileDriverState().drawingColour);
}

void metafileScanFill() {
  MetafileDriverState& st = metafileDriverState();
  hardcopyState().PageDirty = true;
  // A WMF passes 1 whatever the device information says; an enhanced metafile passes the setting
  // stored when the driver was selected.
  const int gradient = st.enhanced ? graphicsState().hardcopyInfo.gradientFill : 1;
  if (const std::optional<platform::GatheredPixels> pixels = printerShadedPixels(gradient)) {
    metafilePage()->drawPixels(*pixels);
  }
}

void metafileFont() {
  MetafileDriverState& st = metafileDriverState();
  platform::PagePainter* page = metafilePage();
  // Font requests are handled before the driver's test for a page, so this makes its own. Without
  // a page fontMade stays false, and the first text makes the font instead.
  if (page == nullptr) return;
  page->setFont(printerFontRequest());
  st.fontMade = true;
}

void metafileText() {
  MetafileDriverState& st = metafileDriverState();
  if (!st.fontMade) metafileFont();
  const GraphicsState& s = graphicsState();
  DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  // The anchor lies a quarter of the character height above the text's foot.
  const float dx = -kMetafileTextFootShift * s.textUp[0];
  // The same shift goes to both ends of the text, which keeps its direction. With textUp at {0,
  // 20} the shift is {0, -5}.
  const float dy = -kMetafileTextFootShift * s.textUp[1];
  const platform::Pixel first = printerPixel(p.x[0] + dx, p.y[0] + dy);
  const platform::Pixel last = printerPixel(p.x[2] + dx, p.y[2] + dy);
  metafilePage()->text(printerRequestText(p.ix[0]),
                       printerPlacement(first, last, st.drawingColour, st.previousDrawingColour));
  p.ix[3] = 0;
}

void metafileTextWidth() {
  MetafileDriverState& st = metafileDriverState();
  platform::PagePainter* page = metafilePage();
  // For a WMF, or without a page, the parameters stay as they came; count becomes 1 only when a
  // width is measured.
  if (!st.enhanced || page == nullptr) return;
  DeviceParams& p = deviceParams();
  if (!st.fontMade) metafileFont();
  p.count = 1;
  const float scale = printerTurnedScaleX();
  const int width = page->textWidth(printerRequestText(p.code));
  // The width is measured in page pixels and divided back to the caller's units: 120 pixels at a
  // scale of 2.5 give 48. A scale that is not positive gives 0 rather than a division by it.
  p.x[0] = scale > 0.0f ? static_cast<float>(width) / scale : 0.0f;
}

}  // namespace orva
