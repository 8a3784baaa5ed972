#pragma once
// PickPoint: the plotted data point of the sounding nearest to the pointer in the data frame under
// it, measured on the page (inches) with the data plot's own transforms, within 0.1 inch.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

namespace orva {

inline constexpr float kPickTolerance = 0.1f;  // inches on the page

// ix, iy: the pointer in window units (0..10000, y downwards); frame: the data frame that holds it.
// point (1..n) and component (1..ncomp) of the nearest point, the first found at the least
// distance (lower component, then lower point, on a tie); both 0 when none lies within the
// tolerance, when the sounding has no points, or for values that are no number or the no-value
// (those are never picked). The pointer becomes the cross over a point and the arrow elsewhere
// (left as it is for a sounding without points).
void PickPoint(int ix, int iy, SoundingRecord& sounding, const PlotFrame& frame, int& point, int& component);

}  // namespace orva
