#pragma once
// The pixels of a window's image, row by row, for tests that compare what was drawn (exclusive-or
// drawing done twice leaves the image as it was).

#include "toolkit/window/window_table.h"

#include <vector>

namespace orva::testing_support {

inline std::vector<int> windowImage(int window) {
  const platform::Canvas& canvas = *windowCanvas(window);
  std::vector<int> pixels;
  pixels.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

}  // namespace orva::testing_support
