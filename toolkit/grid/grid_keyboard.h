#pragma once
// The keys of a grid's editor: Tab, Enter, the arrows, Page Up and Down, Ctrl+Home and Ctrl+End
// move the current cell (Shift extends the selection, with Tab it goes back), and the clipboard
// keys work on the selected block; what the grid does not take goes to the editor itself.

#include "platform/qt/native_grid.h"
#include "toolkit/grid/grid_window.h"

namespace orva {

// A key in the editor with its modifiers (kGridCtrl, kGridShift); true when the grid took it.
bool gridEditorKey(GridWindow& grid, platform::GridKey key, int modifiers);
// Scrolls a page up (PageBack) or down (PageForward); with extend the selection runs from the
// anchor (or the old current cell, which becomes the anchor) to the new current cell.
void YYGridKeyScroll(GridWindow& grid, platform::ScrollAction action, bool extend);

}  // namespace orva
