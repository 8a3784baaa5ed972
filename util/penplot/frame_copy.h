#pragma once
// Copying one axis of a plot frame into another frame, and whole frames onto linear axes.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// The x axis: origin, inches per division, start, step, division count, lowest decade, offset,
// scale and the logarithmic switch.
void CopyFrameX(PlotFrame& destination, const PlotFrame& source);
// The y counterparts, and the two reserved words as well.
void CopyFrameY(PlotFrame& destination, const PlotFrame& source);

// Copies the first n frames (n cut to both spans). An axis that is logarithmic in the source is
// linear in the copy, over the decimal logarithms of its values: start = its lowest decade, step
// 1, the switch cleared, so that values given as logarithms plot where the data did. The copies'
// derived words are then brought up to date (SetPlotScales).
void CopyPlotFrames(std::span<PlotFrame> destination, std::span<const PlotFrame> source, int n);

}  // namespace orva
