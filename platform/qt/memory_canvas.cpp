#include "platform/qt/memory_canvas.h"

#include "platform/qt/image_canvas.h"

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

}  // namespace orva::platform
