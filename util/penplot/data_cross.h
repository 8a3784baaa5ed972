#pragma once
// A "+" marker at a data point, drawn in XOR mode so that drawing it again removes it. Its half
// sizes and its pen are the library's, set once for all frames.

#include "util/plot_frame.h"

namespace orva {

// Half sizes of the marker in inches; a size that is not positive is taken as 0.3.
void SetCrossSize(float dx, float dy);
// The marker's pen (0..15; another number is ignored). At the start pen 15: white drawn over the
// white page in XOR mode shows black.
void SetCrossPen(int pen);

// The marker at the data point (frame-relative, the frame's origin the plotting origin) in XOR
// mode and the marker's pen; the drawing mode and the pen colour are what they were afterwards.
void XorCrossAtData(float x, float y, const PlotFrame& frame);

}  // namespace orva
