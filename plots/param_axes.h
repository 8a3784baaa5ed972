#pragma once
// The axes of model frames from ranges the caller has gathered (the model-suite window's ranges).

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// For each property p of the sounding (the first two at most), frame k = min(p, panels) (npl panels
// while ModelInt2 is positive, else one; frames beyond the span are not written):
// - a marine sounding with the sea shown (LSEA) widens propertyMin(p) and propertyMax(p) by the sea
//   resistivity, in the caller's arrays;
// - the x axis from (propertyMin(k), propertyMax(k)): logarithmic for frame 1, linear beyond;
// - the depth axis from depthMin..depthMax (with the sea the marine depth offset, KbElevation, and
//   the sea depth added); when the equivalence results are present and the equivalence depth lies
//   deeper, the bottom becomes it and so does the caller's depthMax; bottom x 1.1; with LINEARMOD
//   from 0 and linear, else from 0.9 x top and logarithmic. Depths are never taken to feet here.
// Property entries beyond the arrays count as the empty range (1e30, -1e30).
void ScaleParamAxes(std::span<PlotFrame> frames, const SoundingRecord& sounding, std::span<float> propertyMin,
                    std::span<float> propertyMax, float depthMin, float& depthMax);

}  // namespace orva
