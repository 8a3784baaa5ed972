/*
 * Keeps one canvas for each bitmap slot and matches it to the bitmap table whenever it is asked
 * for. A size change found then replaces the canvas with a white one.
 */
#include "toolkit/graphics/bitmap_surfaces.h"

#include "platform/qt/memory_canvas.h"
#include "toolkit/graphics/hardcopy_standin.h"

#include <array>
#include <memory>

namespace orva {

namespace {

constexpr int kWhite = 0xFFFFFF;

std::array<std::unique_ptr<platform::Canvas>, kBitmapSlots>& bitmapImages() {
  static std::array<std::unique_ptr<platform::Canvas>, kBitmapSlots> images;
  return images;
}

}  // namespace

// The canvas stays owned here. The pointer holds only until a later call finds the slot resized or
// empty, or until releaseBitmapSurfaces runs, so fetch it anew rather than keep it.
platform::Canvas* bitmapSurface(int slot) {
  if (slot < 0 || slot >= kBitmapSlots) return nullptr;
  const auto index = static_cast<std::size_t>(slot);
  const BitmapSize& size = bitmapTable()[index];
  std::unique_ptr<platform::Canvas>& image = bitmapImages()[index];
  if (size.width <= 0 || size.height <= 0) {
    image.reset();
    return nullptr;
  }
  if (image == nullptr || image->width() != size.width || image->height() != size.height) {
    image = platform::createMemoryCanvas(size.width, size.height, kWhite);
  }
  return image.get();
}

void releaseBitmapSurfaces() {
  for (std::unique_ptr<platform::Canvas>& image : bitmapImages()) image.reset();
}

}  // namespace orva
