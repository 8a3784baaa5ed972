#pragma once
// Ordering a profile's positions along its line.

#include "data/profile_record.h"

namespace orva {

// Orders the positions by ascending `Distance` with repeated passes of neighbour exchanges until a
// pass exchanges nothing (equal distances keep their order), moving the seven per-position arrays
// together; the working copies are not moved.
void SortProfileByDistance(ProfileRecord& profile);

}  // namespace orva
