#pragma once
// A curve against depth thinned for drawing. A log holds far more samples than a page has lines
// for its depth (50,000 samples over 6 in): of each run of consecutive samples that fall within one
// band of kThinningBand inches of the page's depth, only the first, the last and those furthest
// left and right are kept, in their order, so the line drawn covers what the whole curve covers
// to within a band. A sample that is no number or no value (above 1e10) is kept where it is, and
// the curve breaks there as it would have.

#include "util/plot_frame.h"

#include <span>
#include <vector>

namespace orva {

inline constexpr float kThinningBand = 0.005f;  // in: below a screen pixel, 1.5 dots at 300 dpi

struct ThinnedCurve {
  std::vector<float> values;
  std::vector<float> depths;
};

// The first n samples (n cut to the arrays) of values against depths (the frame's y axis),
// thinned through the frame's scales (SetPlotScales done).
ThinnedCurve thinDepthCurve(std::span<const float> values, std::span<const float> depths, int n, const PlotFrame& frame);

}  // namespace orva
