#pragma once
// The event kind and the command numbers that window tests queue and answer dialogs with.

namespace orva::testing_support {

inline constexpr int kMenuCommand = 2;  // the event a menu choice or a button sends
inline constexpr int kOkCommand = 40186;
inline constexpr int kCancelCommand = 40140;

}  // namespace orva::testing_support
