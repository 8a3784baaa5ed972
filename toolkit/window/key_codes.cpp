// The key-code table of keys that type no character, and the event clock.

#include "toolkit/window/events.h"

#include "platform/clock.h"

namespace orva {

namespace {

// Windows virtual-key codes that the key-code table names.
constexpr int kVkClear = 0x0C, kVkPageUp = 0x21, kVkPageDown = 0x22, kVkEnd = 0x23, kVkHome = 0x24,
              kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28, kVkSelect = 0x29,
              kVkPrintScreen = 0x2C, kVkInsert = 0x2D, kVkDelete = 0x2E, kVkNumpad0 = 0x60, kVkNumpad4 = 0x64,
              kVkNumpad5 = 0x65, kVkNumpad6 = 0x66, kVkNumpad9 = 0x69, kVkMultiply = 0x6A, kVkAdd = 0x6B,
              kVkSeparator = 0x6C, kVkSubtract = 0x6D, kVkDecimal = 0x6E, kVkDivide = 0x6F, kVkF1 = 0x70,
              kVkF20 = 0x83;
// These are the offsets YYKeyCode expects, not the 0x1000 and 0x2000 that mark a posted key.
constexpr int kShiftOffset = 20;
constexpr int kCtrlOffset = 40;

}  // namespace

int YYKeyCode(int virtualKey, int offset) {
  // An arrow's step is chosen by exact match, so an offset other than 20 or 40 leaves the plain
  // code: Shift+Left gives 261 + 4 = 265.
  const int arrowStep = offset == kCtrlOffset ? 8 : (offset == kShiftOffset ? 4 : 0);
  switch (virtualKey) {
    case kVkUp: return 258 + arrowStep;
    case kVkDown: return 259 + arrowStep;
    case kVkRight: return 260 + arrowStep;
    case kVkLeft: return 261 + arrowStep;
    case kVkPageUp: return 262;
    case kVkPageDown: return 263;
    case kVkHome:
    case kVkSelect: return 270;
    case kVkEnd: return 271;
    case kVkInsert: return 272;
    case kVkDelete: return 273;
    // Ctrl+Tab gives 9 like a plain Tab; just the Shift offset changes it.
    case kVkTab: return offset == kShiftOffset ? 274 : 9;
    case kVkClear:
    case kVkNumpad5: return 285;
    case kVkSubtract: return 290;
    case kVkDecimal: return 291;
    case kVkAdd:
    case kVkSeparator: return 292;
    case kVkDivide: return 293;
    case kVkMultiply: return 294;
    case kVkPrintScreen: return 300;
    default: break;
  }
  // Keypad 5 shares 285 with Clear in the switch, so the digits are split around it: keypad 7
  // gives 286 + 1 = 287.
  if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad4) return 280 + (virtualKey - kVkNumpad0);
  if (virtualKey >= kVkNumpad6 && virtualKey <= kVkNumpad9) return 286 + (virtualKey - kVkNumpad6);
  // Only here is the offset added whole: Shift+F3 gives 301 + 2 + 20 = 323.
  if (virtualKey >= kVkF1 && virtualKey <= kVkF20) return 301 + (virtualKey - kVkF1) + offset;
  // Keys without an entry come back as their virtual-key code, with no trace of the offset.
  return virtualKey;
}

void YYTickCount(int& ticks) { ticks = platform::tickCount(); }

}  // namespace orva
