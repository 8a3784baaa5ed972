#pragma once
// Stand-ins for the routines of the system-response and model-suite windows that
// are not built yet: each does the least its description promises, so its callers'
// flow can be run and tested, and records its call by name for tests. The windows replace this file.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Fits the system-response frame to a response (count <= 0: nothing); reset: start the ranges
// afresh, cleared here. Stand-in: recorded, and the reset flag cleared.
void ScaleSystemAxes(std::span<const float> times, std::span<const float> values, int count, bool& reset,
                     PlotFrame& frame);
// Draws the system-response frame, axes, title and curve. Stand-in: recorded only.
void DrawSystemAxes(std::span<const float> times, std::span<const float> values, int count, std::string_view title,
                    PlotFrame& frame);
// Draws the model-suite window. Stand-in: recorded only.
void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin);

// For tests: the stand-ins called since the last clear, by routine name, in order.
const std::vector<std::string>& standInCalls();
void clearStandInCalls();

}  // namespace orva
