/*
 * Paints an array of RGB pixels through Qt, either straight into a canvas or into a fresh image
 * whose pixels are handed back with their box. Both ways check the array, copy it into a QImage
 * and share paintPicture, which applies the turn and picks the target box. They differ in
 * clipping: the canvas painter clips as it draws, while the page rendering cuts its box down
 * beforehand.
 */
#include "platform/qt/picture_drawing.h"

#include "platform/qt/canvas_image.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace orva::platform {

namespace {

// Reads width x height values unchecked, so drawable must have accepted the picture first.
QImage pictureImage(const PictureImage& picture) {
  QImage source(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(source.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      const std::int32_t v = picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)];
      row[x] = qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
    }
  }
  return source;
}

bool drawable(const PictureImage& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.pixels.size() >= static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

QTransform turnOf(const PicturePlacement& placement) {
  return {placement.m11, placement.m12, placement.m21, placement.m22, placement.dx, placement.dy};
}

// The target before the turn: the stretched box, or the picture's own size at the box's corner.
QRect targetOf(const PictureImage& picture, const PicturePlacement& placement) {
  const PixelBox& box = placement.box;
  // Edges are included, hence the + 1: left 10 and right 19 make 10 columns. Unstretched, the
  // box's right and bottom are not used.
  if (placement.stretch) return {box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1};
  return {box.left, box.top, picture.width, picture.height};
}

// Paints with the painter's transform as it stands, the turn applied after it.
void paintPicture(QPainter& painter, const QImage& source, const PictureImage& picture, const PicturePlacement& placement) {
  // With true the turn joins the painter's transform: a point is turned first, then moved by what
  // was already set, such as renderPicture's translation.
  painter.setTransform(turnOf(placement), true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, placement.stretch && placement.smooth);
  painter.drawImage(targetOf(picture, placement), source);
}

}  // namespace

void drawPicture(Canvas& canvas, const PictureImage& picture, const PicturePlacement& placement) {
  if (!drawable(picture)) return;
  QPainter painter(&canvasImage(canvas));
  // The clip is in image pixels: set before the turn.
  if (placement.clip != nullptr && !placement.stretch) {
    const PixelBox& clip = *placement.clip;
    painter.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left + 1, clip.bottom - clip.top + 1));
  }
  paintPicture(painter, pictureImage(picture), picture, placement);
}

GatheredPixels renderPicture(const PictureImage& picture, const PicturePlacement& placement) {
  GatheredPixels out;
  // Right and bottom one less than left and top mean no columns and no rows; every early return
  // hands back this box.
  out.box = {0, 0, -1, -1};
  if (!drawable(picture)) return out;
  // The upright box around the turned target. A quarter turn makes a 30 x 20 target cover 20 x 30
  // pixels.
  QRect covered = turnOf(placement).mapRect(targetOf(picture, placement));
  if (placement.clip != nullptr) {
    const PixelBox& clip = *placement.clip;
    covered &= QRect(clip.left, clip.top, clip.right - clip.left + 1, clip.bottom - clip.top + 1);
  }
  constexpr std::int64_t kLargestRendering = std::int64_t{1} << 26;
  // The product is taken in 64 bits so it cannot overflow. 8192 x 8192 is exactly the limit and
  // passes; anything larger returns the empty box.
  if (covered.isEmpty() || std::int64_t{covered.width()} * covered.height() > kLargestRendering) return out;
  QImage page(covered.size(), QImage::Format_RGB32);
  // Pixels of the box that a slanted picture leaves uncovered come out white, not -1.
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    // Moves the covered box to the image's corner: with covered.left() 80, column 80 is painted in
    // column 0.
    painter.translate(-covered.left(), -covered.top());
    paintPicture(painter, pictureImage(picture), picture, placement);
  }
  // QRect's right() and bottom() are the last column and row inside, which matches PixelBox's
  // included edges.
  out.box = {covered.left(), covered.top(), covered.right(), covered.bottom()};
  out.colours.reserve(static_cast<std::size_t>(covered.width()) * static_cast<std::size_t>(covered.height()));
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) out.colours.push_back(qRed(row[x]) | (qGreen(row[x]) << 8) | (qBlue(row[x]) << 16));
  }
  return out;
}

}  // namespace orva::platform
