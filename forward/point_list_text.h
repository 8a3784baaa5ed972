#pragma once
// Data points named in a message: "point 4", "points 1 to 3", "points 2, 5 and 7 to 9" (runs of
// three or more consecutive points as a range), or "all 12 points" when the list holds every point.

#include <span>
#include <string>

#include "data/sounding_record.h"

namespace orva {

// points: ascending point numbers; total: the sounding's point count.
std::string pointListText(std::span<const int> points, int total);

// Values named in a sentence as their range, lowest to highest: "0.1 to 3", or "2" when they are
// equal (in the shortest text that reads back as each); values that are not numbers are passed over
// unless every one is ("nan"). Empty for none.
std::string rangeText(std::span<const float> values);

// The unit the sounding's lengths are stored in, as a message names it: " m", or " ft" for lengths
// in feet.
std::string lengthUnitText(const SoundingRecord& sounding);

// Items named in a sentence: "a", "a and b", "a, b and c"; empty for none.
std::string listText(std::span<const std::string> items);

}  // namespace orva
