#pragma once
// The System Response window: a child window (menu 30030, toolbar 30110) in the system-response
// slot of StateCommon, captioned "Tavrolen Limited System Response Processing", that shows the
// working sounding's response and runs its own loop until OK, Cancel or its close box. The user
// drags three markers (the first and last pick, vertical lines that snap to samples, and the DC
// level, a horizontal line), zooms (a rubber box with Zoom on, held 300 ms away from the lines; the
// pick, range and DC zooms of a linear axis; Unzoom and Last Zoom), processes the response (Flip,
// Truncate, Decimate, Resample: system_processing.h) and saves it as a ".SYS" file.
//
// OK normalises the response by its area and keeps it (a response without area is refused with a
// message and the window stays); Cancel and the close box release the response (count 0), the
// close box also sets cancelled. Only this window's events count; events of other windows are
// dropped while it runs. The hot line and the cursor shape are kept for the whole process, as the
// scale's kept range and the processing memory are.

#include "data/sounding_record.h"
#include "plots/sysresp/system_processing.h"
#include "util/plot_frame.h"

#include <string_view>

namespace orva {

// Opens the window on the response of data (title: the heading of the graph, the name of the file
// the response came from), fits frame to it and runs the loop until the window is closed. window
// receives the window number of the events the loop takes. A response without samples is refused
// with a message: the window does not open and cancelled is true. The prompts are the caller's.
void SystemResponseWindow(SoundingData& data, int& window, std::string_view title, PlotFrame& frame, bool& cancelled,
                          AskIntegerRoutine askInteger, ResampleRoutine resample);

}  // namespace orva
