#pragma once
// Drawing a picture (an array of RGB pixels) into a canvas or onto a page: at its own size from a corner, clipped,
// or stretched into a box, fast or smoothly, under a turn of the page. No Qt in this header.

#include "platform/qt/canvas_drawing.h"
#include "platform/qt/native_window.h"
#include "platform/qt/page_painter.h"

#include <cstdint>
#include <span>

namespace orva::platform {

// The picture: width x height values r + 256 g + 65536 b (the top byte ignored), columns fastest,
// top row first.
struct PictureImage {
  int width = 0;
  int height = 0;
  std::span<const std::int32_t> pixels;
};

// Where it goes, in image pixels: unstretched its top-left corner at (box.left, box.top), clipped to
// clip when there is one; stretched it fills box (edges included). A turn maps every point (x, y)
// to (m11 x + m21 y + dx, m12 x + m22 y + dy) first (the identity: none).
struct PicturePlacement {
  PixelBox box;
  bool stretch = false;
  bool smooth = false;
  const PixelBox* clip = nullptr;
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};

void drawPicture(Canvas& canvas, const PictureImage& picture, const PicturePlacement& placement);

// The placed picture as the pixels of the box it covers (within the clip), for a page painter's
// drawPixels; an empty box when it covers nothing.
GatheredPixels renderPicture(const PictureImage& picture, const PicturePlacement& placement);

}  // namespace orva::platform
