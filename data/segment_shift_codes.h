#pragma once
// The codes of a DC sounding's two segment-shift settings (`SoundingRecord::ShiftMode` and
// `ShiftSwitch`, forward/segment_shifts.h): which segment keeps its level, and what is shifted.

namespace orva {

// ShiftMode: which level the shifted curve keeps.
inline constexpr int kShiftToMatchLong = 1;   // "Shift to match Long spacing data" (the default)
inline constexpr int kShiftToMatchShort = 2;  // "Shift to match Short spacing data"
inline constexpr int kDoNotShift = 3;         // "Do not shift data"

// ShiftSwitch: what is shifted.
inline constexpr int kShiftData = 1;        // "Shift Data and reduce number of points"
inline constexpr int kShiftSynthetics = 2;  // "Shift Synthetics to match original data" (the default)

}  // namespace orva
