// Removing positions from profiles and renumbering their database indices (see
// database_maintenance.h).

#include "data/database_maintenance.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"

#include <utility>

namespace orva {
namespace {

// Closes the gap of element k of n: the later ones move down one place in the array, which then
// shrinks within its room. Storage shared with another array is first made the array's own.
template <class Array>
bool closeGap(Array& array, int k, int n) {
  for (int i = k + 1; i <= n; ++i) array(i - 1) = std::move(array(i));
  return array.resize(n - 1);
}

bool closeFrameGap(RecordArray<PlotFrame>& frames, int k, int n) {
  for (int i = k + 1; i <= n; ++i) {
    frames(1, i - 1) = frames(1, i);
    frames(2, i - 1) = frames(2, i);
  }
  return frames.resize(2, n - 1);
}

// Removes position k of n; with copies, also working copy k (released). The later positions move
// down in place, so a removal costs a move of the positions after k and allocates nothing where
// the arrays own their storage. False when an array shared with another could not be had alone.
bool removePosition(ProfileRecord& profile, int k, int n, bool copies) {
  if (copies) {
    FreeSounding(profile.SoundingCopies.edit(k), profile.TwinCopies.edit(k));
    if (!closeGap(profile.SoundingCopies.editRecords(), k, n) || !closeGap(profile.TwinCopies.editRecords(), k, n) ||
        !closeFrameGap(profile.DataFrameCopies, k, n) || !closeFrameGap(profile.ModelFrameCopies, k, n)) {
      return false;
    }
  }
  const bool closed = closeGap(profile.SoundingNames, k, n) && closeGap(profile.SoundingFamily, k, n) &&
                      closeGap(profile.DatabaseIndex, k, n) && closeGap(profile.Easting, k, n) &&
                      closeGap(profile.Northing, k, n) && closeGap(profile.Distance, k, n) &&
                      closeGap(profile.Elevation, k, n);
  if (!closed) return false;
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
