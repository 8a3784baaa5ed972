// The page painting on a Qt painter. The device's pixel rules are coded here rather than left to
// Qt: where lines end, flat or square ends, the dash lengths in pixels, the boxes of ellipses and
// sectors (right column and bottom row outside) and the full ellipse of coincident rays.

#include "platform/qt/qt_page_painter.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/text_font_qt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orva::platform {

namespace {

constexpr int kQtArcUnitsPerDegree = 16;
constexpr double kCentre = 0.5;  // from a pixel's corner to its centre
// How far a thin line reaches beyond its end pixels' centres along each axis: out of the end
// pixel's diamond (a line ending inside it leaves the pixel out), never into the next pixel.
constexpr double kReach = 0.45;
constexpr double kFullCircle = 360.0;


int stepTowards(int from, int to) { return from < to ? 1 : (from > to ? -1 : 0); }

// The last pixel a line from `from` to `to` covers when the pixel at `to` is left out: one step
// back along a vertical, horizontal or diagonal line; the end itself along any other.
QPoint lastCovered(Pixel from, Pixel to) {
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.row - from.row);
  if (dx == 0 || dy == 0 || dx == dy) {
    return {to.x - stepTowards(from.x, to.x), to.row - stepTowards(from.row, to.row)};
  }
  return {to.x, to.row};
}

// The angle of the ray from the box's centre through the point, on the ellipse's own circle
// (Qt measures angles that way), degrees counter-clockwise as seen.
double rayAngle(const QRectF& box, Pixel point) {
  const double rx = std::max(box.width() / 2.0, 1e-9);
  const double ry = std::max(box.height() / 2.0, 1e-9);
  const QPointF centre = box.center();
  const double angle = std::atan2(-(point.row - centre.y()) / ry, (point.x - centre.x()) / rx);
  return angle * 180.0 / std::numbers::pi;
}

class QtPagePainter final : public PagePainter {
 public:
  explicit QtPagePainter(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
  }

  void setClip(const PixelBox* box) override {
    if (box == nullptr) {
      painter_.setClipping(false);
      return;
    }
    painter_.setClipRect(QRect(QPoint(box->left, box->top), QPoint(box->right, box->bottom)));
  }

  void line(Pixel from, Pixel to, const PagePen& pen) override {
    if (!pen.visible || (from.x == to.x && from.row == to.row)) return;
    setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    if (!thin(pen)) {
      QPainterPath path(centre(QPoint(from.x, from.row)));
      path.lineTo(centre(QPoint(to.x, to.row)));
      strokeWide(path, pen);
      return;
    }
    // From just before the first pixel's centre to just beyond the last one's along the line's
    // step, so that both are covered and no further pixel is touched.
    const QPoint last = lastCovered(from, to);
    const QPointF step(stepTowards(from.x, to.x) * kReach, stepTowards(from.row, to.row) * kReach);
    const bool straight = last != QPoint(to.x, to.row);
    const QPointF reach = straight ? step : QPointF();
    painter_.drawLine(centre(QPoint(from.x, from.row)) - reach, centre(last) + reach);
  }

  void polyline(std::span<const Pixel> points, const PagePen& pen) override {
    if (!pen.visible || points.size() < 2) return;
    if (thin(pen)) {
      for (std::size_t k = 1; k < points.size(); ++k) line(points[k - 1], points[k], pen);
      return;
    }
    QPainterPath path(centre(QPoint(points[0].x, points[0].row)));
    for (const Pixel& p : points.subspan(1)) path.lineTo(centre(QPoint(p.x, p.row)));
    strokeWide(path, pen);
  }

  void polygon(std::span<const Pixel> points, const PagePen& pen, const PageBrush& brush) override {
    if (points.size() < 2) return;
    QPolygonF shape;
    for (const Pixel& p : points) shape << QPointF(p.x, p.row);
    if (brush.visible) {
      QPainterPath path;
      path.setFillRule(Qt::OddEvenFill);
      path.addPolygon(shape);
      painter_.fillPath(path, qtColour(brush.rgb));
    }
    if (pen.visible) {
      std::vector<Pixel> closed(points.begin(), points.end());
      closed.push_back(points.front());
      polyline(closed, pen);
    }
  }

  void ellipse(const PixelBox& box, const PagePen& pen, const PageBrush& brush) override {
    const QRectF rect = boxRect(box);
    if (brush.visible) {
      QPainterPath path;
      path.addEllipse(rect);
      painter_.fillPath(path, qtColour(brush.rgb));
    }
    if (pen.visible) {
      setPen(pen);
      painter_.setBrush(Qt::NoBrush);
      painter_.drawEllipse(strokeRect(rect));
    }
  }

