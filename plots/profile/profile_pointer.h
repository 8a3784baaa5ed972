#pragma once
// The pointer over the profile window: the sounding under it and the status-bar readout of the
// distance, the vertical coordinate, the sounding's name and the model value there.

#include "data/profile_record.h"
#include "util/plot_frame.h"

namespace orva {

inline constexpr float kProfilePickDistance = 0.1f;  // in: a station nearer than this is picked

// The position whose station lies nearest to the pointer's x (window units 0..10000 across the
// 10 in page) along the frame's distance axis, nearer than 0.1 in (the first of equal ones); 0
// when none. The pointer becomes the cross when one is found, else the arrow; a profile without
// soundings changes nothing. y is not used.
void PickProfileSounding(int pointerX, int pointerY, const ProfileRecord& profile, const PlotFrame& frame,
                         int& position);

// Writes the status bar's parts for the pointer at page inches x, y over the pane drawn in frame
// (modelPane: a model pane): 1 the distance ("123.4 m"); 2 the vertical coordinate in the pane's
// unit (time, frequency or spacing of a pseudosection; the data unit; ohm-m on a logarithmic data
// axis; m or ft of depth or elevation); 3 the name of the sounding found; 4 over a model pane the
// resistivity at the pointer's depth interpolated between the models of the two stations around
// it (their smooth models with "smooth models" on when both have one). position: over a model
// pane the first of the two stations around the pointer (the cross pointer, else the arrow), over
// a data pane the station picked as PickProfileSounding does; 0 when none, and parts 3 and 4
// blank. Depths read in feet are converted before the models are looked up; two stations at one
// distance show the first one's value.
void ProfileCursorReadout(float x, float y, const ProfileRecord& profile, const PlotFrame& frame, bool modelPane,
                          int& position);

}  // namespace orva
