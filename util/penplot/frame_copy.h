#pragma once
// Copying one axis of a plot frame into another frame.

#include "util/plot_frame.h"

namespace orva {

// The x axis: origin, inches per division, start, step, division count, lowest decade, offset,
// scale and the logarithmic switch.
void CopyFrameX(PlotFrame& destination, const PlotFrame& source);
// The y counterparts, and the two reserved words as well.
void CopyFrameY(PlotFrame& destination, const PlotFrame& source);

}  // namespace orva
