#pragma once
// A straight reference line of a given slope across a plot frame.

#include "util/plot_frame.h"

namespace orva {

// The line through the centre of the frame with the slope in axis units (y units per x unit, a
// unit being a decade on a logarithmic axis and a data unit on a linear one: a slope of -0.5 on
// logarithmic axes falls as x^-0.5), from the frame's left end to its right end, clipped to the
// frame's clip window (which becomes the library clip window), in the pen colour. The frame's
// origin is the plotting origin, as for PlotCurve. A frame of no length draws nothing.
void PlotReferenceLine(PlotFrame& frame, float slope);

}  // namespace orva
