#pragma once
// The data side of a sounding plot: the plotting page, the axes and titles of each data panel, the
// sounding's name, then the data curves.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// Starts the plotting page (cleared to white); for a sounding with points: lines of `Line Width`
// (five times on hardcopy); RawDataPlot from the voltage-data flag for the marine and
// surface-to-borehole types, left alone for the loop and wire TEM types, false for every other
// type; the segmented-wire geometry refreshed; for each data panel (NumGraphs, frames beyond the
// span left out) the axes in pen KGRID with ticks of at most 0.16 in, the frame's scales, the name
// above panel 1 and the titles of the annotated sides; then the data curves (PlotDataCurves with
// the caller's pen, equivalence curve 0, no name label). status: the data curves' allocation
// status.
void PlotSoundingData(std::span<PlotFrame> frames, SoundingRecord& sounding, SoundingRecord& twin, int& status,
                      bool showSynthetic, bool showSecond, bool colourByComponent);

}  // namespace orva
