/*
 * Draws lines, shapes, boxes and copied blocks onto a canvas, by two routes. Thin lines, solid
 * wide lines, ellipse fills and boxes go straight to the image, while wide dashed lines, polygon
 * and pie fills, arcs and block copies go through the canvas's QPainter. A QPainter keeps its
 * settings between calls, so preparedPainter sets them afresh each time it is used. Shapes are
 * filled first and bordered afterwards, with the same raster operation and clip. The last
 * half-tone brush and the last pen are kept in statics shared by all canvases, so calls belong on
 * one thread.
 */
#include "platform/qt/canvas_drawing.h"

#include "platform/qt/drawable_box.h"
#include "platform/qt/ellipse_spans.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/thin_line.h"
#include "platform/qt/wide_line.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace orva::platform {

namespace {

constexpr double kPixelCentre = 0.5;
constexpr int kHalftoneSize = 8;
constexpr int kSixteenthsPerDegree = 16;
constexpr double kFullTurn = 360.0;

// The cast is unchecked: a canvas handed to these routines must really be an ImageCanvas.
ImageCanvas& imageCanvasOf(Canvas& canvas) { return static_cast<ImageCanvas&>(canvas); }


// In Qt's coordinates pixel 3 covers 3.0 to 4.0, so its centre is 3.5.
QPointF centreOf(Pixel pixel) { return {pixel.x + kPixelCentre, pixel.row + kPixelCentre}; }

QPainter::CompositionMode compositionOf(RasterOp op) {
  switch (op) {
    case RasterOp::Or: return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::And: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::Xor: return QPainter::RasterOp_SourceXorDestination;
    case RasterOp::Copy: break;
  }
  // Source replaces the target pixel outright, with no blending.
  return QPainter::CompositionMode_Source;
}

// The 8 x 8 pattern of a half-tone brush; the last one is kept, since fills repeat it.
QBrush halftoneBrush(int first, int second) {
  static int madeFirst = -1;
  static int madeSecond = -1;
  static QBrush brush;
  // The style test forces the first build even if the colours asked for are themselves -1.
  if (first != madeFirst || second != madeSecond || brush.style() == Qt::NoBrush) {
    QImage pattern(kHalftoneSize, kHalftoneSize, QImage::Format_RGB32);
    for (int row = 0; row < kHalftoneSize; ++row) {
      // Squares with an even x + row take the first colour, the same rule as in brushColourAt. The
      // pattern's size is even, so the rule holds across repeats and both routes give the same
      // half-tone.
      for (int x = 0; x < kHalftoneSize; ++x) pattern.setPixel(x, row, rgbToQt((x + row) % 2 == 0 ? first : second));
    }
    brush = QBrush(pattern);
    madeFirst = first;
    madeSecond = second;
  }
  return brush;
}

QBrush qtBrush(const Brush& brush) {
  switch (brush.kind) {
    case BrushKind::Solid: return QBrush(qtColour(brush.rgb));
    case BrushKind::Halftone: return halftoneBrush(brush.rgb, brush.second);
    case BrushKind::None: break;
  }
  return Qt::NoBrush;
}

// A pen of Qt: one pixel wide draws as a cosmetic line; wider pens are flat-ended when solid and
// square-ended when dashed, with their dashes in units of the width as Qt measures them.
QPen makeQtPen(const Pen& pen) {
  if (!pen.visible) return Qt::NoPen;
  const int width = std::max(pen.width, 1);
  QPen result(qtColour(pen.rgb), width == 1 && pen.dashes.empty() ? 0 : width);
  result.setJoinStyle(Qt::MiterJoin);
  result.setCapStyle(pen.dashes.empty() ? Qt::FlatCap : Qt::SquareCap);
  // Qt multiplies dash lengths by the pen's width, so a dash of 12 pixels with a pen 4 wide is
  // passed as 3. Qt wants pairs of dash and gap; a list of odd length is not passed on and the
  // line stays unbroken.
  if (!pen.dashes.empty() && pen.dashes.size() % 2 == 0) {
    QList<qreal> pattern;
    for (const int length : pen.dashes) pattern.append(static_cast<qreal>(std::max(length, 1)) / width);
    result.setDashPattern(pattern);
  }
  return result;
}

// This is the test for reusing the pen kept in qtPen. A field added to Pen must be compared here
// too, or qtPen would return a pen made for other settings.
bool samePen(const Pen& a, const Pen& b) {
  return a.visible == b.visible && a.rgb == b.rgb && a.width == b.width && a.dashes == b.dashes;
}

// The Qt pen of a pen; the last one is kept, since primitives repeat their pen.
const QPen& qtPen(const Pen& pen) {
  // The two starting values agree, since an invisible pen is NoPen; an invisible pen asked for
  // first is thus answered correctly without a build.
  static Pen made{false, 0, 0, {}};
  static QPen result(Qt::NoPen);
  if (!samePen(pen, made)) {
    result = makeQtPen(pen);
    made = pen;
  }
  // The reference is to the static itself, so a later call with a different pen changes what it
  // shows.
  return result;
}

const QBrush& noBrush() {
  static const QBrush brush(Qt::NoBrush);
  return brush;
}

QPainter& preparedPainter(Canvas& canvas, const QPen& pen, const QBrush& brush, RasterOp op, const PixelBox* clip) {
  QPainter& painter = imageCanvasOf(canvas).painter();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setCompositionMode(compositionOf(op));
  painter.setPen(pen);
  painter.setBrush(brush);
  // Half-tones are anchored to the image's corner, not to the shape, so neighbouring fills join
  // without a seam.
  painter.setBrushOrigin(0, 0);
  if (clip == nullptr) {
    // Without this the clip rectangle of an earlier call would still apply.
    painter.setClipping(false);
  } else {
    // A QRect made from two points includes both, as a PixelBox does: left 2 and right 5 cover 4
    // columns.
    painter.setClipRect(QRect(QPoint(clip->left, clip->top), QPoint(clip->right, clip->bottom)));
  }
  return painter;
}

// Qt fills a curved shape and then strokes its border, where a pen of the fill's own colour would
// invert the border pixels a second time under exclusive-or; the fill covers them already.
bool strokesBorder(const ShapeStyle& style) {
  // Only a pen up to one pixel wide may be left out; a wider border reaches beyond the fill and
  // has to be drawn.
  const bool sameAsFill = style.brush.kind == BrushKind::Solid && style.pen.rgb == style.brush.rgb && style.pen.width <= 1;
  return style.pen.visible && !(sameAsFill && style.op == RasterOp::Xor);
}

bool isThin(const Pen& pen) { return pen.width <= 1; }

bool isThinSolid(const Pen& pen) { return isThin(pen) && pen.dashes.empty(); }

bool isWideSolid(const Pen& pen) { return !isThin(pen) && pen.dashes.empty(); }

// The colour a brush gives a pixel.
unsigned int brushColourAt(const Brush& brush, std::int64_t x, std::int64_t row) {
  // The lowest bit gives the right parity for negative sums too. Pixel (3, 4) sums to 7, which is
  // odd, and takes the second colour of a half-tone.
  const bool even = ((x + row) & 1) == 0;
  return rgbToQt(brush.kind == BrushKind::Halftone && !even ? brush.second : brush.rgb);
}

// The ellipse of the box pixel by pixel: all its pixels in the brush, or its border in the colour.
void paintEllipse(QImage& image, const PixelBox& box, const Brush& paint, bool borderOnly, RasterOp op,
                  const PixelBox* clip) {
  const EllipseSpans ellipse(box);
  const DrawableBox drawable = drawableBox(image, clip);
  // Rows are cut to the drawable part first, so a huge ellipse costs no more than its visible
  // rows.
  for (std::int64_t row = std::max(drawable.top, ellipse.top()); row <= std::min(drawable.bottom, ellipse.bottom()); ++row) {
    std::int64_t first = 0, last = 0, firstAbove = 0, lastAbove = -1, firstBelow = 0, lastBelow = -1;
    if (!ellipse.span(row, first, last)) continue;
    // The neighbouring rows are asked of the ellipse and not of the clip, so a clipped ellipse
    // gets no false border along the clip's edge.
    const bool above = ellipse.span(row - 1, firstAbove, lastAbove);
    const bool below = ellipse.span(row + 1, firstBelow, lastBelow);
    // The row is addressed as 32-bit pixels, so the image's format must have four bytes a pixel.
    auto* pixels = reinterpret_cast<unsigned int*>(image.scanLine(static_cast<int>(row)));
    for (std::int64_t x = std::max(first, drawable.left); x <= std::min(last, drawable.right); ++x) {
      // A pixel is border when its left, right, upper or lower neighbour lies outside the ellipse.
      // If this row spans 2 to 9, the row above 4 to 7 and the row below 2 to 9, the border pixels
      // are 2, 3, 8 and 9.
      const bool border = x == first || x == last || !above || x < firstAbove || x > lastAbove || !below ||
                          x < firstBelow || x > lastBelow;
      if (borderOnly && !border) continue;
      // Each pixel is combined once per pass, so exclusive-or cannot cancel itself within the
      // border.
      combinePixel(pixels[x], brushColourAt(paint, x, row), op);
    }
  }
}

// The box's outer edges (the inside is filled up to them) and the path a pen follows through the
// centres of its outermost pixels.
QRectF fillRectOf(const PixelBox& box) {
  // Right and bottom are inclusive, hence the added 1: left 2 and right 5 give a width of 4.
  // Converting before subtracting keeps edges far apart from overflowing an int.
  return {static_cast<qreal>(box.left), static_cast<qreal>(box.top), static_cast<qreal>(box.right) - box.left + 1.0,
          static_cast<qreal>(box.bottom) - box.top + 1.0};
}
// Columns 2 to 5 fill from 2.0 to 6.0, and the outline runs from 2.5 to 5.5.
QRectF outlineRectOf(const PixelBox& box) { return fillRectOf(box).adjusted(kPixelCentre, kPixelCentre, -kPixelCentre, -kPixelCentre); }

// The corners may come in either order; Qt's rectangles and the loops in fillBox need the smaller
// one first.
PixelBox ordered(const PixelBox& box) {
  return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
          std::max(box.top, box.bottom)};
}

