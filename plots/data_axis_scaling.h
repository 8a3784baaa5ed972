#pragma once
// The value axis of a data frame of the sounding window.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

namespace orva {

// Sets the y axis (words 5, 7, 21, 23, 28) of the frame that shows the components first, first +
// step, ..., last of the sounding. The axis is linear for the marine TEM types when LinearDataAxis
// is on, logarithmic for the land loop and wire TEM types, else linear where LOGDAT(first) is
// false (a missing flag counts as true). A linear axis of the MT types is the fixed phase axis 0
// to 90 degrees (step 45, 2 divisions, 9 minor subdivisions). Otherwise the range covers:
// - with the model on the data plot (LMODONDAT), property `first` of each layer (property 1 when
//   the model has fewer properties) of the layered model (LAYERED; with LEQUIV its equivalent
//   models of parameters not held fixed) and of the twin's model (LSMOOTH, nl > 0; with
//   SmoothEquivalenceView its equivalent models), by magnitude;
// - the shown data and synthetic values of the components (widenByComponents: by sign on a linear
//   axis, by magnitude on a logarithmic one; land TEM with late-time values when LateRhoa is on and
//   early-time or stored values when LEarlyRhoa or RawDataPlot is on, TemLateTime left as the last
//   pass set it).
// status: 0, or kAllocationFailed with the frame untouched (the caller shows "ALLOCATION ERROR IN
// SCALE_Y"). Importers without a twin pass the sounding twice.
void SCALE_Y(PlotFrame& frame, SoundingRecord& sounding, const SoundingRecord& twin, int first, int last, int step,
             int& status);

// Whether the computed synthetic values of the components first, first + step, ..., last lie
// wholly outside the frame's value axis (as SCALE_Y takes them), so that nothing of the synthetic
// curve shows in it: a response computed far from the data. False without a computed response or a
// synthetic value the axis could show, and for the fixed phase axis.
bool syntheticOutsideFrame(const PlotFrame& frame, SoundingRecord& sounding, int first, int last, int step);

// The ends of the fixed phase axis (degrees).
inline constexpr float kPhaseAxisBottom = 0.0f;
inline constexpr float kPhaseAxisTop = 90.0f;

// Whether component k of the sounding is shown on the fixed phase axis (an MT type's linear
// component), whatever its values.
bool onFixedPhaseAxis(const SoundingRecord& sounding, int k);

}  // namespace orva
