#pragma once
// The editor's menus, accelerators and toolbar, built by code from what its creation flags allow;
// the greying of menu items as their popup opens; the status-bar help of its own items.

#include "platform/qt/native_menu.h"
#include "platform/qt/native_window.h"
#include "toolkit/editor/editor_record.h"

#include <string_view>
#include <vector>

namespace orva {

// The popups File, Edit, Search, then Format (rich text, not a browser) and View (several
// buffers, with the first buffer's item checked), as the menu bar's leading items.
std::vector<platform::MenuItemSpec> editorPopups(const EditorRecord& record);
// The Edit popup's items (also the context menu).
std::vector<platform::MenuItemSpec> editorEditItems(const EditorRecord& record);
// The editor's own accelerators, each only for a command that is allowed.
std::vector<platform::Accelerator> editorAccelerators(const EditorRecord& record);
// The toolbar's buttons with their tooltips and theme images: New, Open, Save, Print, Find, Cut,
// Copy, Paste, Undo, Redo as allowed. The program carries none of the bitmaps the format and extra
// buttons take, so they are left out, as they are where those bitmaps are missing.
platform::ToolbarSpec editorToolbar(const EditorRecord& record);
// Commands of the toolbar greyed at first.
inline constexpr int kEditorButtonsGreyedAtFirst[] = {kEditCut, kEditCopy, kEditUndo, kEditRedo};

// Greys or enables the items of a popup (by its id) of the menu as the text stands now.
void greyEditorPopup(EditorRecord& record, platform::NativeMenu& menu, int popup);

// The editor's status-bar help text of an item or popup; nullptr for other ids.
const char* editorMenuHelp(const EditorRecord& record, int command);

}  // namespace orva
