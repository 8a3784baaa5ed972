#pragma once
// The sounding window's redraw as the database routines and the calculations reach it. The window
// itself (RedrawSounding, plots/) lies above them, so the shell hands it down once at start-up
// (installSoundingRedraw); until then, and in runs without windows, a redraw draws nothing and
// reports 0. The shell's own code calls RedrawSounding directly.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// RedrawSounding's form: the pair, the window's data frames and model frames (by reference: the
// drawing derives each frame's scales), and the data curves' allocation status out (0 success).
using SoundingRedraw = void (*)(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                                std::span<PlotFrame> modelFrames, int& status);

// The redraw that redrawSoundingWindow runs from now on; nullptr for none.
void installSoundingRedraw(SoundingRedraw redraw);

// Runs the installed redraw; without one status becomes 0 and nothing is drawn.
void redrawSoundingWindow(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                          std::span<PlotFrame> modelFrames, int& status);

}  // namespace orva
