#pragma once
// The small graphs of the Zaborovsky panes: each sounding's own data or model graph drawn centred
// on its station's distance along the profile.

#include "util/plot_frame.h"

namespace orva {

// Places the graph frame (its x inches per unit and divisions already set) so that its x axis is
// centred on the distance along the distance axis of `axis` (whose scales are set), on either
// direction of the graph's axis, and derives its scales and clip window.
void centreSmallGraph(PlotFrame& graph, const PlotFrame& axis, float distance);

// Whether a station at the distance lies within the clip window of the pane `axis` (whose scales
// are set) across: only such a station gets its small graph, so a zoomed pane draws none beyond its
// frame.
bool stationWithinPane(const PlotFrame& axis, float distance);

}  // namespace orva
