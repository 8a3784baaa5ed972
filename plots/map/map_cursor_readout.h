#pragma once
// The station map's readout of the mouse pointer: its map coordinate and the sounding or profile
// under it, in the root window's status bar.

#include "data/sounding_database.h"
#include "util/plot_frame.h"

namespace orva {

inline constexpr float kMapPickDistance = 0.1f;  // in: farther items are not under the pointer
inline constexpr int kArrowCursor = 0;
inline constexpr int kCrossCursor = 3;
inline constexpr int kProfileHighlightPen = 3;

// The pointer at absolute page inches (x, y). Outside the map's data ranges: the arrow cursor,
// the three status parts blank, sounding and profile as they were. Inside: the status parts
// "E: " and "N: " with the map coordinate (F10.1), and the nearest item within 0.1 inch of page
// distance: a profile line (weighted 1.1; not the open profile, only with
// StateCommon::SelectProfiles, the foot of the perpendicular on the line) or a station (weighted
// 0.9, only with SelectSoundings; a later item wins only when strictly nearer, so a station wins
// at equal distance). A station gives the cross cursor and "Sounding: " + its name; a profile the
// arrow and "Profile: " + its name, and, unless busy, its highlight (MarkMapProfile in pen 3);
// nothing the arrow and a blank. sounding and profile receive the item (0 none); while busy (a
// rubber band is being dragged) both end as 0.
void MapCursorReadout(SoundingDatabase& database, float x, float y, PlotFrame& mapFrame, int& sounding, int& profile,
                      bool busy);

}  // namespace orva
