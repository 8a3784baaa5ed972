#pragma once
// The alternative model: one equivalent model of the layered model shown highlighted in the
// sounding window, its staircase and its response, drawn in exclusive-or mode so that drawing it
// again removes it. The caller keeps the number of the model shown.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// Equivalent model d (row d of EQUIVA, 1..2 np) in pen KEQUV with lines 3 x `Line Width` thick (5 x
// on hardcopy): its response (equivalence curve d, when ECURVE holds it) through the data frames,
// without data points; the staircase of its first property over the depth range of the model panel
// drawn last (modelDepthRange), with the sea layer of a marine sounding while the sea is shown,
// in model frame 1, or in data frame 1 with depth along x while the model is on the data plot
// (LMODONDAT). Nothing is drawn for a row of a fixed parameter, a number outside the rows, or a
// sounding without equivalent models. The records and frames are left as they were.
void PlotAltModel(SoundingRecord& sounding, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames, int d);

}  // namespace orva
