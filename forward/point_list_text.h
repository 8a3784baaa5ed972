#pragma once
// Data points named in a message: "point 4", "points 1 to 3", "points 2, 5 and 7 to 9" (runs of
// three or more consecutive points as a range), or "all 12 points" when the list holds every point.

#include <span>
#include <string>

namespace orva {

// points: ascending point numbers; total: the sounding's point count.
std::string pointListText(std::span<const int> points, int total);

// Items named in a sentence: "a", "a and b", "a, b and c"; empty for none.
std::string listText(std::span<const std::string> items);

}  // namespace orva
