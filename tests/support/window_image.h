#pragma once
// The pixels of a window's image, row by row, for tests that compare what was drawn (exclusive-or
// drawing done twice leaves the image as it was).

#include "tests/support/grey_image.h"
#include "toolkit/window/window_table.h"

#include <string>
#include <vector>

namespace orva::testing_support {

// The canvas's pixels, top row first. Written through a pointer: the tests' code is unoptimised in
// the sanitizer build, where a push_back per pixel costs more than reading the pixel.
inline std::vector<int> canvasImage(const platform::Canvas& canvas) {
  const int width = canvas.width();
  const int height = canvas.height();
  std::vector<int> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  int* next = pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *next++ = canvas.pixel(x, y);
  }
  return pixels;
}

inline std::vector<int> windowImage(int window) { return canvasImage(*windowCanvas(window)); }

// The window's picture (width x height pixels) as grey pixels; no pixels when its size differs.
inline GreyPage windowGrey(int window, int width, int height) {
  GreyPage shown{width, height, std::string(static_cast<std::size_t>(width * height), '\0')};
  const std::vector<int> pixels = windowImage(window);
  if (pixels.size() != shown.pixels.size()) return {};
  char* grey = shown.pixels.data();
  for (const int rgb : pixels) *grey++ = static_cast<char>(((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3);
  return shown;
}

}  // namespace orva::testing_support
