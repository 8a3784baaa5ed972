#pragma once
// The pixels of an image that drawing may touch: the whole image, or its part within a clip box.

#include "platform/qt/canvas_drawing.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace orva::platform {

// Edges included; left > right or top > bottom when nothing may be drawn.
struct DrawableBox {
  std::int64_t left = 0, top = 0, right = -1, bottom = -1;
};

inline DrawableBox drawableBox(const QImage& image, const PixelBox* clip) {
  DrawableBox box{0, 0, image.width() - 1, image.height() - 1};
  if (clip != nullptr) {
    box.left = std::max<std::int64_t>(box.left, clip->left);
    box.top = std::max<std::int64_t>(box.top, clip->top);
    box.right = std::min<std::int64_t>(box.right, clip->right);
    box.bottom = std::min<std::int64_t>(box.bottom, clip->bottom);
  }
  return box;
}

}  // namespace orva::platform
