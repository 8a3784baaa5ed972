#pragma once
// The value range of one sounding's plotted data, for plots that span many soundings.

#include "data/sounding_record.h"

namespace orva {

// Widens min and max (never narrowing them) by the shown data and synthetic values of the
// components first, first + step, ..., last: by magnitude when logarithmic is set, by sign
// otherwise. Land TEM types with two passes: late-time values (TemLateTime true) when LateRhoa or
// RawDataPlot is on, then early-time values when LEarlyRhoa is on. status: 0, or kAllocationFailed
// with min and max unchanged.
void SoundingPlotRanges(SoundingRecord& sounding, float& min, float& max, int first, int last, int step,
                        bool logarithmic, int& status);

// The same with lateTime standing for TemLateTime, which is neither read nor written: for work on
// other threads.
void SoundingPlotRanges(SoundingRecord& sounding, float& min, float& max, int first, int last, int step,
                        bool logarithmic, int& status, bool& lateTime);

}  // namespace orva
