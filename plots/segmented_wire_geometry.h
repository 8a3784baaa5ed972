#pragma once
// The derived source geometry of segmented-wire TEM soundings, which their apparent resistivity
// reads: refreshed from the wire's corners each time the data are plotted.

#include "data/sounding_record.h"

namespace orva {

// For "Segmented Wire TEM  " and "Segmented Wire LOTEM" with corners (NumCorners, held to ECORNER
// and NCORNER): the x receiver offset becomes 0; an open wire gets as first loop side the distance
// between its end corners, as second 0, and as y receiver offset the station's distance from the
// middle of the end corners; a closed loop gets sqrt |A| for both sides (A the corner polygon's
// area) and as y offset the station's distance from the mean of its corners. Distances carry the
// 1e-20 guard under the root. Other types, and wires without corners, are left as they are.
void refreshSegmentedWireGeometry(SoundingData& sounding);

}  // namespace orva
