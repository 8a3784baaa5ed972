// Working copies and per-position arrays of profiles, and the profile list (see profiles.h).

#include "data/profiles.h"

#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "util/library_messages.h"

#include <utility>

namespace orva {
namespace {

// Working copies sized for n positions, made before the profile's own are given up.
struct WorkingCopies {
  RecordList<SoundingRecord> soundings;
  RecordList<SmoothTwin> twins;
  RecordArray<PlotFrame> dataFrames;
  RecordArray<PlotFrame> modelFrames;

  bool allocate(int n) {
    // The chain stops at the first allocation that fails; whatever was already made belongs to
    // this object and goes away with it, so the profile's own copies are untouched.
    return soundings.allocate(n) && twins.allocate(n) && dataFrames.allocate(2, n) && modelFrames.allocate(2, n);
  }
  void moveInto(ProfileRecord& profile) {
    profile.SoundingCopies = std::move(soundings);
    profile.TwinCopies = std::move(twins);
    profile.DataFrameCopies = std::move(dataFrames);
    profile.ModelFrameCopies = std::move(modelFrames);
  }
};

// Copies database pair j and its frames into copy i.
int copyFromDatabase(WorkingCopies& copies, int i, SoundingDatabase& database, int j) {
  NullifySounding(copies.soundings(i), copies.twins(i));
  // The status is kept while the frames are still copied; the caller throws the whole set away
  // when it is not 0.
  const int status = CopySounding(copies.soundings(i), copies.twins(i), database.Soundings(j), database.Twins(j));
  for (int f = 1; f <= 2; ++f) {
    copies.dataFrames(f, i) = database.DataFrames(f, j);
    copies.modelFrames(f, i) = database.ModelFrames(f, j);
  }
  return status;
}

// Keeps only the first n copies (the records move, nothing is copied).
bool keepLeadingCopies(WorkingCopies& copies, int n) {
  WorkingCopies kept;
  if (!kept.allocate(n)) return false;
  // Only places 1..n are moved, so the records after n stay in the old set and go when it is
  // replaced below.
  for (int i = 1; i <= n; ++i) {
    kept.soundings(i) = std::move(copies.soundings(i));
    kept.twins(i) = std::move(copies.twins(i));
    for (int f = 1; f <= 2; ++f) {
      kept.dataFrames(f, i) = copies.dataFrames(f, i);
      kept.modelFrames(f, i) = copies.modelFrames(f, i);
    }
  }
  copies = std::move(kept);
  return true;
}

void releaseCopyLists(ProfileRecord& profile) {
  profile.SoundingCopies.release();
  profile.TwinCopies.release();
  profile.DataFrameCopies.release();
  profile.ModelFrameCopies.release();
}

int allocationFailed() {
  LibMessage("CANNOT ALLOCATE PROFILE DATA");
  return kAllocationFailed;
}

}  // namespace

int AllocProfileArrays(ProfileRecord& profile, SoundingDatabase& database) {
  // The count never exceeds the shortest per-position array, which keeps DatabaseIndex(i) within
  // its storage in the loop.
  const int n = positionCount(profile);
  WorkingCopies copies;
  if (!copies.allocate(n)) return allocationFailed();
  int copied = 0;
  for (int i = 1; i <= n; ++i) {
    const int j = profile.DatabaseIndex(i);
    if (!isSoundingPosition(database, j)) {
      // Stops instead of skipping, because copy i must belong to position i. With n = 5 and a bad
      // index at position 3, copied stays 2, and positions 4 and 5 are dropped even if their
      // indices are good.
      LibMessage("All soundings not available from database");
      break;
    }
    if (copyFromDatabase(copies, i, database, j) != 0) return allocationFailed();
    copied = i;
  }
  // Trims the unfilled places, since ProfileHasIP runs over the full size of the copy list and
  // would judge blank records too.
  if (copied < n && !keepLeadingCopies(copies, copied)) return allocationFailed();
  copies.moveInto(profile);
  // The per-position arrays keep their longer length here; positionCount takes the smallest count,
  // so the surplus is ignored.
  profile.SoundingCount = copied;
  profile.Saved = true;
  return 0;
}

void ProfileHasIP(ProfileRecord& profile) {
  // Starts true and can only be cleared, so a profile without working copies ends up true. A DC
  // copy with PropsPerLayer 2 keeps it, one with 1 clears it.
  bool allHaveIP = true;
  for (int i = 1; i <= profile.SoundingCopies.size(); ++i) {
    const SoundingRecord& copy = profile.SoundingCopies(i);
    if (DataFamily(copy.DataType.view()) != kFamilyDcResistivity || copy.PropsPerLayer < 2) allHaveIP = false;
  }
  profile.AllHaveIP = allHaveIP;
}

int FreeProfileArrays(ProfileRecord& profile) {
  if (!profile.SoundingCopies.isAllocated()) return 0;
  const int n = std::min(profile.SoundingCopies.size(), profile.TwinCopies.size());
  // Sounding and twin are freed as a pair, while both lists still exist, hence the smaller of the
  // two sizes.
  for (int i = 1; i <= n; ++i) FreeSounding(profile.SoundingCopies.edit(i), profile.TwinCopies.edit(i));
  releaseCopyLists(profile);
  return 0;
}

int AllocProfilePositions(ProfileRecord& profile) {
  const int n = std::max(profile.SoundingCount, 0);
  // Each allocate drops the old contents first. The array that fails is left with size 0, so
  // positionCount gives 0 although SoundingCount is unchanged.
  const bool made = profile.Easting.allocate(n) && profile.Northing.allocate(n) && profile.Elevation.allocate(n) &&
                    profile.Distance.allocate(n) && profile.SoundingNames.allocate(n) &&
                    profile.SoundingFamily.allocate(n) && profile.DatabaseIndex.allocate(n);
  return made ? 0 : kAllocationFailed;
}

int FreeProfilePositions(ProfileRecord& profile) {
  profile.Easting.release();
  profile.Northing.release();
  profile.Elevation.release();
  profile.Distance.release();
  profile.SoundingNames.release();
  profile.SoundingFamily.release();
  profile.DatabaseIndex.release();
  return 0;
}

// The pointer names a place in the list, not a particular profile: after DeleteProfile moves
// entries down, it may show a different one.
ProfileRecord* profileAt(SoundingDatabase& database, int k) {
  if (k < 1 || k > database.NumProfiles || k > profileCapacity(database)) return nullptr;
  return &database.Profiles(k);
}

void DeleteProfile(SoundingDatabase& database, int k, int& status) {
  status = 0;
  ProfileRecord* profile = profileAt(database, k);
  if (profile == nullptr) return;
  FreeProfilePositions(*profile);
  // The smaller bound keeps b + 1 within the storage, and it is at least k because profileAt
  // accepted k.
  const int last = std::min(database.NumProfiles, profileCapacity(database));
  // Goes upward so that each profile is moved on before its place is overwritten. With k = 2 and
  // last = 4, 3 goes to 2 and 4 to 3, then place 4 is emptied and NumProfiles becomes 3.
  for (int b = k; b < last; ++b) {
    database.Profiles(b) = std::move(database.Profiles(b + 1));
    database.ProfileNames(b) = database.ProfileNames(b + 1);
  }
  // A move leaves the plain counts of the head behind, so the place is reset as a whole. When k is
  // the last profile the loop does not run, and this alone removes it.
  database.Profiles(last) = ProfileRecord{};  // no two places own the same arrays
  database.ProfileNames(last).clear();
  database.NumProfiles = last - 1;
}

}  // namespace orva
