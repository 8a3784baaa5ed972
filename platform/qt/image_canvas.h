#pragma once
// A drawing surface kept in an RGB32 image of its widget's size: what a window's client area and
// a dialog's graphics field draw into. The widget shows the image; growing keeps what is drawn.
// A painter may stay open on the image between drawing calls (painter()); every other way of
// painting on the image, and every change of its size, ends it first.

#include "platform/qt/native_window.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <memory>

namespace orva::platform {

class ImageCanvas : public Canvas {
 public:
  explicit ImageCanvas(int background);

  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }
  void fillRect(int x1, int y1, int x2, int y2, int rgb) override;
  void drawLine(int x1, int y1, int x2, int y2, int rgb, RasterMode mode) override;
  int pixel(int x, int y) const override;

  QImage& image() { return image_; }
  // Follows a new widget size: the image keeps its pixels, new parts take the background.
  void resizeImage(QSize size);

  // The painter kept open on the image (begun at the first call after it was ended).
  QPainter& painter();
  void endPainting();

 private:
  unsigned int background_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;  // after image_: ended before the image goes
};

}  // namespace orva::platform
