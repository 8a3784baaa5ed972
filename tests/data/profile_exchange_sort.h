#pragma once
// The profile order as repeated passes of neighbour exchanges (the quadratic sort the profile
// order replaced): the oracle of the ordering tests and the baseline of the database benchmark.

#include "data/profile_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace orva::testing_support {

// Passes over positions 1..n - 1, exchanging neighbours whose distances are strictly descending
// (all seven per-position arrays together), until a pass exchanges nothing. The passes go over
// the arrays' elements (position i at i - 1): the indexed access checks its indices, and in the
// checked builds those checks made the quadratic passes slow.
inline void exchangeSortByDistance(ProfileRecord& profile) {
  const auto n = static_cast<std::size_t>(positionCount(profile));
  const std::span<float> distance = profile.Distance.values();
  const std::span<float> easting = profile.Easting.values();
  const std::span<float> northing = profile.Northing.values();
  const std::span<float> elevation = profile.Elevation.values();
  const std::span<Name24> names = profile.SoundingNames.values();
  const std::span<std::int32_t> family = profile.SoundingFamily.values();
  const std::span<std::int32_t> index = profile.DatabaseIndex.values();
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (std::size_t i = 1; i < n; ++i) {
      if (distance[i] < distance[i - 1]) {
        std::swap(distance[i - 1], distance[i]);
        std::swap(easting[i - 1], easting[i]);
        std::swap(northing[i - 1], northing[i]);
        std::swap(elevation[i - 1], elevation[i]);
        std::swap(names[i - 1], names[i]);
        std::swap(family[i - 1], family[i]);
        std::swap(index[i - 1], index[i]);
        exchanged = true;
      }
    }
  }
}

}  // namespace orva::testing_support
