#pragma once
// The suite window's drawing: the members' responses as labelled curves over the base sounding's
// data plot with their models beside it, or for a marine FEM "Frequency Contours" suite the
// contoured section (contour_suite.h), and the layout and scaling of the window's frames. Every
// setting a redraw changes for a while (the curve colours, the vertical title of a percent
// difference) and the base model's varied parameter are restored before it returns.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// Redraws the suite window (the current window). sounding, twin: the open pair, whose data are
// drawn with the suite when "Display existing data with Suite" is on.
void PlotSuite(SoundingRecord& sounding, SmoothTwin& twin);

// Lays out and scales every frame of the suite window from the suite's state.
void ScaleSuiteFrames();

// Lays out and scales data frame n (1 or 2) from the suite's value ranges.
void ScaleSuiteFrame(int n);

// Scales a frame with a logarithmic x axis from the magnitudes x(1..nx) and a linear y axis from
// the magnitudes y(1..ny), each range narrowed by one per cent at both ends first; laid out 5 x 6
// in at (1.25, 1.25).
void SuiteFrameRanges(PlotFrame& frame, std::span<const float> x, int nx, std::span<const float> y, int ny);

}  // namespace orva
