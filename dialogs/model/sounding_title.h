#pragma once
// The sounding window's caption and status panes: the open sounding's name, its counts and fits.

#include "data/sounding_record.h"

#include <string>

namespace orva {

// When the current window is the open sounding window: the caption "Tavrolen 1-D Sounding
// Inversion [name]" (the name without its trailing blanks), and status-bar parts 1 to 5, each 20
// characters: the point count (I4) and " Points", the layer count (I3) and " Layers", the fitting
// error (fitStatusText) while the model holds a fit (hasShownFit), the smooth model's layer count
// (I3) and " Smooth Layers" while the twin's response is computed and its fitting error while it
// holds a fit; a part without its value is 20 blanks. The records are only read.
void ShowTitle(const SoundingRecord& sounding, const SmoothTwin& twin);

// A fitting error as the status bar shows it: F8.2 (1PE8.2 when F8.2 cannot hold it: "6.33E+14")
// and "% RMS", 20 characters.
std::string fitStatusText(float misfitPercent);

// Whether a record holds a fit to show: its response computed and its fitting error a finite number,
// not the mark of a fit that could not be measured (the invalid-fit and invalid-model marks, 1e10
// and more, which set both misfit words alike). A log-ratio fit measured beyond 1e10 % (data 1e8
// times off the response, raw field amplitudes beside the normalised ones) keeps its log10 rms in
// the first word and is shown.
bool hasShownFit(const SoundingRecord& record);

// The record's fitting error as the status bar shows it, or 20 blanks when it holds no fit to show
// (never a row of asterisks for a fit that was not measured).
std::string fitStatusText(const SoundingRecord& record);

}  // namespace orva
