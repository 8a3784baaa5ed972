#pragma once
// A Qt key press as the Windows key messages describe it: the virtual-key code and the
// character it typed.

#include "platform/qt/native_window.h"

class QKeyEvent;

namespace orva::platform {

// Fills virtualKey, character, keypad, shift and ctrl of a key input. A key Windows has no code
// for gives virtual key 0.
void translateKey(const QKeyEvent& event, WindowInput& input);

}  // namespace orva::platform
