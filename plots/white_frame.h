#pragma once
// The start of a plot of one frame in a window of its own (the array display and system-response
// windows): ticks limited to a length, the labels' reach cleared for the axes to set, the frame's
// origin made the plotting origin, font 1 in quality "F", the plot area filled white, and the axes
// drawn in the user's axis pen ("KGRID=").

#include "util/plot_frame.h"

namespace orva {

struct FrameSize {
  float width = 0.0f;   // in: divisions times inches per division, each way
  float height = 0.0f;
};

// Prepares the frame and the plotter and draws the axes as above; the size of the plot area.
FrameSize startWhiteFrame(PlotFrame& frame, float tickLimit);

}  // namespace orva