  void sector(const PixelBox& box, Pixel start, Pixel end, const PagePen& pen, const PageBrush& brush,
              bool arcOnly) override {
    const QRectF rect = boxRect(box);
    const double from = rayAngle(rect, start);
    double span = std::fmod(rayAngle(rect, end) - from + 2.0 * kFullCircle, kFullCircle);
    if (span <= 0.0 || (start.x == end.x && start.row == end.row)) span = kFullCircle;
    if (brush.visible && !arcOnly) {
      QPainterPath path;
      path.moveTo(rect.center());
      path.arcTo(rect, from, span);
      path.closeSubpath();
      painter_.fillPath(path, qtColour(brush.rgb));
    }
    if (!pen.visible) return;
    setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    const auto a = static_cast<int>(std::lround(from * kQtArcUnitsPerDegree));
    const auto b = static_cast<int>(std::lround(span * kQtArcUnitsPerDegree));
    if (arcOnly) {
      painter_.drawArc(strokeRect(rect), a, b);
    } else {
      painter_.drawPie(strokeRect(rect), a, b);
    }
  }

  void fillBox(const PixelBox& box, int rgb) override {
    if (box.right <= box.left || box.bottom <= box.top) return;
    painter_.fillRect(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), qtColour(rgb));
  }

  void setPixel(Pixel pixel, int rgb) override { painter_.fillRect(QRect(pixel.x, pixel.row, 1, 1), qtColour(rgb)); }

  void drawPixels(const GatheredPixels& pixels) override {
    const int width = pixels.box.right - pixels.box.left + 1;
    const int height = pixels.box.bottom - pixels.box.top + 1;
    if (width <= 0 || height <= 0 || pixels.colours.size() != static_cast<std::size_t>(width) * height) return;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int row = 0; row < height; ++row) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
      for (int x = 0; x < width; ++x) {
        const std::int32_t c = pixels.colours[static_cast<std::size_t>(row) * width + x];
        line[x] = c < 0 ? qRgba(0, 0, 0, 0) : rgbToQt(c);
      }
    }
    painter_.drawImage(QPoint(pixels.box.left, pixels.box.top), image);
  }

  TextFontMetrics setFont(const TextFontRequest& request) override {
    request_ = request;
    font_ = qtFontFor(request);
    const QFontMetrics metrics(font_, painter_.device());
    return {metrics.averageCharWidth(), metrics.ascent() + metrics.descent(), metrics.ascent()};
  }

  int textWidth(std::string_view text) override {
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(qtTextFor(request_, text));
  }

  void text(std::string_view text, const TextPlacement& placement) override {
    const QString characters = qtTextFor(request_, text);
    const QFontMetrics metrics(font_, painter_.device());
    const int advance = metrics.horizontalAdvance(characters);
    const int start = placement.align == 1 ? -advance / 2 : (placement.align == 2 ? -advance : 0);
    painter_.save();
    painter_.translate(placement.x, placement.y);
    if (request_.angle != 0) painter_.rotate(-request_.angle);
    if (placement.opaque) {
      painter_.fillRect(QRect(start, -metrics.ascent(), advance, metrics.ascent() + metrics.descent()),
                        qtColour(placement.background));
    }
    painter_.setFont(font_);
    painter_.setPen(qtColour(placement.rgb));
    painter_.drawText(QPoint(start, 0), characters);
    painter_.restore();
  }

 private:
  static bool thin(const PagePen& pen) { return pen.width <= 1; }

  // The point a stroke passes through for a pixel: its centre.
  static QPointF centre(QPoint p) { return {p.x() + kCentre, p.y() + kCentre}; }

  // The box whose right column and bottom row lie outside the shape.
  static QRectF boxRect(const PixelBox& box) {
    return QRectF(box.left, box.top, box.right - box.left, box.bottom - box.top);
  }
  // The outline through the centres of the shape's edge pixels.
  static QRectF strokeRect(const QRectF& rect) {
    return rect.adjusted(kCentre, kCentre, kCentre - 1.0, kCentre - 1.0);
  }

  // A wide pen's stroke as the filled outline of the path: the pixels its area covers, as a fill
  // covers them (Qt's wide aliased lines lose a row of even widths).
  void strokeWide(const QPainterPath& path, const PagePen& pen) {
    setPen(pen);
    QPainterPathStroker stroker(painter_.pen());
    painter_.fillPath(stroker.createStroke(path), qtColour(pen.rgb));
  }

  void setPen(const PagePen& pen) {
    QPen q(qtColour(pen.rgb));
    const int width = std::max(pen.width, 1);
    q.setWidth(thin(pen) ? 0 : width);
    q.setCosmetic(thin(pen));
    q.setCapStyle(pen.squareCaps && !thin(pen) ? Qt::SquareCap : Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    if (!pen.dashes.empty()) {
      // Qt counts dashes in pen widths (square ends reach half a width beyond each dash, as the
      // printer's do: the gaps given are widened for them).
      QList<qreal> pattern;
      for (const int length : pen.dashes) pattern << static_cast<double>(std::max(length, 1)) / (thin(pen) ? 1 : width);
      if (pattern.size() % 2 != 0) pattern << pattern.back();
      q.setDashPattern(pattern);
    }
    painter_.setPen(q);
  }

  QPainter& painter_;
  QFont font_;
  TextFontRequest request_;
};

}  // namespace

std::unique_ptr<PagePainter> createQtPagePainter(QPainter& painter) {
  return std::make_unique<QtPagePainter>(painter);
}

}  // namespace orva::platform
