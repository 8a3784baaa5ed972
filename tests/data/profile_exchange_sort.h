#pragma once
// The profile order as repeated passes of neighbour exchanges (the quadratic sort the profile
// order replaced): the oracle of the ordering tests and the baseline of the database benchmark.

#include "data/profile_record.h"

#include <utility>

namespace orva::testing_support {

// Passes over positions 1..n - 1, exchanging neighbours whose distances are strictly descending
// (all seven per-position arrays together), until a pass exchanges nothing.
inline void exchangeSortByDistance(ProfileRecord& profile) {
  const int n = positionCount(profile);
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < n; ++i) {
      if (profile.Distance(i + 1) < profile.Distance(i)) {
        std::swap(profile.Distance(i), profile.Distance(i + 1));
        std::swap(profile.Easting(i), profile.Easting(i + 1));
        std::swap(profile.Northing(i), profile.Northing(i + 1));
        std::swap(profile.Elevation(i), profile.Elevation(i + 1));
        std::swap(profile.SoundingNames(i), profile.SoundingNames(i + 1));
        std::swap(profile.SoundingFamily(i), profile.SoundingFamily(i + 1));
        std::swap(profile.DatabaseIndex(i), profile.DatabaseIndex(i + 1));
        exchanged = true;
      }
    }
  }
}

}  // namespace orva::testing_support
