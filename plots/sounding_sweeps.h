#pragma once
// The sweeps of a sounding as the plots walk them: sweep j runs from the point after the end of
// sweep j - 1 (1 for the first) to its own end (NSET(j)), ends held to 0..NumPoints. A sounding
// without sweeps (NumSweeps below 1, or no NSET) is one sweep of all its points.

#include "data/sounding_record.h"

namespace orva {

int sweepCount(const SoundingData& sounding);
// The last point of sweep j (1..sweepCount); 0 for j below 1.
int sweepEnd(const SoundingData& sounding, int j);

}  // namespace orva
