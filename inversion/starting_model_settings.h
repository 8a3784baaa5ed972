#pragma once
// The database's starting-model settings, as the starting models read them: the depth range over
// which their boundaries are spread, the starting value of every layer (a resistivity; for EM
// conductivity data a conductivity) and IP value, and the layer counts of the smooth and the layered
// starting model. The Starting Model dialogs keep them sound; values that come from elsewhere (a
// database file, an unattended run) are repaired as those dialogs repair them, so a model built from
// them always has increasing boundaries and positive values.

#include "data/sounding_database.h"

namespace orva {

struct StartingModelSettings {
  float minDepth = 1.0f;        // length unit
  float maxDepth = 10.0f;       // above minDepth
  float startingValue = 10.0f;  // positive
  float startingIp = 0.0f;
  int smoothLayers = 10;        // as stored: refused by the smooth model when 3 or fewer
  int layeredLayers = 2;        // as stored: refused by the layered model when below 1
};

// The settings of the database (SmoothSetting1..3, StartingIpValue, SmoothCount, SmoothLayers):
// a minimum depth not above 0 becomes 1, a maximum depth not above the minimum ten times the
// minimum, a starting value not above 0 becomes 10.
StartingModelSettings startingModelSettings(const SoundingDatabase& database);

}  // namespace orva
