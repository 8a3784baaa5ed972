#pragma once
// The data ranges of the station map: every station and the outlines of most types, with margins,
// so that nothing drawn falls outside the automatically scaled map.

#include "data/sounding_database.h"
#include "util/plot_frame.h"

namespace orva {

// The map frame's origin (1.25, 1.25 in), linear axes, and the start value, step, division count
// and minor subdivisions of easting (x) and northing (y) from the extents of every sounding whose
// station is a usable coordinate pair (a missing one, 1e20 or NaN, is left out with its outline):
// the station and its outline's extent (station_outlines.h). Then: margins of 1 % of each range
// on each side (a range of no size takes 1e-4 of the other's margin, or 1 when both have none);
// a map thinner than 1:10 widened across by five margins of the other axis on each side; a map
// more elongated than 5:1 given an across range of half its length; NiceScale on each axis.
// The soundings are not changed.
void StationMapExtent(SoundingDatabase& database, PlotFrame& mapFrame);

}  // namespace orva
