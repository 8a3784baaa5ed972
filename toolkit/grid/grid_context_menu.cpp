// The context menu of a grid's cells (see grid_context_menu.h).

#include "toolkit/grid/grid_context_menu.h"

#include "toolkit/grid/grid_clipboard.h"
#include "toolkit/window/menus.h"

namespace orva {

namespace {

// The menu has no resource: it is recorded as menu 0 by a script that answers it.
constexpr int kContextMenuId = 0;

using platform::MenuItemSpec;

// Reads the current cell's flags by index, so the grid must have a current cell; gridContextMenu
// asks for the editor first.
bool editorReadOnly(const GridWindow& grid) {
  const GridRecord& r = grid.record;
  const std::uint8_t flags = r.columns[static_cast<std::size_t>(r.currentColumn)].flags[static_cast<std::size_t>(r.currentRow)];
  return grid.hasStyle(kGridReadOnly) || (flags & kCellLocked) != 0;
}

MenuItemSpec item(std::string_view text, int id, bool enabled) {
  MenuItemSpec spec;
  spec.text = std::string(text);
  spec.id = id;
  spec.greyed = !enabled;
  return spec;
}

MenuItemSpec separator() {
  MenuItemSpec spec;
  spec.separator = true;
  return spec;
}

}  // namespace

// A selected block decides whether Cut, Copy and Delete carry block or text identifiers, while for
// Paste the clipboard's contents decide.
std::vector<MenuItemSpec> gridContextMenu(const GridWindow& grid, bool textTarget) {
  const bool block = grid.record.hasSelection();
  const bool editable = textTarget && grid.native.hasEditor() && !editorReadOnly(grid);
  const platform::EditorCaret caret = textTarget ? grid.native.editorCaret() : platform::EditorCaret{};
  const bool textSelected = caret.selectionLength > 0;
  // Delete is greyed by this same flag, since both commands empty what they act on.
  const bool cut = block ? YYGridSelectionWritable(grid) : editable && textSelected;
  const int clipboard = YYGridClipboardKind();
  const bool cellsOnClipboard = clipboard == kClipboardCells;
  // Copied cells can be pasted without a block being selected; a single value needs an editable
  // text editor instead.
  const bool paste = cellsOnClipboard ? YYGridPasteAllowed(grid) : clipboard == kClipboardValue && editable;
  // With 12 characters in the editor, Select All is greyed once all 12 are selected, and also when
  // the text is empty.
  const bool wholeSelected = caret.length > 0 && caret.selectionLength == caret.length;
  return {
      item("&Undo", kGridTextUndo, !block && editable && grid.native.editorCanUndo()),
      separator(),
      item("Cu&t", block ? kGridBlockCut : kGridTextCut, cut),
      item("&Copy", block ? kGridBlockCopy : kGridTextCopy, block || (textTarget && textSelected)),
      item("&Paste", cellsOnClipboard ? kGridBlockPaste : kGridTextPaste, paste),
      item("&Delete", block ? kGridBlockDelete : kGridTextDelete, cut),
      separator(),
      item("Select &All", kGridSelectAll, !block && textTarget && caret.length > 0 && !wholeSelected),
  };
}

void gridContextMenuAt(GridWindow& grid, int x, int y, bool overEditor) {
  // A grid without columns or rows has no current cell, so the column lookup below must not be
  // reached.
  if (grid.record.columnCount == 0 || grid.record.rows == 0) return;
  // With a block selected the focus stays where it is, as the commands then act on the block.
  if (!grid.record.hasSelection()) grid.native.focusEditor();
  const platform::ControlTemplate* editor =
      grid.native.hasEditor() ? &grid.record.columns[static_cast<std::size_t>(grid.record.currentColumn)].prototype.control
                              : nullptr;
  // Check boxes and drop-down lists hold no text to edit, so over them the text commands are
  // greyed.
  const bool textTarget = overEditor && editor != nullptr && editor->controlClass != platform::ControlClass::Button &&
                          editor->controlClass != platform::ControlClass::ComboBox;
  const std::vector<MenuItemSpec> items = gridContextMenu(grid, textTarget);
  // The menu is shown from inside the callback, which leaves it to floatingMenuChoice whether it
  // appears. A result of 0 means that nothing was chosen.
  const int chosen = floatingMenuChoice(kContextMenuId, x, y, [&] { return grid.native.popupMenu(items, x, y); });
  if (chosen != 0) gridMenuCommand(grid, chosen);
}

// Only dispatches: which commands are open to the user was settled when gridContextMenu greyed the
// items. Block commands go to the grid's own functions, text commands to the native editor.
void gridMenuCommand(GridWindow& grid, int command) {
  using platform::EditorCommand;
  switch (command) {
    case kGridBlockCut:
      // The cells are cleared only after the copy has succeeded, so a failed copy loses no data.
      if (YYGridCopy(grid)) YYGridClear(grid);
      return;
    case kGridBlockCopy: YYGridCopy(grid); return;
    case kGridBlockPaste: YYGridPaste(grid); return;
    case kGridBlockDelete: YYGridClear(grid); return;
    case kGridTextUndo: grid.native.editorCommand(EditorCommand::Undo); return;
    case kGridTextCut: grid.native.editorCommand(EditorCommand::Cut); return;
    case kGridTextCopy: grid.native.editorCommand(EditorCommand::Copy); return;
    case kGridTextPaste: grid.native.editorCommand(EditorCommand::Paste); return;
    case kGridTextDelete: grid.native.editorCommand(EditorCommand::Clear); return;
    case kGridSelectAll: grid.native.editorCommand(EditorCommand::SelectAll); return;
    default: return;
  }
}

}  // namespace orva
