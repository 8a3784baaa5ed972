#pragma once
// View > Properties of the well-log window: "View Properties - Well Log" (dialog 164) with the depth
// (166), resistivity (174) and cumulative-conductance (167) pages, the log name's height and the
// size unit.

#include "data/well_log_record.h"

namespace orva {

// frames: the log panel (depth and resistivity) and the conductance panel. Titles and sizes are
// stored as they are typed; OK and Apply read the pages, give the conductance panel the log
// panel's depth axis, keep each axis as long as it was at opening and redraw the log; Cancel keeps
// what an earlier Apply gave the frames. The dialog is hidden at the end, not unloaded.
void WellLogViewProperties(WellLogRecord& log, WellLogFramesOut frames, bool& cancel);

}  // namespace orva
