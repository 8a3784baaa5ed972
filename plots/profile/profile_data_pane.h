#pragma once
// The data pane of the profile window in its display mode: profile curves ("PROF": one curve along
// the profile per data point and component), small data graphs ("ZABO": each sounding's curves
// centred on its station) or a pseudosection ("SECS", section_plot.h), with its axes, titles and
// grid lines.

#include "data/profile_record.h"

namespace orva {

// Draws data pane `pane` (1 or 2: the component of a pseudosection and the panel frame) of the
// profile from its working copies and frames (profile_ranges.h), with its axes and titles when
// drawAxes is set. Nothing for a profile without soundings or with the data pane "NONE". Sets the
// profile's panel words and pseudo-depth kind (ModelKindCode, ConductivityFlagCode, DataKindCode)
// from its data type; a small-graph stretch (ZaboDataScale) not above 0 becomes 1.
void PlotProfile(ProfileRecord& profile, int pane, bool drawAxes);

}  // namespace orva
