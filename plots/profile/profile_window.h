#pragma once
// The redraw of the profile window.

#include "data/profile_record.h"

namespace orva {

// Redraws the whole profile window into the current destination (screen or an open hardcopy): a
// fresh page, the data pane (PlotProfile: every component at once in "PROF" and "ZABO", else the
// panels the displayed-components choice names), the plot font back, the mark of the selected
// position (0: none) and the caption "Profile: [" + name + "]". A profile whose frames were never
// laid out (a distance axis without divisions) gets them laid out from its working copies first,
// which leaves its Saved flag as it was.
void DrawProfileWindow(ProfileRecord& profile, int position);

}  // namespace orva
