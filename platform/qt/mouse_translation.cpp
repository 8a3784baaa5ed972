/*
 * Maps mouse buttons between Qt's values and small numbers in both directions, and packs held keys
 * and buttons into one bit mask. The two button mappings must stay inverses of each other for 1 to
 * 3.
 */
#include "platform/qt/mouse_translation.h"

namespace orva::platform {

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
  }
}

Qt::MouseButton qtMouseButton(int button) {
  switch (button) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::MiddleButton;
    case 3: return Qt::RightButton;
    default: return Qt::NoButton;
  }
}

int modifierBits(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  int bits = 0;
  // Each test adds its own bit, so Ctrl with the left button held gives 1 + 4 = 5.
  if (keys.testFlag(Qt::ControlModifier)) bits |= 1;
  if (keys.testFlag(Qt::ShiftModifier)) bits |= 2;
  if (buttons.testFlag(Qt::LeftButton)) bits |= 4;
  if (buttons.testFlag(Qt::MiddleButton)) bits |= 8;
  if (buttons.testFlag(Qt::RightButton)) bits |= 16;
  return bits;
}

}  // namespace orva::platform
