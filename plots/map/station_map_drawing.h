#pragma once
// The content of the station map: axes and titles, the profiles, and every sounding's marker
// with the outline of its array, loop or wire (station_outlines.h).

#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "util/plot_frame.h"

namespace orva {

// A map pen drawn on hardcopy is this many times as wide as on the screen.
inline constexpr int kMapHardcopyWidthFactor = 5;

inline constexpr float kStationMarker = 0.03f;  // in: half size of a station's marker

// Draws the map through the frame in the current window: the axes in the axis pen (KGRID; in
// kilometres when a step is 1000 or more, with the titles' "m)" made "km)"), the database's name,
// the axis titles, the report title up to any "[" (StateCommon::ReportTitle), every profile in
// the profile pen (KPLIN), then every sounding whose station lies in the clip window (bounds
// included) as a marker with its outline in the station pen (KSOUN). The outlines of sources
// (loops, wires, corners) only while the source is shown (LVSource). Changes only the frame's
// label extents (words 13 to 15), its tick limit (words 12 and 29), its derived words and its
// positive division counts.
void DrawStationMap(SoundingDatabase& database, PlotFrame& mapFrame);

// The profile's map line and a tie from each of its stations to the line (where the foot of the
// perpendicular falls on it), in the current pen; nothing for a profile without soundings.
void DrawProfileLine(const ProfileRecord& profile, PlotFrame& mapFrame);

}  // namespace orva
