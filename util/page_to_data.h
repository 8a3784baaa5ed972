#pragma once
// Page-to-data conversions over a PlotFrame, the pen-plotting library's services that the
// record files' readouts use: the data value at a page position, and whether a data point lies in
// a frame's axis ranges. Words are named as in util/plot_frame.h.

#include "util/plot_frame.h"

namespace orva {

// True when x lies in the frame's x range and y in its y range, bounds included. A linear axis
// spans from its start value over the division count times the step (either way for a negative
// step); a logarithmic axis spans 10^k to 10^(k + division count), k its lowest decade.
bool InPlotRange(float x, float y, const PlotFrame& frame);

// The data x at page x (inches): (x - XOffset - XOrigin) / XScale on a linear axis; on a
// logarithmic one 10^((x - XOffset - XOrigin) / XInchesPerUnit / XScale) when XScale is
// positive, else 10^((x - XOffset - XOrigin) / XInchesPerUnit).
float PaperToDataX(float x, const PlotFrame& frame);

// The same for y with YOffset, YOrigin, YScale, YInchesPerUnit and the y logarithmic switch.
float PaperToDataY(float y, const PlotFrame& frame);

}  // namespace orva
