#pragma once
// View > Properties of the station map: "View Properties - Map" (dialog 176) with the northing
// (177) and easting (178) pages, the database name's height, the line width and the size unit.

#include "data/sounding_database.h"
#include "util/plot_frame.h"

namespace orva {

// Titles ("CLNORT=", "CLEAST="), sizes and the line width are stored as they are typed (also when
// the dialog is then cancelled); OK and Apply read both pages into the map frame, keep each axis
// as long as it was at opening and redraw the map; Cancel gives the frame back as it was at opening
// or at the last Apply. The dialog is hidden at the end, not unloaded.
void MapViewProps(SoundingDatabase& database, PlotFrame& mapFrame, bool& cancel);

}  // namespace orva
