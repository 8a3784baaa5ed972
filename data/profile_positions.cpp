// Removing positions from profiles and renumbering their database indices (see
// database_maintenance.h).

#include "data/database_maintenance.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"

#include <utility>

namespace orva {
namespace {

// The per-position arrays, and optionally the working copies, without position k. Made whole
// before the profile's own arrays are given up.
struct PositionsWithout {
  RecordArray<Name24> names;
  RecordArray<std::int32_t> families;
  RecordArray<std::int32_t> indices;
  RecordArray<float> eastings;
  RecordArray<float> northings;
  RecordArray<float> distances;
  RecordArray<float> elevations;
  RecordList<SoundingRecord> soundings;
  RecordList<SmoothTwin> twins;
  RecordArray<PlotFrame> dataFrames;
  RecordArray<PlotFrame> modelFrames;
};

template <class T>
bool without(RecordArray<T>& kept, const RecordArray<T>& array, int k, int n) {
  if (!kept.allocate(n - 1)) return false;
  for (int i = 1; i < k; ++i) kept(i) = array(i);
  for (int i = k + 1; i <= n; ++i) kept(i - 1) = array(i);
  return true;
}

bool framesWithout(RecordArray<PlotFrame>& kept, const RecordArray<PlotFrame>& frames, int k, int n) {
  if (!kept.allocate(2, n - 1)) return false;
  for (int i = 1; i <= n; ++i) {
    if (i == k) continue;
    const int to = i < k ? i : i - 1;
    kept(1, to) = frames(1, i);
    kept(2, to) = frames(2, i);
  }
  return true;
}

// Removes position k of n; with copies, also working copy k (released). False, with the profile
// unchanged, when the new arrays cannot be had.
bool removePosition(ProfileRecord& profile, int k, int n, bool copies) {
  PositionsWithout kept;
  const bool made = without(kept.names, profile.SoundingNames, k, n) &&
                    without(kept.families, profile.SoundingFamily, k, n) &&
                    without(kept.indices, profile.DatabaseIndex, k, n) &&
                    without(kept.eastings, profile.Easting, k, n) && without(kept.northings, profile.Northing, k, n) &&
                    without(kept.distances, profile.Distance, k, n) &&
                    without(kept.elevations, profile.Elevation, k, n) &&
                    (!copies || (kept.soundings.allocate(n - 1) && kept.twins.allocate(n - 1) &&
                                 framesWithout(kept.dataFrames, profile.DataFrameCopies, k, n) &&
                                 framesWithout(kept.modelFrames, profile.ModelFrameCopies, k, n)));
  if (!made) return false;

  if (copies) {
    FreeSounding(profile.SoundingCopies(k), profile.TwinCopies(k));
    for (int i = 1; i <= n; ++i) {
      if (i == k) continue;
      const int to = i < k ? i : i - 1;
      kept.soundings(to) = std::move(profile.SoundingCopies(i));
      kept.twins(to) = std::move(profile.TwinCopies(i));
    }
    profile.SoundingCopies = std::move(kept.soundings);
    profile.TwinCopies = std::move(kept.twins);
    profile.DataFrameCopies = std::move(kept.dataFrames);
    profile.ModelFrameCopies = std::move(kept.modelFrames);
  }
  profile.SoundingNames = std::move(kept.names);
  profile.SoundingFamily = std::move(kept.families);
  profile.DatabaseIndex = std::move(kept.indices);
  profile.Easting = std::move(kept.eastings);
  profile.Northing = std::move(kept.northings);
  profile.Distance = std::move(kept.distances);
  profile.Elevation = std::move(kept.elevations);
  profile.SoundingCount = n - 1;
  return true;
}

// The profile holds working copies for all its positions (it is open).
bool hasCopiesOfAll(const ProfileRecord& profile) {
  return profile.SoundingCopies.isAllocated() && copyCount(profile) == positionCount(profile);
}

void lowerIndicesAbove(ProfileRecord& profile, int d) {
  const int n = positionCount(profile);
  for (int i = 1; i <= n; ++i) {
    if (profile.DatabaseIndex(i) > d) --profile.DatabaseIndex(i);
  }
}

// Where a removal could not be made, the position is kept but shows no sounding.
void unlinkPosition(ProfileRecord& profile, int d) {
  const int n = positionCount(profile);
  for (int i = 1; i <= n; ++i) {
    if (profile.DatabaseIndex(i) == d) profile.DatabaseIndex(i) = 0;
  }
}

}  // namespace

void DropProfileSounding(ProfileRecord& profile, int k, int& status) {
  const int n = positionCount(profile);
  if (k < 1 || k > n) return;
  status = removePosition(profile, k, n, hasCopiesOfAll(profile)) ? 0 : kAllocationFailed;
}

void RenumberProfileSoundings(ProfileRecord& profile, int d, int& status) {
  const int n = positionCount(profile);
  if (n < 1) return;
  int g = 0;
  for (int i = n; i >= 1 && g == 0; --i) {
    if (profile.DatabaseIndex(i) == d) g = i;
  }
  if (g > 0) {
    if (!removePosition(profile, g, n, hasCopiesOfAll(profile))) {
      status = kAllocationFailed;
      return;
    }
    status = 0;
  }
  lowerIndicesAbove(profile, d);
}

int positionOf(const ProfileRecord& profile, int d) {
  const int n = positionCount(profile);
  for (int i = 1; i <= n; ++i) {
    if (profile.DatabaseIndex(i) == d) return i;
  }
  return 0;
}

void deleteSoundingEverywhere(SoundingDatabase& database, int d, int& status) {
  status = 0;
  if (!isSoundingPosition(database, d)) return;
  DeleteSoundings(database, d, status);
  if (status != 0) return;
  database.Saved = false;

  StateCommon& state = stateCommon();
  if (ProfileRecord* open = profileAt(database, state.OpenProfile)) {
    if (const int k = positionOf(*open, d); k > 0) {
      int dropped = 0;
      DropProfileSounding(*open, k, dropped);
      if (dropped != 0) unlinkPosition(*open, d);
      open->Saved = false;
    }
  }
  for (int p = 1; p <= database.NumProfiles && p <= profileCapacity(database); ++p) {
    ProfileRecord& profile = database.Profiles(p);
    int renumbered = 0;
    RenumberProfileSoundings(profile, d, renumbered);
    if (renumbered != 0) {
      unlinkPosition(profile, d);
      lowerIndicesAbove(profile, d);
    }
  }
  if (state.OpenSounding == d) {
    state.OpenSounding = 0;
  } else if (state.OpenSounding > d) {
    --state.OpenSounding;
  }
}

}  // namespace orva
