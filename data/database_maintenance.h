#pragma once
// Keeping profiles in step with the database's soundings. Profiles refer to soundings only by
// their 1-based database position, so every routine here that removes or reorders soundings
// rewrites the positions held by every profile in the same step; a profile left without positions
// stays in the list.

#include "data/document_view.h"
#include "data/sounding_database.h"

#include <span>

namespace orva {

// Removes position k (1..SoundingCount, else nothing) from the profile: its per-position arrays
// and, when the profile is open, its working copies (the removed pair is released). The other
// positions keep their database indices and move down in place: nothing is allocated unless an
// array shares its storage with another. status: 0, or kAllocationFailed when such an array could
// not be had alone; left as it was when k is out of range.
void DropProfileSounding(ProfileRecord& profile, int k, int& status);

// Brings a profile in step with the deletion of database sounding d: the last position that holds
// d is removed (with its working copy, when the profile is open) and every index above d drops by
// one. status: 0 when positions were re-sized, kAllocationFailed as DropProfileSounding gives it;
// left as it was when nothing was re-sized.
void RenumberProfileSoundings(ProfileRecord& profile, int d, int& status);

// The first position of the profile that holds database index d; 0 when none.
int positionOf(const ProfileRecord& profile, int d);

// Deletes database sounding d as a whole: from the open profile (marked changed) and every
// profile, then from the database; the open-sounding number follows (0 when it was d). d outside
// the database does nothing. status: 0, or kAllocationFailed with the database unchanged.
void deleteSoundingEverywhere(SoundingDatabase& database, int d, int& status);

// Orders the soundings by name (names aligned on their last character, so S2 comes before S10;
// equal names keep their order) and rewrites every profile's positions. The name list then shows
// the aligned names. The database is then not `Saved`. Precondition: no profile or sounding open.
// cancel is false, or true when the work storage could not be had (database unchanged).
void SortSoundingsByName(SoundingDatabase& database, bool& cancel);

// The stable exchange sort of SortSoundingsByName on a name list: names 1..count in place, each
// carrying its integer (count clamped to both arrays).
void SortNames(std::span<Name24> names, std::span<std::int32_t> values, int count);

// Deletes every sounding whose name repeats an earlier sounding's (the first stays); profile
// positions that showed a removed sounding show the kept one. Shows the count in five columns and
// " Duplicate soundings removed", also when none was (a database of fewer than two soundings too).
// Precondition: no profile or sounding open.
void RemoveDuplicateSoundings(SoundingDatabase& database);

// Closes the profile and sounding windows through the view (the sounding window's selectors
// hidden), nothing is open, and empties the database: no soundings,
// no profiles. Its name, smooth-model settings, `Saved` flag, profile-name list and the fixed parts
// of the former profiles stay. The caller releases an open profile's working copies first.
void ClearDatabase(DocumentView& view, SoundingDatabase& database);

}  // namespace orva
