#pragma once
// Ordering a profile's positions along its line.

#include "data/profile_record.h"

namespace orva {

// Orders the positions by ascending `Distance`, moving the seven per-position arrays together;
// the working copies are not moved. The order is exactly that of repeated passes of neighbour
// exchanges of strictly descending distances until a pass exchanges nothing: equal distances keep
// their order, and a distance that is not a number (which no comparison puts before or after
// another) stays where it is, with no position passing it. Takes n log n steps.
void SortProfileByDistance(ProfileRecord& profile);

}  // namespace orva
