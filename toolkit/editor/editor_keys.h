#pragma once
// The keys the editor looks for: Windows virtual-key codes, and the characters keys type.

namespace orva::editor_keys {

inline constexpr int kCapsLock = 0x14;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kUp = 0x26;
inline constexpr int kDown = 0x28;
inline constexpr int kInsert = 0x2D;
inline constexpr int kF2 = 0x71;
inline constexpr int kF3 = 0x72;
inline constexpr int kF12 = 0x7B;
inline constexpr int kComma = 0xBC;
inline constexpr int kNumLock = 0x90;
inline constexpr int kPeriod = 0xBE;

inline constexpr int kCtrlA = 1;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;

}  // namespace orva::editor_keys
