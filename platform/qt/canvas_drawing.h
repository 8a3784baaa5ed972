#pragma once
// Drawing on a canvas as the screen device driver needs it: lines that leave out their last pixel
// (as a pen moved to a point does), wide and dashed pens, fills with a solid or a two-colour
// half-tone brush, polygons filled by the alternate (even-odd) rule, ellipses, sectors and arcs
// over the boxes they cover, single pixels and block copies, each combined with the image by a
// raster operation. Positions are image pixels: x to the right, rows downward; every position is
// accepted, what lies outside the image is clipped. No Qt in this header.

#include "platform/qt/native_window.h"

#include <span>
#include <vector>

namespace orva::platform {

enum class RasterOp { Copy, Or, And, Xor };

struct Pixel {
  int x = 0;
  int row = 0;
};

// The pixels left..right and top..bottom, edges included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Pen {
  bool visible = true;      // false: no outline (the null pen)
  int rgb = 0;              // colours are r + 256 g + 65536 b
  int width = 1;            // pixels
  std::vector<int> dashes;  // lengths in pixels: dash, gap, dash, gap ...; empty: solid
};

enum class BrushKind { None, Solid, Halftone };

struct Brush {
  BrushKind kind = BrushKind::None;
  int rgb = 0;     // solid colour; half-tone: the colour where x + row is even
  int second = 0;  // half-tone: the colour where x + row is odd
};

// How shapes are drawn; the clip box (nullptr: none) limits what is drawn.
struct ShapeStyle {
  Pen pen;
  Brush brush;
  RasterOp op = RasterOp::Copy;
  const PixelBox* clip = nullptr;
};

// Where a solid line from `from` is drawn to so that the pixel at `to` is drawn too (lines leave
// out their last pixel): vertical, horizontal and diagonal lines one pixel further; any other ends
// at `to`, and setEnd says that the pixel at `to` is to be set on its own (a pen of width 1). The
// screen driver and the printer driver follow this rule.
Pixel solidLineEnd(Pixel from, Pixel to, int penWidth, bool& setEnd);

// A line from `from` towards `to`, the pixel at `to` left out; a dashed pen starts with its first
// dash at `from`. A wide pen has flat ends when solid, square ends when dashed.
void drawLine(Canvas& canvas, Pixel from, Pixel to, const Pen& pen, RasterOp op);
// Connected lines through the points, each leaving out its last pixel (the dash pattern runs on
// from one to the next).
void drawPolyline(Canvas& canvas, std::span<const Pixel> points, const Pen& pen, RasterOp op);
// The closed polygon through the points: the inside filled by the even-odd rule, the border drawn
// with the pen.
void drawPolygon(Canvas& canvas, std::span<const Pixel> points, const ShapeStyle& style);
// The ellipse that just covers the box: its inside filled, its border drawn with the pen.
void drawEllipse(Canvas& canvas, const PixelBox& box, const ShapeStyle& style);
// The sector of the ellipse of the box from the ray through `start` counter-clockwise (as seen on
// the screen) to the ray through `end`; points on one ray give the whole ellipse. drawArc draws
// only the curved part with the pen.
void drawSector(Canvas& canvas, const PixelBox& box, Pixel start, Pixel end, const ShapeStyle& style);
void drawArc(Canvas& canvas, const PixelBox& box, Pixel start, Pixel end, const ShapeStyle& style);
// Fills the box with the brush, within the clip box when one is given.
void fillBox(Canvas& canvas, const PixelBox& box, const Brush& brush, RasterOp op, const PixelBox* clip = nullptr);
// Sets one pixel; nothing outside the image.
void setPixel(Canvas& canvas, Pixel pixel, int rgb);
// The colour of a pixel, -1 outside the image.
int readPixel(Canvas& canvas, Pixel pixel);
// Copies the block of the image within `source` so that its top-left corner lands on `to`,
// combined by the raster operation (the source read before anything is written).
void copyBlock(Canvas& canvas, const PixelBox& source, Pixel to, RasterOp op, const PixelBox* clip);

}  // namespace orva::platform
