#pragma once
// Building a profile from soundings picked on the station map.

#include "data/profile_record.h"
#include "data/sounding_database.h"

#include <cstdint>
#include <span>

namespace orva {

// Fills the profile's positions from the selected database soundings (database positions; ones
// that are not are left out) and their along-line distances (the distance of each station's foot
// from the start of the profile line): name, station coordinates, elevation, database index and
// the distance by the station coordinate chosen in the Profile Line Finish dialog
// (StateCommon::StationCoordinateChoice: 1 the easting, 2 the northing, otherwise
// ProfileStartValue plus the along-line distance); orders the positions by distance (a stable
// order), makes the working copies (deep copies of the pairs and their frames), the DataFamily of
// each, the ranges and the frames (ProfilePlotRanges). The data axis is logarithmic for a "Mixed"
// profile, else as the first selected sounding's first component. One data and one model panel.
// Returns 0, or kAllocationFailed (after the message of AllocProfileArrays) with no positions.
int BuildProfile(SoundingDatabase& database, ProfileRecord& profile, std::span<const float> distances,
                 std::span<const std::int32_t> selection, int count);

// A new profile's pane modes (ZABO data and model panes, one panel each) and display words.
void startNewProfile(ProfileRecord& profile);

// The profile's type and system names from the soundings in the order they are taken: the first
// sounding's, "Mixed" where a later one differs.
void takeProfileNames(ProfileRecord& profile, const SoundingRecord& sounding, bool first);

// Replaces every working copy (pair and frames) by a deep copy of the database sounding at its
// position's database index. Returns AllocProfileArrays' status.
int RefreshProfileSoundings(SoundingDatabase& database, ProfileRecord& profile);

}  // namespace orva
