#pragma once
// A widget's pixels as it paints itself, for tests that look at what a control shows. Header
// without Qt.

#include <cstddef>
#include <vector>

namespace orva::platform {

// r + 256 g + 65536 b, row by row.
struct WidgetPicture {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
  bool operator==(const WidgetPicture&) const = default;
};

}  // namespace orva::platform
