#pragma once
// The well-log window: a borehole log drawn in up to three frames side by side, depth downward:
// the log panel (resistivity on a logarithmic axis, the layers' resistivity staircase), the
// conductance panel (cumulative conductance on a linear axis, a straight-line fit per layer) and,
// for marine logs, a resistance frame over the conductance panel (cumulative transverse resistance,
// annotated at the top).
//
// A marine log is one shown in marine mode with the import's vertical-resistivity column set
// ("Well ResistV Column=" above 0) whose vertical resistivity and resistance arrays hold its
// samples: only it shows the vertical curves, their labels " RH" and "RV  ", the resistance frame
// and their staircase and segments, whatever the switches say.

#include "data/well_log_record.h"

namespace orva {

bool isMarineWellLog(const WellLogRecord& log);

// Sets the three frames from the log's ranges (nothing for a log without samples): the log panel
// at (1.25, 7.25) 4 in wide over the resistivity magnitudes' decades (at least one; the vertical
// resistivity's too for a marine log), depth downward over 6 in (5.85 in from 7.1 for a marine
// log) on a NiceScale of the depths; the conductance panel a copy of it at x 5.25 over the
// cumulative conductance's magnitudes, no left labels; the resistance frame (marine) a copy of the
// conductance panel over the cumulative resistance, annotated at the top instead of the bottom.
// Depths and values that are no numbers or beyond 1e15 are left out of the ranges.
void ScaleWellLog(WellLogFramesOut frames, const WellLogRecord& log);

// Redraws the well-log window (the current window) from the frames: the page started afresh,
// nothing more for a log without samples. The log panel when a log or staircase is shown
// (ShowHorizontalLog, ShowHorizontalLayered, and for marine logs ShowVerticalLog,
// ShowVerticalLayered), 8 in wide when no conductance is shown, with its axes, the log's name,
// depth and resistivity titles, grid (LGRIDJL, minor lines in pen 13 with LGRIDNL), the curves in
// the log pen (vertical: three above it) and the staircases in KEQUV (vertical: one below),
// thickness 3; the conductance panel when conductance or its segments are shown, in the log
// panel's place and 8 in wide when the log panel is not, with its titles and grid (LGRIDJC,
// LGRIDNC); the resistance frame over it (marine), the segments of each layer. The report title
// stands right-justified above the right panel. A layer whose thickness or conductance does not
// change has no resistivity and is left out of the staircases. The frames' widths are as before
// afterwards.
void PlotWellLog(WellLogRecord& log, WellLogFramesOut frames);

}  // namespace orva
