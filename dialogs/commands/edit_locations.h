#pragma once
// Edit > Station Locations: the station coordinates of every sounding of the database in one grid.

#include "data/sounding_database.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kNoSoundingsMessage = "No Soundings!";

// Dialog 172 "Sounding Locations" (easting, northing, elevation and azimuth of every sounding), or
// 285 "Sounding and Receiver Locations" with the receiver coil too when a sounding is fixed-loop or
// grounded-wire TEM (the coil cells editable in the rows of the loop and wire soundings only). OK
// stores the coordinates (a cell left empty keeps its coordinate) and marks the database changed
// when any differs; Cancel stores nothing.
// An empty database gives "No Soundings!", and one with more soundings than the grid holds is
// refused with a message; both set cancel.
void EditLocations(SoundingDatabase& database, bool& cancel);

}  // namespace orva
