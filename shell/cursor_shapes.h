#pragma once
// The cursor shapes the commands show while they work (WCursorShape).

namespace orva {

inline constexpr int kArrowCursorShape = 0;
inline constexpr int kBusyCursorShape = 1;

}  // namespace orva
