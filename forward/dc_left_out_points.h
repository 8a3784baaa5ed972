#pragma once
// The points of a DC sounding that CalcDC leaves out (1e20) for their geometry, told to the user
// (forward/left_out_points.h): a spacing that is not a finite number above 0 (AB/2 of the
// Schlumberger types, the separation n of the dipole arrays), an MN/2 not below AB/2, a dipole
// length that is not a finite number above 0. Only the points that would otherwise take part in the
// fit are named (forEachPointLookedAt, forward/left_out_groups.h); the IP values of a point left out
// are left out with it.

#include <string>

#include "data/sounding_record.h"

namespace orva {

// Those points when others are computed: "2 points (AB/2 1 and 2 m, MN/2 1 and 2.5 m) are not
// computed: the array is computed only where MN/2 lies below AB/2. They take no part in the fit; the
// masks are unchanged, and the other points are computed." Empty when there are none.
std::string dcPointsLeftOutNote(const SoundingRecord& sounding);

// Why no point holds a value, when every one was left out so: "every point's MN/2 (1 to 5 m) is not
// below its AB/2 (0.5 to 2 m), and the array is computed only where MN/2 lies below AB/2". Empty
// otherwise.
std::string dcNoPointReason(const SoundingRecord& sounding);

}  // namespace orva
