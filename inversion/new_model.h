#pragma once
// The preparation of a freshly made or loaded sounding: its status flags cleared and its
// SmoothTwin rebuilt from it (the sounding's data, a synthetic response of its size and no smooth
// model until one is estimated).

#include "data/sounding_database.h"

namespace orva {

// Clears the sounding's response, resolution, equivalence and in-step flags and the database's
// saved flag (a new sounding is a change); clears the twin's response, resolution and equivalence
// flags; gives the twin the sounding's error-bar switch (the one switch of the pair, which the
// importers set from the file), the sounding's data and a synthetic response of
// points × components values (when it cannot be had the twin keeps none) and a parameter count of
// 0. The toolkit's error-report mode is left alone (the inversion uses no toolkit): the shell sets it
// to the Debug setting once at start-up (WErrorMode with StateCommon::ToolkitErrorMode).
void NewModel(SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin);

}  // namespace orva
