#pragma once
// The column choices a user makes for the MaxMin survey of the samples (and the generated surveys
// laid out like it): easting in column 1, northing in column 2, no elevation, the distances computed
// along the line, the readings from column 3.

#include "data/settings_common.h"
#include "data/state_common.h"

namespace orva::testing_support {

inline void useMaxMinSurveyColumns() {
  SettingsCommon& settings = settingsCommon();
  settings.EastingColumn = 1;
  settings.NorthingColumn = 2;
  settings.ElevationColumn = 0;
  settings.PDistColumn = 0;
  settings.DataColumn = 3;
}

// The columns of the XYZ example layout: easting 1, northing 2, elevation 3, profile distance 4, the
// data from column 5, nothing skipped between them, no water columns.
inline void useXyzExampleColumns() {
  SettingsCommon& settings = settingsCommon();
  settings.EastingColumn = 1;
  settings.NorthingColumn = 2;
  settings.ElevationColumn = 3;
  settings.PDistColumn = 4;
  settings.DataColumn = 5;
  settings.WellResistColumn = 0;
  settings.WellDepthColumn = 0;
  stateCommon().ColumnIncrement = 0;
}

}  // namespace orva::testing_support
