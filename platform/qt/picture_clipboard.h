#pragma once
// Pictures on the clipboard: a metafile's bytes under their type ("image/x-wmf", "image/x-emf")
// together with a PNG painted from the same drawing, which other programs on Linux paste. The
// clipboard's contents live while the program runs. No Qt in this header.

#include "platform/qt/page_painter.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace orva::platform {

class ClipboardPicture {
 public:
  virtual ~ClipboardPicture() = default;
  // The painting of the picture in its own units, scaled onto the PNG's pixels.
  virtual PagePainter& page() = 0;
  // Puts the bytes under the type and the PNG on the clipboard in place of what it held; false
  // when no clipboard can be had.
  virtual bool deliver(std::string_view mimeType, std::span<const std::uint8_t> bytes) = 0;
};

// A white picture of width x height units on pixelsWide x pixelsHigh pixels.
std::unique_ptr<ClipboardPicture> createClipboardPicture(int width, int height, int pixelsWide, int pixelsHigh);

// Puts a bitmap of width x height pixels (r + 256 g + 65536 b, columns fastest, top row first) on
// the clipboard in place of what it held; false when no clipboard can be had.
bool putClipboardBitmap(int width, int height, std::span<const std::int32_t> pixels);

// The bitmap the clipboard holds, as putClipboardBitmap takes it; empty (width and height 0) when
// it holds none.
std::vector<std::int32_t> clipboardBitmap(int& width, int& height);

// Whether a clipboard can be had.
bool clipboardReachable();

// What the clipboard holds under the type; empty when nothing.
std::vector<std::uint8_t> clipboardBytes(std::string_view mimeType);

// Test switch: with it on no clipboard can be had.
void setNoClipboardForTests(bool none);

}  // namespace orva::platform
