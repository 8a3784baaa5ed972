#pragma once
// The readout of the well-log window: the values under the pointer, as the window's status bar
// shows them in its parts 1 to 3.

#include "data/well_log_record.h"

#include <array>
#include <string>

namespace orva {

// The three texts for a pointer at page position (x, y) inches. In frame 1 (resistivity against
// depth): the depth (F8.2,"m") and the resistivity (F10.3," O-m"); else in frame 2 (cumulative
// conductance): the depth (F10.1," m"), the conductance (F10.2," S") and, when the third axis is
// shown, the cumulative resistance of frame 3 (F10.2," Ohm"); else all blank. The depth is the
// data y of frame 1 throughout. Texts are given without their leading and trailing blanks.
std::array<std::string, 3> wellLogReadoutTexts(float x, float y, WellLogFramesIn frames, bool thirdAxisShown);

// Shows the readout texts of a pointer at page position (x, y) inches in parts 1 to 3 of the
// current window's status bar (the well-log window's, on every pointer move there).
void WellLogCursorReadout(float x, float y, WellLogFramesIn frames);

// The third axis is shown when the flat-file log import reads a vertical-resistivity column
// (the "Well ResistV Column=" setting is above 0).
bool wellLogThirdAxisShown();

}  // namespace orva
