#pragma once
// Stand-ins for the routines of the model-suite window that
// are not built yet: each does the least its description promises, so its callers'
// flow can be run and tested, and records its call by name for tests. The windows replace this file.

#include "data/sounding_record.h"

#include <string>
#include <vector>

namespace orva {

// Draws the model-suite window. Stand-in: recorded only.
void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin);

// For tests: the stand-ins called since the last clear, by routine name, in order.
const std::vector<std::string>& standInCalls();
void clearStandInCalls();

}  // namespace orva
