/*
 * Draws into an RGB32 image that is at least one pixel in each direction. Qt allows one active
 * painter on an image, so fillRect(), drawLine() and a real change of size first end the painter
 * that painter() keeps open, then use a short-lived one.
 */
#include "platform/qt/image_canvas.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace orva::platform {

namespace {

constexpr unsigned int kWhite = 0xFFFFFFFFu;

}  // namespace

QImage& canvasImage(Canvas& canvas) {
  auto& imageCanvas = static_cast<ImageCanvas&>(canvas);
  imageCanvas.endPainting();
  return imageCanvas.image();
}

// A negative background means white.
ImageCanvas::ImageCanvas(int background)
    : background_(background < 0 ? kWhite : rgbToQt(background)), image_(1, 1, QImage::Format_RGB32) {
  image_.fill(background_);
}

void ImageCanvas::fillRect(int x1, int y1, int x2, int y2, int rgb) {
  endPainting();
  // Corners may come in either order and both are included: (5, 5) to (2, 2) fills 4 by 4 pixels.
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  QPainter painter(&image_);
  painter.fillRect(area.intersected(image_.rect()), QColor::fromRgb(rgbToQt(rgb)));
}

void ImageCanvas::drawLine(int x1, int y1, int x2, int y2, int rgb, RasterMode mode) {
  endPainting();
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Drawing the same line a second time in this mode restores the pixels beneath it.
  if (mode == RasterMode::Xor) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(QColor::fromRgb(rgbToQt(rgb)), 0));
  if (x1 == x2 && y1 == y2) {
    painter.drawPoint(x1, y1);
  } else {
    painter.drawLine(x1, y1, x2, y2);
  }
}

int ImageCanvas::pixel(int x, int y) const {
  if (!image_.valid(x, y)) return -1;
  return qtToRgb(image_.pixel(x, y));
}

void ImageCanvas::resizeImage(QSize size) {
  size = size.expandedTo(QSize(1, 1));
  if (size == image_.size()) return;
  // The open painter refers to image_, which is replaced below.
  endPainting();
  QImage grown(size, QImage::Format_RGB32);
  grown.fill(background_);
  QPainter painter(&grown);
  // Shrinking cuts off what lies outside, and growing again shows background there.
  painter.drawImage(0, 0, image_);
  painter.end();
  image_ = std::move(grown);
}

QPainter& ImageCanvas::painter() {
  if (painter_ == nullptr) painter_ = std::make_unique<QPainter>(&image_);
  return *painter_;
}

void ImageCanvas::endPainting() { painter_.reset(); }

}  // namespace orva::platform