// The angle on the ellipse of the box (degrees counter-clockwise as seen, as Qt measures arcs) of
// the ray from its centre through the point.
double ellipseAngle(const QRectF& rect, Pixel point) {
  // Dividing by the half-axes turns the ellipse into a circle, and y is negated because rows grow
  // downwards. In a box 200 wide and 100 high, a point 100 right of the centre and 50 above it
  // lies at 45 degrees. For a box one pixel wide the half-axis of 0.5 is raised to 1.
  const QPointF at = centreOf(point) - rect.center();
  const double across = std::max(rect.width() / 2.0, 1.0);
  const double down = std::max(rect.height() / 2.0, 1.0);
  return std::atan2(-at.y() / down, at.x() / across) * 180.0 / std::numbers::pi;
}

// Start and span of the sector in Qt's sixteenths of a degree; a span of nothing is the full turn.
void sectorAngles(const QRectF& rect, Pixel start, Pixel end, int& from, int& span) {
  const double first = ellipseAngle(rect, start);
  // The angles lie between -180 and 180, so a full turn is added before the remainder is taken.
  // From 170 to -170 gives -340 + 360 = 20 degrees, counter-clockwise.
  double turn = std::fmod(ellipseAngle(rect, end) - first + kFullTurn, kFullTurn);
  if ((start.x == end.x && start.row == end.row) || turn <= 0.0 || !std::isfinite(turn)) turn = kFullTurn;
  from = static_cast<int>(std::lround(first * kSixteenthsPerDegree));
  // A turn just short of 360 degrees can round up to 5760 sixteenths, which the callers then treat
  // as the full ellipse.
  span = static_cast<int>(std::lround(turn * kSixteenthsPerDegree));
}

}  // namespace

