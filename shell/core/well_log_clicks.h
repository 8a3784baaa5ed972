#pragma once
// The well-log window's clicks on its layer boundaries: a left click inserts the log sample nearest
// the pointer as a boundary between two others, a right click removes the inner boundary nearest
// the pointer. Pure routines on the log and its frames.

#include "data/well_log_record.h"
#include "util/plot_frame.h"

namespace orva {

// Boundaries and samples count only within 0.3 inch of the pointer.
inline constexpr float kWellLogPickDistance = 0.3f;

// The sample 1..n whose depth, drawn in the frame, lies nearest the page height pageY and closer
// than 0.3 inch; 0 when none does.
int nearestWellLogSample(const WellLogRecord& log, const PlotFrame& frame, float pageY);

// Inserts sample k as a boundary where it falls strictly between two boundaries in use (searched
// from the last down), when the log has two or more and room for one more; false when nothing
// changed.
bool insertWellLogBoundary(WellLogRecord& log, int k);

// Removes the boundary among 2 .. count - 1 (never the first or the last) whose depth, drawn in the
// frame, lies nearest pageY and closer than 0.3 inch; false when none is that close.
bool removeWellLogBoundary(WellLogRecord& log, const PlotFrame& frame, float pageY);

}  // namespace orva
