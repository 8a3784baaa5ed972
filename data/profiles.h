#pragma once
// The working copies and per-position arrays of profiles, and removing a profile from the
// database's list. Saving a profile into the database is in profile_save.h.

#include "data/sounding_database.h"

namespace orva {

// Makes the working copies of the profile being opened: copy i is a deep copy of database pair
// DatabaseIndex(i) and its four frames. A position whose index is no database position shows "All
// soundings not available from database" once and ends the copying: the profile keeps the
// positions before it (`SoundingCount` is their number). The profile is then `Saved`. Returns 0,
// or kAllocationFailed after "CANNOT ALLOCATE PROFILE DATA" with no working copies.
int AllocProfileArrays(ProfileRecord& profile, SoundingDatabase& database);

// Sets the profile's `AllHaveIP`: every working copy is a DC sounding with an IP model (two or more
// properties per layer).
void ProfileHasIP(ProfileRecord& profile);

// Releases the working copies; the per-position arrays and `SoundingCount` stay. 0.
int FreeProfileArrays(ProfileRecord& profile);

// Sizes the seven per-position arrays for `SoundingCount` (each made afresh, zero-filled). 0, or
// kAllocationFailed with the arrays from the failing one on not allocated.
int AllocProfilePositions(ProfileRecord& profile);

// Releases the seven per-position arrays. 0.
int FreeProfilePositions(ProfileRecord& profile);

// Removes profile k from the database's list: the later profiles and their names move down by
// one and the vacated last place becomes an empty profile. k outside 1..NumProfiles does nothing.
// The caller releases the working copies of an open profile first. status is 0.
void DeleteProfile(SoundingDatabase& database, int k, int& status);

// The profile at list position k (1..NumProfiles and within the storage), or nullptr.
ProfileRecord* profileAt(SoundingDatabase& database, int k);

}  // namespace orva
