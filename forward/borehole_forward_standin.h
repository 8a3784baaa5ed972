#pragma once
// Stand-in for the borehole vertical H-field driver, which the land TEM solver hands its "Vertical H
// Field TEM" soundings: until it is built it leaves them uncomputed (forward/solver_not_built.h).

#include "data/sounding_record.h"

namespace orva {

void BoreholeForward(SoundingRecord& sounding);

}  // namespace orva
