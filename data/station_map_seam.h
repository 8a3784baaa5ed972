#pragma once
// The station map as the database routines reach it. The map is drawn by plots/ (AutoScaleMap and
// RedrawMapWindow, plots/map/station_map_window.h), above this folder, so the database cannot call
// it by name: the shell installs those two routines here at start-up
// (installStationMapRoutines), and the database routines call through the seam. Until they are
// installed (tests of the database on its own, tools) the calls do nothing.

#include "data/sounding_database.h"
#include "util/plot_frame.h"

namespace orva {

using StationMapRoutine = void (*)(SoundingDatabase& database, PlotFrame& mapFrame);

struct StationMapRoutines {
  StationMapRoutine autoScale = nullptr;  // AutoScaleMap: fits the map frame to the soundings
  StationMapRoutine redraw = nullptr;     // RedrawMapWindow: draws the map in the root window
};

// The installed routines; the shell (or a test) assigns them.
StationMapRoutines& stationMapRoutines();

// The installed AutoScaleMap and RedrawMapWindow, or nothing.
void autoScaleStationMap(SoundingDatabase& database, PlotFrame& mapFrame);
void redrawStationMap(SoundingDatabase& database, PlotFrame& mapFrame);

}  // namespace orva
