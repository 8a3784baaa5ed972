#pragma once
// The sounding window's caption and status bar for the sounding it shows. (The child windows
// themselves are plots/windows/child_windows.h.)

#include "data/sounding_record.h"

namespace orva {

// Puts "Tavrolen 1-D Sounding Inversion [name]" into the caption and the sounding's counts and fits
// into status-bar parts 1 to 5, when the current window is the open sounding window.
void ShowTitle(SoundingRecord& sounding, SmoothTwin& twin);

}  // namespace orva
