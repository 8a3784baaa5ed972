#pragma once
// The grid editor's menus, key shortcuts and toolbar as its switches allow them, the greying of a
// popup's items as it opens, and the status-bar help of its items.

#include "platform/qt/native_menu.h"
#include "platform/qt/native_window.h"
#include "toolkit/grid/grid_editor_window.h"

#include <vector>

namespace orva {

// The File, Edit and Search popups (identifiers 32100, 32120, 32140). A shortcut follows its item
// text after a tab; File and Search show theirs only when some shortcut is on.
std::vector<platform::MenuItemSpec> gridEditorPopups(const GridEditorRecord& record);
// The key shortcuts of the commands that are on.
std::vector<platform::Accelerator> gridEditorAccelerators(const GridEditorRecord& record);
// New, Open, Save, Print, Find, a gap, Cut, Copy, Paste: the buttons whose commands are on, with
// the icon theme's images.
platform::ToolbarSpec gridEditorToolbar(const GridEditorRecord& record);
// Greys the items of a popup about to open as the grid's state says.
void greyGridEditorPopup(GridEditorRecord& record, platform::NativeMenu& menu, int popupId);
// The help text of an item or popup, nullptr for an identifier of none.
const char* gridEditorMenuHelp(int command);

}  // namespace orva
