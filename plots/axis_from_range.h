#pragma once
// The axis of a plot frame from a value range, the one rule of every sounding plot: a linear
// axis gets start, step, divisions and 5 minor subdivisions from NiceScale; a logarithmic axis the
// decades of LogDecadeRange (at least one), step 0, its start value left as it was.

#include "util/plot_frame.h"

namespace orva {

// The x words 4, 6, 20, 22 and the x-logarithmic switch.
void scaleXAxis(PlotFrame& frame, float lo, float hi, bool logarithmic);
// The y words 5, 7, 21, 23 and the y-logarithmic switch.
void scaleYAxis(PlotFrame& frame, float lo, float hi, bool logarithmic);

}  // namespace orva
