#pragma once
// A profile's data ranges widened by its working copies once for as long as nothing they are read
// from changes: a display switch on a long profile would otherwise spend more on them than on its
// redraw.

#include "data/profile_record.h"

#include <cstdint>

namespace orva {

// Widens the data and abscissa ranges by every working copy (widenProfileRanges, position by
// position), unless the last widening read the same copies under the same switches and left the
// ranges as they are now: widening by the same values again changes nothing. Either way the land
// TEM time switch ends as the widening leaves it. The copies are read for the comparison only
// when they were reached for writing since they were last read (their write counts moved).
void widenProfileDataRanges(ProfileRecord& profile, bool logarithmic);

// The digest of what that widening reads: every working copy's fixed part, data arrays and masks,
// response flag and synthetic values, and family; the switches of the shown values; logarithmic.
std::uint64_t profileDataRangeKey(const ProfileRecord& profile, bool logarithmic);

}  // namespace orva
