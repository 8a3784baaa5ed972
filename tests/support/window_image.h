#pragma once
// The pixels of a window's image, row by row, for tests that compare what was drawn (exclusive-or
// drawing done twice leaves the image as it was).

#include "tests/support/grey_image.h"
#include "toolkit/window/window_table.h"

#include <string>
#include <vector>

namespace orva::testing_support {

// The canvas's pixels, top row first.
inline std::vector<int> canvasImage(const platform::Canvas& canvas) {
  std::vector<int> pixels;
  pixels.reserve(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

inline std::vector<int> windowImage(int window) { return canvasImage(*windowCanvas(window)); }

// The window's picture (width x height pixels) as grey pixels; no pixels when its size differs.
inline GreyPage windowGrey(int window, int width, int height) {
  GreyPage shown{width, height, std::string(static_cast<std::size_t>(width * height), '\0')};
  const std::vector<int> pixels = windowImage(window);
  if (pixels.size() != shown.pixels.size()) return {};
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    const int rgb = pixels[k];
    shown.pixels[k] = static_cast<char>(((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3);
  }
  return shown;
}

}  // namespace orva::testing_support
