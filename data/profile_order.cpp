// Ordering a profile by distance (see profile_order.h).

#include "data/profile_order.h"

#include <utility>

namespace orva {
namespace {

void swapPositions(ProfileRecord& profile, int i, int j) {
  std::swap(profile.Distance(i), profile.Distance(j));
  std::swap(profile.Easting(i), profile.Easting(j));
  std::swap(profile.Northing(i), profile.Northing(j));
  std::swap(profile.Elevation(i), profile.Elevation(j));
  std::swap(profile.SoundingNames(i), profile.SoundingNames(j));
  std::swap(profile.SoundingFamily(i), profile.SoundingFamily(j));
  std::swap(profile.DatabaseIndex(i), profile.DatabaseIndex(j));
}

}  // namespace

void SortProfileByDistance(ProfileRecord& profile) {
  const int n = positionCount(profile);
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < n; ++i) {
      if (profile.Distance(i + 1) < profile.Distance(i)) {
        swapPositions(profile, i, i + 1);
        exchanged = true;
      }
    }
  }
}

}  // namespace orva
