#pragma once
// The column choices a user makes for the MaxMin survey of the samples (and the generated surveys
// laid out like it): easting in column 1, northing in column 2, no elevation, the distances computed
// along the line, the readings from column 3.

#include "data/settings_common.h"

namespace orva::testing_support {

inline void useMaxMinSurveyColumns() {
  SettingsCommon& settings = settingsCommon();
  settings.EastingColumn = 1;
  settings.NorthingColumn = 2;
  settings.ElevationColumn = 0;
  settings.PDistColumn = 0;
  settings.DataColumn = 3;
}

}  // namespace orva::testing_support
