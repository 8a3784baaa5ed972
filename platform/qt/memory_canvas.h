#pragma once
// Drawing surfaces without a window: images kept in memory (the memory bitmaps), drawn on like a
// window's image. No Qt in this header.

#include "platform/qt/native_window.h"

#include <memory>
#include <string_view>

namespace orva::platform {

// An image of width x height pixels (at least 1 x 1) filled with the colour r + 256 g + 65536 b.
std::unique_ptr<Canvas> createMemoryCanvas(int width, int height, int background);

// An image holding an XPM picture; nullptr when the text is no readable XPM image.
std::unique_ptr<Canvas> createXpmCanvas(std::string_view xpm);

}  // namespace orva::platform
