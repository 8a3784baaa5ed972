#pragma once
// Where the marine solvers cannot compute the field of their source dipole, and how that is told.
// A point's offset |TIME(i, 2)| must be positive and finite and, for the inline field (the mean over
// the source dipole, forward/dipole_average.h), beyond half the dipole's length; the broadside field
// needs an offset above 0 alone. A point at any other offset gets 1e20 and takes no part in the fit.

#include <string>

#include "data/sounding_record.h"

namespace orva {

// The source dipole's length in the offsets' unit: `DipoleLength`, which the solvers make 1 when it
// is not positive.
float sourceDipoleLength(const SoundingRecord& sounding);

// Whether the field of point i can be computed at its offset, inline or broadside.
bool dipoleOffsetIsComputable(const SoundingRecord& sounding, int i, bool inlineField);

// The points of column 1 that the solver left out for their offsets (1e20 there, at an offset the
// field cannot be computed at) are looked for among the points a note looks at
// (forEachPointLookedAt, forward/left_out_groups.h).

// Those points told when other such points hold something else (a value, or a mark for another
// reason): "2 points (offsets 0.2 and 0.35 m) lie within half the source dipole's length (0.5 m) of
// the receiver and are not computed: the inline field is computed only at offsets beyond half the
// dipole. They take no part in the fit; the masks are unchanged, and the other offsets are
// computed." Empty when there are none.
std::string dipoleOffsetsLeftOutNote(const SoundingRecord& sounding, bool inlineField);

// Why no point holds a value, when every such point was left out so: "every offset (0.1 to 3 m)
// lies within half the source dipole's length (125 m) of the receiver, and the inline field is
// computed only at offsets beyond half the dipole". Empty otherwise.
std::string dipoleOffsetsNoPointReason(const SoundingRecord& sounding, bool inlineField);

}  // namespace orva
