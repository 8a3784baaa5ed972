#pragma once
// Painting a printed page in printer pixels: lines, polygons, ellipses, sectors and boxes with
// pens and brushes as the printer driver chooses them, pixels gathered into one image, and text
// in the bundled faces. Positions are printer pixels from the drawing origin, rows downward; a
// pixel (x, y) is the square from (x, y) to (x + 1, y + 1). The same painting serves the job's
// printer and, in tests, an image of the page. No Qt in this header.

#include "platform/qt/canvas_drawing.h"
#include "platform/qt/text_font.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orva::platform {

struct PagePen {
  bool visible = true;      // false: the null pen
  int rgb = 0;              // colours are r + 256 g + 65536 b
  int width = 0;            // pixels; 0 and 1 the thinnest line
  std::vector<int> dashes;  // pixels: dash, gap, dash, gap ...; empty: solid
  bool squareCaps = false;  // square ends (dashed pens), else flat ends
};

struct PageBrush {
  bool visible = false;  // false: the null brush
  int rgb = 0;
};

// Pixels gathered for one drawing: their box and colours (r + 256 g + 65536 b, -1 where none).
struct GatheredPixels {
  PixelBox box;
  std::vector<std::int32_t> colours;  // rows of box width, top row first
};

class PagePainter {
 public:
  virtual ~PagePainter() = default;
  // Clips what is drawn next to the box (edges included) in pixels from the origin; nullptr: none.
  virtual void setClip(const PixelBox* box) = 0;
  // A line from `from` to `to`, the pixel at `to` left out (a pen moved to a point).
  virtual void line(Pixel from, Pixel to, const PagePen& pen) = 0;
  // Connected lines through the points, each leaving out its last pixel.
  virtual void polyline(std::span<const Pixel> points, const PagePen& pen) = 0;
  // The polygon through the points, filled by the alternate rule, its border with the pen.
  virtual void polygon(std::span<const Pixel> points, const PagePen& pen, const PageBrush& brush) = 0;
  // The ellipse inside the box whose right column and bottom row lie outside it.
  virtual void ellipse(const PixelBox& box, const PagePen& pen, const PageBrush& brush) = 0;
  // The sector of that ellipse from the ray through start counter-clockwise (as seen) to the ray
  // through end; both on one ray: the whole ellipse. arcOnly draws the curve alone.
  virtual void sector(const PixelBox& box, Pixel start, Pixel end, const PagePen& pen, const PageBrush& brush,
                      bool arcOnly) = 0;
  // Fills left..right - 1, top..bottom - 1 of the box.
  virtual void fillBox(const PixelBox& box, int rgb) = 0;
  virtual void setPixel(Pixel pixel, int rgb) = 0;
  // The gathered pixels drawn at once, each where it was gathered.
  virtual void drawPixels(const GatheredPixels& pixels) = 0;
  // The font for the text that follows; its measures in pixels.
  virtual TextFontMetrics setFont(const TextFontRequest& request) = 0;
  virtual int textWidth(std::string_view text) = 0;
  // Windows-1252 text (the symbol set for the symbol face) with its baseline through the anchor.
  virtual void text(std::string_view text, const TextPlacement& placement) = 0;
};

}  // namespace orva::platform
