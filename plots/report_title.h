#pragma once
// The report title of the plots (the map, the model plot, the well-log and array display windows).

#include "base/fixed_text.h"
#include "util/plot_frame.h"

namespace orva {

// The title up to the character before its first "[" after its first character, right-justified
// at the right end of the frame's labels, 0.35 in above its clip window, 0.28 in high, relative to
// the plotting origin (the frame's origin).
void DrawReportTitle(const PlotFrame& frame, const Line80& title);

}  // namespace orva
