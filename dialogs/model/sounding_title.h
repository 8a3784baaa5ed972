#pragma once
// The sounding window's caption and status panes: the open sounding's name, its counts and fits.

#include "data/sounding_record.h"

#include <string>

namespace orva {

// When the current window is the open sounding window: the caption "Tavrolen 1-D Sounding
// Inversion [name]" (the name without its trailing blanks), and status-bar parts 1 to 5, each 20
// characters: the point count (I4) and " Points", the layer count (I3) and " Layers", the fitting
// error (F8.2) and "% RMS" while the model's response is computed, the smooth model's layer count
// (I3) and " Smooth Layers" and its fitting error while the twin's response is computed; a part
// without its value is 20 blanks. The records are only read.
void ShowTitle(const SoundingRecord& sounding, const SmoothTwin& twin);

// A fitting error as the status bar shows it: F8.2 and "% RMS", 20 characters.
std::string fitStatusText(float misfitPercent);

}  // namespace orva
