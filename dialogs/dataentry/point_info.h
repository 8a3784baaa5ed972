#pragma once
// PointInfo: one line about a data point of the sounding window (a point found by PickPoint) in
// the library message box: its number, abscissae, data values, for the time-domain types its
// apparent resistivity and sweep, and its mask flags, laid out by the data type.

#include "data/sounding_record.h"

#include <string>

namespace orva {

// The line of point (1..n) and component (1..ncomp); empty for a point outside 1..n. The sweep of a
// time-domain point is the first whose end (NSET) is not before it, 0 when there is none.
std::string pointInfoText(int point, int component, SoundingRecord& sounding);

// Shows the line (nothing for a point outside 1..n) and gives the pointer back its arrow.
void PointInfo(int point, int component, SoundingRecord& sounding);

}  // namespace orva
