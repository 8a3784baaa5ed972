#pragma once
// Schlumberger segment shifts. A Schlumberger sounding is measured in segments: AB/2 grows while
// MN stays, then MN is enlarged and a few spacings are repeated; each segment sits at its own
// level. `SHIFTP` finds the segment ends (the points before each drop of AB/2, at most 10) and the
// level factors; `ApplySegmentShifts` applies them to the synthetic curve or to the data. Both act
// only on "Schlumberger Array  ".
//
// In the record: SHIFTS(k) (ShiftIndex) is the last point of the segment that ends before the
// k-th drop, SHIFTS2(k) (ShiftFactor) the level of the earlier data over the level of the next
// segment at a repeated spacing (1 when none repeats); `NumShifts` counts them, 0 meaning none.

#include "base/diagnostics.h"
#include "data/sounding_record.h"

namespace orva {

inline constexpr int kMaxSegmentShifts = 10;

// Recounts and recomputes the shifts. Returns 0, or kAllocationFailed after reporting
// "CANNOT ALLOCATE ARRAYS IN SHIFTP" with `NumShifts` 0 (the program goes on).
int SHIFTP(SoundingRecord& sounding, DiagnosticsSink& diagnostics);

// Applies the shifts: to the synthetic curve (toData false; no-value marks stay as they are) or
// to the data, which are then merged into one curve with fewer points and the shifts consumed.
// matchShortSpacing keeps the first segment's level, otherwise the last segment keeps its level.
void ApplySegmentShifts(SoundingRecord& sounding, bool toData, bool matchShortSpacing);

}  // namespace orva
