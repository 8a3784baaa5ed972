// A widget's pixels as it paints itself (see widget_picture.h).

#include "platform/qt/widget_picture_qt.h"

#include "platform/qt/qt_text.h"

#include <QImage>
#include <QWidget>

namespace orva::platform {

// The copy holds plain ints, so it can be read after the widget is gone.
WidgetPicture pictureOf(QWidget& widget) {
  const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  WidgetPicture picture;
  // The size comes from the image, since a screen scaled by 2 gives twice the widget's own width.
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  // Rows outermost, the order at() indexes.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) picture.pixels.push_back(qtToRgb(image.pixel(x, y)));
  }
  return picture;
}

}  // namespace orva::platform
