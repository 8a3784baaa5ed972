#pragma once
// The redraw of the profile window, the mark of its selected sounding and the refresh of its
// ranges after a change of display mode or soundings.

#include "data/profile_record.h"

namespace orva {

// Redraws the whole profile window into the current destination (screen or an open hardcopy): a
// fresh page, the data pane (PlotProfile: every component at once in "PROF" and "ZABO", else the
// panels the displayed-components choice names), the model pane (PlotProfileModels: panel 2, the
// second property, alone with View > Model > Vertical Resistivity or with the IP view of a profile
// whose soundings all carry IP; else its panels, the first only under a "ZABO" data pane), the
// plot font back, the mark of the selected position (0: none) and the caption
// "Profile: [" + name + "]". A profile whose frames were never laid out (a distance axis without
// divisions) gets them laid out from its working copies first, which leaves its Saved flag as it
// was. The profile's models are not changed.
void DrawProfileWindow(ProfileRecord& profile, int position);

// Draws, or draws again and so erases, the mark of a position: a line in pen 13, exclusive-or,
// across every panel shown at the station's distance. Nothing outside 1..n.
void MarkProfileSounding(const ProfileRecord& profile, int position);

// Widens the profile's data and abscissa ranges by every working copy (not again while the copies,
// switches and ranges stay as the last widening left them: widenProfileDataRanges) and lays out its
// frames afresh (ProfilePlotRanges, which gathers the model ranges anew).
void ProfileDataRanges(ProfileRecord& profile);

}  // namespace orva
