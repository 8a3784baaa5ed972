#pragma once
// A dialog combined with a toolkit window (the dialog argument of WindowOpen and WindowOpenChild):
// it fills the window's client area, follows its size, and is destroyed with it. It cannot be
// shown, hidden or unloaded by itself (1047). The window knows it (WindowSlot::combinedDialog):
// its expose events are dropped and its resizes fit the dialog to the client area.

#include <string_view>

namespace orva {

// Loads dialogId into window's client area and, unless the window opens hidden, shows it there.
// Failures are reported under routine and leave the window without a dialog: 1007 without such a
// template, 1045 when the template is not a child control without caption and system menu. The
// loaded dialog's identifier is instanceId (0: dialogId), so one template may serve several windows.
void combineDialogWithWindow(int window, int dialogId, bool hidden, std::string_view routine, int instanceId = 0);

}  // namespace orva
