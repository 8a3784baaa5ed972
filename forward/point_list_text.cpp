/*
 * Turns point numbers, value ranges, length units and item lists into wording for messages. The
 * point list is first cut into runs of consecutive numbers, and the resulting pieces are then
 * joined by the same function that joins any other list of items.
 */
#include "forward/point_list_text.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "base/fixed_format.h"
#include "data/units.h"

namespace orva {

std::string pointListText(std::span<const int> points, int total) {
  if (points.empty()) return {};
  // Only the counts are compared, so the list must hold no duplicates. A sounding of one point
  // reads "point 1" instead.
  if (static_cast<int>(points.size()) == total && total > 1) return "all " + std::to_string(total) + " points";
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < points.size();) {
    std::size_t j = i;
    while (j + 1 < points.size() && points[j + 1] == points[j] + 1) ++j;
    // Two neighbours stay separate items: 7, 8 and 9 become "7 to 9", but 7 and 8 become "7 and
    // 8".
    if (j >= i + 2) {
      runs.push_back(std::to_string(points[i]) + " to " + std::to_string(points[j]));
    } else {
      for (std::size_t k = i; k <= j; ++k) runs.push_back(std::to_string(points[k]));
    }
    i = j + 1;
  }
  return (points.size() == 1 ? "point " : "points ") + listText(runs);
}

std::string rangeText(std::span<const float> values) {
  if (values.empty()) return {};
  float lowest = values.front();
  float highest = values.front();
  for (const float value : values) {
    if (std::isnan(value)) continue;
    // A NaN in front would fail every comparison, so the first real number replaces it.
    if (std::isnan(lowest) || value < lowest) lowest = value;
    if (std::isnan(highest) || value > highest) highest = value;
  }
  return lowest == highest || std::isnan(lowest) ? shortestText(lowest)
                                                  : shortestText(lowest) + " to " + shortestText(highest);
}

std::string lengthUnitText(const SoundingRecord& s) { return lengthUnitIsFeet(s.LengthUnit) ? " ft" : " m"; }

std::string listText(std::span<const std::string> items) {
  std::string text;
  for (std::size_t r = 0; r < items.size(); ++r) {
    if (r > 0) text += r + 1 == items.size() ? " and " : ", ";
    text += items[r];
  }
  return text;
}

}  // namespace orva
