#pragma once
// The View menu and the mouse of the model-suite window: View Properties over the suite's frames,
// the zoom box, the status-bar readout under the pointer and the linear vertical axis.

#include "data/sounding_record.h"

namespace orva {

// View > Properties: the sounding window's View Properties dialog on the suite's base sounding and
// the suite's data and model frames; what it applies draws the suite window (PlotSuite with the
// open pair, sounding and twin).
void SuiteViewProperties(SoundingRecord& sounding, SmoothTwin& twin, bool& cancel);

// Zooms the suite plot under the rectangle with corners (x1, y1), (x2, y2) in window units
// (0..10000, y downwards; page inches x * 10 / 10000 and (10000 - y) * 8 / 10000). Left of model
// frame 1 the contoured section (marine FEM frequency contours) or the data panel under the
// rectangle's centre, whose abscissa axis the other data panel then shares; else the model panel
// under it, whose depth axis the other model panel shares. The label frames are rebuilt from the
// data frames.
void ZoomSuite(int x1, int y1, int x2, int y2);

// The values under the pointer (page inches x, y) in parts 6 and 7 of the suite window's status
// bar: the sounding window's readout over the suite's data and model frames for the open sounding.
void SuiteCursorReadout(float x, float y, const SoundingRecord& sounding);

// View > Linear Vertical Axis: the suite's value axis switches between logarithmic and linear
// (LogData), the check marks follow, the frames are scaled afresh and the window drawn again.
void ToggleSuiteLinearAxis(SoundingRecord& sounding, SmoothTwin& twin);

}  // namespace orva
