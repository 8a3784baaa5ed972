/*
 * Creates canvases backed by an in-memory image, either filled with a background colour or taken
 * from an XPM picture.
 */
#include "platform/qt/memory_canvas.h"

#include "platform/qt/image_canvas.h"
#include "platform/qt/xpm_image.h"

namespace orva::platform {

namespace {

class MemoryCanvas final : public ImageCanvas {
 public:
  MemoryCanvas(int width, int height, int background) : ImageCanvas(background) {
    resizeImage(QSize(width, height));
  }
  void show() override {}
};

}  // namespace

std::unique_ptr<Canvas> createMemoryCanvas(int width, int height, int background) {
  return std::make_unique<MemoryCanvas>(width, height, background);
}

std::unique_ptr<Canvas> createXpmCanvas(std::string_view xpm) {
  const QImage picture = readXpm(xpm);
  if (picture.isNull()) return nullptr;
  auto canvas = std::make_unique<MemoryCanvas>(picture.width(), picture.height(), 0xFFFFFF);
  // Replaces the white image as a whole; converting the picture first keeps the pixel format the
  // canvas was created with.
  canvas->image() = picture.convertToFormat(canvas->image().format());
  return canvas;
}

}  // namespace orva::platform
