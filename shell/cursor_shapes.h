#pragma once
// The cursor shapes the commands show while they work, and the cross of the mouse picks
// (WCursorShape).

namespace orva {

inline constexpr int kArrowCursorShape = 0;
inline constexpr int kBusyCursorShape = 1;
inline constexpr int kCrossCursorShape = 3;

}  // namespace orva
