/*
 * Forwards map scaling and redrawing to routines held in one shared, replaceable table; an entry
 * that is null makes its call do nothing.
 */
#include "data/station_map_seam.h"

namespace orva {

StationMapRoutines& stationMapRoutines() {
  static StationMapRoutines routines;
  return routines;
}

void autoScaleStationMap(SoundingDatabase& database, PlotFrame& mapFrame) {
  if (const StationMapRoutine routine = stationMapRoutines().autoScale) routine(database, mapFrame);
}

void redrawStationMap(SoundingDatabase& database, PlotFrame& mapFrame) {
  if (const StationMapRoutine routine = stationMapRoutines().redraw) routine(database, mapFrame);
}

}  // namespace orva
