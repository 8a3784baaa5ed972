#pragma once
// The model pane of the profile window: its frame with axes and titles, then by the pane's mode a
// depth section ("SECS"), an elevation section ("ELEV") or the stations' model curves as small
// graphs ("ZABO"), and its grid lines.

#include "data/profile_record.h"

namespace orva {

// Draws model panel 1 or 2 (the model property of the sections) of the profile from its working
// copies and frames (ProfileModelFrame, ElevationFrame for "ELEV", ZaboModelFrame for the small
// graphs), with its axes and titles when drawFrame is set: "Depth (m)" or "Elevation (m)" on the
// left ("(ft)" with feet, LDInFeet or a first station in feet), the same unchanged on the right,
// "Profile Distance (m)" below, the report title above when the data pane shows nothing. Nothing
// for a profile without soundings or with the model pane "NONE". Sets the panel words
// (ModelKindCode, ConductivityFlagCode); a small-graph stretch (ZaboModelScale) not above 0 becomes 1.
void PlotProfileModels(ProfileRecord& profile, int panel, bool drawFrame);

}  // namespace orva
