#pragma once
// Stand-ins for the routines of the map, profile, well-log, system-response and model-suite
// windows that are not built yet: each does the least its description promises, so its callers'
// flow can be run and tested, and records its call by name for tests. The windows replace this file.

#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "data/well_log_record.h"
#include "util/plot_frame.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Sets the sounding window's check marks. Stand-in: recorded only.
void SetSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin);
// Check marks and enabled items of the root and profile windows' menus. Stand-ins: recorded only.
void SetMapMenuChecks();
void SetMapMenuEnable(int state);
void SetProfileMenuChecks(ProfileRecord& profile);
// Shows the toolbar selector that fits the open sounding and profile; shown: the dialog now shown,
// 0 for none. Stand-in: hides nothing, shows none (shown 0).
void FillSoundingSelector(SoundingDatabase& database, int& shown);
// Hides the profile window's selector (shown 0). Stand-in: recorded only.
void FillProfileSelector(SoundingDatabase& database, int& shown);
// The rubber band of a profile line, the profile window's redraw and its mark of a sounding in
// exclusive-or mode. Stand-ins: recorded only.
void RubberBandSegment(int& anchorX, int& anchorY, int x, int y);
void DrawProfileWindow(ProfileRecord& profile, int position);
void MarkProfileSounding(ProfileRecord& profile, int position);
// Fits the system-response frame to a response (count <= 0: nothing); reset: start the ranges
// afresh, cleared here. Stand-in: recorded, and the reset flag cleared.
void ScaleSystemAxes(std::span<const float> times, std::span<const float> values, int count, bool& reset,
                     PlotFrame& frame);
// Draws the system-response frame, axes, title and curve. Stand-in: recorded only.
void DrawSystemAxes(std::span<const float> times, std::span<const float> values, int count, std::string_view title,
                    PlotFrame& frame);
// Draws the well-log window. Stand-in: recorded only.
void PlotWellLog(WellLogRecord& wellLog, std::span<PlotFrame> frames);
// Draws the model-suite window. Stand-in: recorded only.
void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin);

// For tests: the stand-ins called since the last clear, by routine name, in order.
const std::vector<std::string>& standInCalls();
void clearStandInCalls();

}  // namespace orva
