#pragma once
// Stand-ins for the routines of the profile and model-suite windows that
// are not built yet: each does the least its description promises, so its callers'
// flow can be run and tested, and records its call by name for tests. The windows replace this file.

#include "data/profile_record.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The profile window's mark of a sounding in exclusive-or mode. Stand-in: recorded only.
void MarkProfileSounding(ProfileRecord& profile, int position);
// Draws the model-suite window. Stand-in: recorded only.
void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin);

// For tests: the stand-ins called since the last clear, by routine name, in order.
const std::vector<std::string>& standInCalls();
void clearStandInCalls();

}  // namespace orva
