#pragma once
// Qt's mouse buttons as the toolkit numbers them.

#include <Qt>

namespace orva::platform {

// 1 left, 2 middle, 3 right; 0 for any other button.
int buttonNumber(Qt::MouseButton button);

// Qt's button of the toolkit's number 1..3; no button for others.
Qt::MouseButton qtMouseButton(int button);

// Modifier bits of the mouse kinds: 1 Ctrl, 2 Shift, 4 left, 8 middle, 16 right button held.
int modifierBits(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);

}  // namespace orva::platform
