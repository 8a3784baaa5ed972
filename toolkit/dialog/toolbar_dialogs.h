#pragma once
// Child dialogs carried in their window's top toolbar instead of its client area: the way the
// program's toolbar selectors sit beside the root window's buttons on Linux (the toolbar is no
// part of the client area here, as it is of a Windows frame's).

namespace orva {

// Carries loaded child dialog dialogId in the top toolbar of the window it was loaded for, right
// of the toolbar's buttons; it keeps its own showing and hiding, is shown at (0, 0) of the room
// the toolbar keeps for it and moves with the window, and a later toolbar of the window carries it
// too. False, and nothing changed, when no such dialog is loaded, it is no child dialog (or a tab
// page) or its window is not open.
bool carryDialogInToolbar(int dialogId);

}  // namespace orva
