// Counts of a profile that bound every loop over its positions (see profile_record.h).

#include "data/profile_record.h"

#include <algorithm>

namespace orva {

int positionCount(const ProfileRecord& profile) {
  const int n = std::min({profile.SoundingCount, profile.SoundingNames.size(), profile.SoundingFamily.size(),
                          profile.DatabaseIndex.size(), profile.Easting.size(), profile.Northing.size(),
                          profile.Distance.size(), profile.Elevation.size()});
  return std::max(n, 0);
}

int copyCount(const ProfileRecord& profile) {
  return std::min({positionCount(profile), profile.SoundingCopies.size(), profile.TwinCopies.size(),
                   profile.DataFrameCopies.extent(2), profile.ModelFrameCopies.extent(2)});
}

}  // namespace orva
