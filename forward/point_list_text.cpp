#include "forward/point_list_text.h"

#include <cstddef>
#include <vector>

namespace orva {

std::string pointListText(std::span<const int> points, int total) {
  if (points.empty()) return {};
  if (static_cast<int>(points.size()) == total && total > 1) return "all " + std::to_string(total) + " points";
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < points.size();) {
    std::size_t j = i;
    while (j + 1 < points.size() && points[j + 1] == points[j] + 1) ++j;
    if (j >= i + 2) {
      runs.push_back(std::to_string(points[i]) + " to " + std::to_string(points[j]));
    } else {
      for (std::size_t k = i; k <= j; ++k) runs.push_back(std::to_string(points[k]));
    }
    i = j + 1;
  }
  return (points.size() == 1 ? "point " : "points ") + listText(runs);
}

std::string listText(std::span<const std::string> items) {
  std::string text;
  for (std::size_t r = 0; r < items.size(); ++r) {
    if (r > 0) text += r + 1 == items.size() ? " and " : ", ";
    text += items[r];
  }
  return text;
}

}  // namespace orva
