#pragma once
// View > Properties of the profile window: a "View Properties" dialog (193, 195 or 314) for the
// open profile's data pane ("PROF", "ZABO" or "SECS"): the distance axis (203), the data axis (121
// logarithmic, 133 linear), the second data axis (145 phase, 162 IP) when the profile has a second
// panel, the depth or elevation axis of the model section (166), the Zaborovsky stretch (218), the
// colour fill of sections, the name height, the line width and the size unit.

#include "data/profile_record.h"

namespace orva {

// Does nothing when the data pane shows nothing. Titles, sizes and the line width are stored as
// typed; OK and Apply read the dialog into the profile's frames (a reversed axis is edited as an
// ascending one and stays reversed), keep each rescaled axis as long as it was at opening, give the
// other frames the distance axis, clear the profile's Saved flag when an axis or a stretch factor
// changed, and redraw the profile window with the position marked; Cancel gives back the frames
// the dialog opened on. The dialog is unloaded at the end.
void SectionViewProps(ProfileRecord& profile, int position, bool& cancel);

// The main dialog of the profile's variant, 0 when its data pane shows nothing.
int sectionViewDialogOf(const ProfileRecord& profile);

}  // namespace orva
