#pragma once
// Resetting the whole graphics state.

#include <string_view>

namespace orva {

// Puts the graphics state to its defaults: area and units 0..1, text defaults, previous colour
// palette entry 0 (white) and current 223 (black), copy mode, line type 0, pen widths 1 (screen)
// and 5 (picture), the current window as destination, the standard stroke font, fill style 0
// with outline, density 2 and direction 3, pen at (0, 0); an open hardcopy is closed and the
// hardcopy driver started afresh. Option letters, either case: "H" the screen device is not
// used; "P" the hardcopy options of an initialised driver are kept.
void IGrInitState(std::string_view options = {});

// The hardcopy layer's part of IGrInitState (toolkit/hardcopy/hardcopy_control.h): close and print
// what is pending, clear the options and select the driver afresh, keeping the options with "P".
// The hardcopy layer hands it down when it joins the toolkit; until then no hardcopy can be open
// and IGrInitState leaves the hardcopy alone.
using HardcopyReset = void (*)(bool keepOptions);
void setHardcopyReset(HardcopyReset reset);

}  // namespace orva