// Moves the end one step further where that keeps the line's direction exactly: on horizontal,
// vertical and 45-degree lines. From (2, 2) to (5, 5) gives (6, 6). On another slope the step
// would bend the line, so the end is returned as it came, and setEnd is true if the pen is at most
// one pixel wide.
Pixel solidLineEnd(Pixel from, Pixel to, int penWidth, bool& setEnd) {
  // The sum is made in 64 bits and clamped, so a step beyond the largest int stays at that value.
  const auto plus = [](int value, std::int64_t step) {
    return static_cast<int>(std::clamp<std::int64_t>(value + step, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  };
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.row < to.row ? 1 : -1;
  setEnd = false;
  // A line of no length ends up here as well; sy is then -1 and the end moves one row up.
  if (from.x == to.x) return {to.x, plus(to.row, sy)};
  if (from.row == to.row) return {plus(to.x, sx), to.row};
  if (std::abs(std::int64_t{to.x} - from.x) == std::abs(std::int64_t{to.row} - from.row)) {
    return {plus(to.x, sx), plus(to.row, sy)};
  }
  setEnd = penWidth <= 1;
  return to;
}

void drawLine(Canvas& canvas, Pixel from, Pixel to, const Pen& pen, RasterOp op) {
  if (!pen.visible) return;
  if (isThin(pen)) {
    DashPhase phase;
    drawThinLine(imageCanvasOf(canvas).image(), from, to, rgbToQt(pen.rgb), op, pen.dashes, phase);
    return;
  }
  if (isWideSolid(pen)) {
    const Pixel ends[] = {from, to};
    drawWideLines(imageCanvasOf(canvas).image(), ends, pen.width, rgbToQt(pen.rgb), op);
    return;
  }
  // Only pens that are both wide and dashed get this far.
  preparedPainter(canvas, qtPen(pen), noBrush(), op, nullptr).drawLine(centreOf(from), centreOf(to));
}

void drawPolyline(Canvas& canvas, std::span<const Pixel> points, const Pen& pen, RasterOp op) {
  if (!pen.visible || points.size() < 2) return;
  if (isThin(pen)) {
    QImage& image = imageCanvasOf(canvas).image();
    // One phase is handed through all segments, so the dashes can run on around a corner instead
    // of starting anew at each point.
    DashPhase phase;
    for (std::size_t k = 1; k < points.size(); ++k) {
      drawThinLine(image, points[k - 1], points[k], rgbToQt(pen.rgb), op, pen.dashes, phase);
    }
    return;
  }
  if (isWideSolid(pen)) {
    drawWideLines(imageCanvasOf(canvas).image(), points, pen.width, rgbToQt(pen.rgb), op);
    return;
  }
  QPolygonF line;
  for (const Pixel& point : points) line.append(centreOf(point));
  preparedPainter(canvas, qtPen(pen), noBrush(), op, nullptr).drawPolyline(line);
}

void drawPolygon(Canvas& canvas, std::span<const Pixel> points, const ShapeStyle& style) {
  if (points.empty()) return;
  QPolygonF shape;
  for (const Pixel& point : points) shape.append(centreOf(point));
  if (style.brush.kind != BrushKind::None) {
    // With the odd-even rule, a part that a self-crossing outline encloses twice stays unfilled.
    preparedPainter(canvas, Qt::NoPen, qtBrush(style.brush), style.op, style.clip).drawPolygon(shape, Qt::OddEvenFill);
  }
  if (!strokesBorder(style)) return;
  // Wide pens go through Qt here even when solid, unlike in drawPolyline, so that the painter
  // closes the outline and applies the clip.
  if (!isThin(style.pen)) {
    preparedPainter(canvas, qtPen(style.pen), noBrush(), style.op, style.clip).drawPolygon(shape);
    return;
  }
  // The border pixel by pixel, each side leaving out its last pixel, which the next side draws.
  QImage& image = imageCanvasOf(canvas).image();
  DashPhase phase;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // The remainder leads the last side back to the first point: with 4 points, side 3 runs from
    // point 3 to point 0.
    drawThinLine(image, points[k], points[(k + 1) % points.size()], rgbToQt(style.pen.rgb), style.op, style.pen.dashes,
                 phase, style.clip);
  }
}

void drawEllipse(Canvas& canvas, const PixelBox& box, const ShapeStyle& style) {
  QImage& image = imageCanvasOf(canvas).image();
  if (style.brush.kind != BrushKind::None) paintEllipse(image, box, style.brush, false, style.op, style.clip);
  if (!strokesBorder(style)) return;
  if (isThinSolid(style.pen)) {
    // The border comes from the same spans as the fill, so it lies exactly on the fill's outermost
    // pixels.
    paintEllipse(image, box, Brush{BrushKind::Solid, style.pen.rgb, 0}, true, style.op, style.clip);
  } else {
    preparedPainter(canvas, qtPen(style.pen), noBrush(), style.op, style.clip).drawEllipse(outlineRectOf(ordered(box)));
  }
}

void drawSector(Canvas& canvas, const PixelBox& box, Pixel start, Pixel end, const ShapeStyle& style) {
  const PixelBox covered = ordered(box);
  int from = 0;
  int span = 0;
  sectorAngles(fillRectOf(covered), start, end, from, span);
  // A full turn is 360 * 16 = 5760. It is drawn as an ellipse because a pie would add lines from
  // the centre to the rim.
  if (span >= kFullTurn * kSixteenthsPerDegree) {
    drawEllipse(canvas, box, style);
    return;
  }
  if (style.brush.kind != BrushKind::None) {
    preparedPainter(canvas, Qt::NoPen, qtBrush(style.brush), style.op, style.clip).drawPie(fillRectOf(covered), from, span);
  }
  if (strokesBorder(style)) {
    preparedPainter(canvas, qtPen(style.pen), noBrush(), style.op, style.clip).drawPie(outlineRectOf(covered), from, span);
  }
}

void drawArc(Canvas& canvas, const PixelBox& box, Pixel start, Pixel end, const ShapeStyle& style) {
  if (!style.pen.visible) return;
  const PixelBox covered = ordered(box);
  int from = 0;
  int span = 0;
  sectorAngles(fillRectOf(covered), start, end, from, span);
  if (span >= kFullTurn * kSixteenthsPerDegree) {
    ShapeStyle outline = style;
    // Taking out the brush leaves only the outline. It also keeps strokesBorder from dropping the
    // border under exclusive-or when pen and brush share a colour.
    outline.brush.kind = BrushKind::None;
    drawEllipse(canvas, box, outline);
    return;
  }
  preparedPainter(canvas, qtPen(style.pen), noBrush(), style.op, style.clip).drawArc(outlineRectOf(covered), from, span);
}

void fillBox(Canvas& canvas, const PixelBox& box, const Brush& brush, RasterOp op, const PixelBox* clip) {
  if (brush.kind == BrushKind::None) return;
  // Pixel by pixel into the image, as Qt's painter fills a box of whole pixels, without the
  // painter's set-up per box: the section plots send tens of thousands of small boxes.
  QImage& image = imageCanvasOf(canvas).image();
  const PixelBox inside = ordered(box);
  const DrawableBox drawable = drawableBox(image, clip);
  const std::int64_t left = std::max<std::int64_t>(inside.left, drawable.left);
  const std::int64_t right = std::min<std::int64_t>(inside.right, drawable.right);
  const std::int64_t top = std::max<std::int64_t>(inside.top, drawable.top);
  const std::int64_t bottom = std::min<std::int64_t>(inside.bottom, drawable.bottom);
  // A box wholly outside the image or the clip ends here, before a row is touched.
  if (left > right || top > bottom) return;
  for (std::int64_t row = top; row <= bottom; ++row) {
    auto* pixels = reinterpret_cast<unsigned int*>(image.scanLine(static_cast<int>(row)));
    for (std::int64_t x = left; x <= right; ++x) combinePixel(pixels[x], brushColourAt(brush, x, row), op);
  }
}

void setPixel(Canvas& canvas, Pixel pixel, int rgb) {
  QImage& image = imageCanvasOf(canvas).image();
  // Pixels outside the image are ignored; without this test the write would land outside the row.
  if (!image.valid(pixel.x, pixel.row)) return;
  combinePixel(reinterpret_cast<unsigned int*>(image.scanLine(pixel.row))[pixel.x], rgbToQt(rgb), RasterOp::Copy);
}

int readPixel(Canvas& canvas, Pixel pixel) {
  const QImage& image = imageCanvasOf(canvas).image();
  // Callers have to test for -1, the answer for a pixel outside the image, before using the result
  // as a colour.
  if (!image.valid(pixel.x, pixel.row)) return -1;
  return qtToRgb(image.pixel(pixel.x, pixel.row));
}

void copyBlock(Canvas& canvas, const PixelBox& source, Pixel to, RasterOp op, const PixelBox* clip) {
  QImage& image = imageCanvasOf(canvas).image();
  const PixelBox box = ordered(source);
  // Only the part of the source inside the image is read; the target moves with its corner.
  const std::int64_t left = std::max(box.left, 0);
  const std::int64_t top = std::max(box.top, 0);
  const std::int64_t right = std::min(box.right, image.width() - 1);
  const std::int64_t bottom = std::min(box.bottom, image.height() - 1);
  if (left > right || top > bottom) return;
  // If the source starts at -5 and the target at 10, five columns are cut off and the rest goes to
  // 15.
  const std::int64_t x = std::int64_t{to.x} + (left - box.left);
  const std::int64_t row = std::int64_t{to.row} + (top - box.top);
  // Blocks that miss the image are dropped in 64 bits, which also keeps the later casts to int
  // within range.
  if (x > image.width() || row > image.height() || x + (right - left) < 0 || row + (bottom - top) < 0) return;
  // The block is copied out before drawing, so source and target may overlap.
  const QImage block = image.copy(QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                                        QPoint(static_cast<int>(right), static_cast<int>(bottom))));
  preparedPainter(canvas, Qt::NoPen, noBrush(), op, clip).drawImage(QPoint(static_cast<int>(x), static_cast<int>(row)), block);
}

}  // namespace orva::platform
