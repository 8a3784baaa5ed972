#pragma once
// The columns of an MT table in the layout of aushield.dat (period, apparent resistivity, its
// error, phase, its error), given to the flat MT import's settings with periods ticked.

#include "data/settings_common.h"
#include "data/state_common.h"

namespace orva::testing_support {

inline void useMtTableColumns() {
  SettingsCommon& settings = settingsCommon();
  settings.FrequencyColumn = 1;
  settings.ModelResistColumn = 2;  // the resistivity's key
  settings.RhoErrorColumn = 3;
  settings.ResistivityColumn = 4;  // the phase's key
  settings.PhaseErrorColumn = 5;
  stateCommon().FlatMtPeriods = true;
}

}  // namespace orva::testing_support
