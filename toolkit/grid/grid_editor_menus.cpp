// The grid editor's menus, key shortcuts, toolbar, greying and help (see grid_editor_menus.h).

#include "toolkit/grid/grid_editor_menus.h"

#include "toolkit/grid/grid_clipboard.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <string>

namespace orva {

namespace {

// Windows virtual-key codes of the function keys the shortcuts use.
constexpr int kGridEdKeyF3 = 0x72;
constexpr int kGridEdKeyF12 = 0x7B;

// An item, a separator and a popup of the menus (text, id, separator, greyed, checked, popup, items).
platform::MenuItemSpec gridEditorItem(const std::string& text, int id) { return {text, id, false, false, false, false, {}}; }
// One shared separator; push_back copies it into each menu, so the constant itself never changes.
const platform::MenuItemSpec kGridEditorSeparator{{}, 0, true, false, false, false, {}};
platform::MenuItemSpec gridEditorPopup(const std::string& text, int id, std::vector<platform::MenuItemSpec> items) {
  return {text, id, false, false, false, true, std::move(items)};
}

// The item text with its shortcut when shortcuts are shown.
std::string withKeys(const std::string& text, const char* keys, bool shown) {
  // With keys shown, "&Open" and "Ctrl+O" become "&Open\tCtrl+O"; otherwise, or with null keys,
  // the text comes back unchanged.
  return shown && keys != nullptr ? text + "\t" + keys : text;
}

// Builds the File items from the switches alone; what depends on the selection is greyed later,
// when the popup opens. With every switch off the menu holds just Exit.
std::vector<platform::MenuItemSpec> gridEditorFileItems(const GridEditorSwitches& on, bool keys) {
  std::vector<platform::MenuItemSpec> items;
  if (on.newAllowed) items.push_back(gridEditorItem(withKeys("&New", "Ctrl+N", keys), kGridEdNew));
  if (on.openAllowed) items.push_back(gridEditorItem(withKeys("&Open", "Ctrl+O", keys), kGridEdOpen));
  if (on.saveAllowed) items.push_back(gridEditorItem(withKeys("&Save", "Ctrl+S", keys), kGridEdSave));
  if (on.saveAsAllowed) {
    items.push_back(gridEditorItem(withKeys("Save &As", "F12", keys), kGridEdSaveAs));
    // Save Selection has no switch of its own and follows Save As. It stays in the menu without a
    // selection, and greyGridEditorPopup greys it then.
    items.push_back(gridEditorItem("Save S&election", kGridEdSaveSelection));
  }
  if (on.htmlAllowed) items.push_back(gridEditorItem("Save As &HTML", kGridEdSaveHtml));
  // The separator needs at least one item above it, otherwise the menu would begin with a line.
  // With printing alone allowed the menu reads Print, Print Selection, separator, Exit.
  if (on.newAllowed || on.openAllowed || on.saveAllowed || on.saveAsAllowed || on.htmlAllowed) {
    items.push_back(kGridEditorSeparator);
  }
  if (on.printAllowed) {
    items.push_back(gridEditorItem(withKeys("&Print", "Ctrl+P", keys), kGridEdPrint));
    items.push_back(gridEditorItem("Prin&t Selection", kGridEdPrintSelection));
    items.push_back(kGridEditorSeparator);
  }
  items.push_back(gridEditorItem("E&xit", kGridEdExit));
  return items;
}

// A read-only grid keeps just Copy and Select All here, because the row commands' switch is also
// off for it. The shortcut texts are fixed, unlike those of File and Search, which go through
// withKeys.
std::vector<platform::MenuItemSpec> gridEditorEditItems(const GridEditorSwitches& on) {
  std::vector<platform::MenuItemSpec> items;
  if (!on.readOnly) items.push_back(gridEditorItem("Cu&t\tCtrl+X", kGridEdCut));
  items.push_back(gridEditorItem("&Copy\tCtrl+C", kGridEdCopy));
  if (!on.readOnly) {
    items.push_back(gridEditorItem("&Paste\tCtrl+V", kGridEdPaste));
    items.push_back(gridEditorItem("&Delete\tDel", kGridEdDelete));
  }
  items.push_back(kGridEditorSeparator);
  items.push_back(gridEditorItem("Select &All", kGridEdSelectAll));
  if (!on.readOnly) {
    items.push_back(kGridEditorSeparator);
    items.push_back(gridEditorItem("&Sort", kGridEdSort));
  }
  if (on.rowCommands) {
    items.push_back(gridEditorItem("&Insert Row Before Current\tCtrl+I", kGridEdInsertBefore));
    items.push_back(gridEditorItem("&Insert Row After Current\tCtrl+Shift+I", kGridEdInsertAfter));
    items.push_back(gridEditorItem("D&elete Row\tCtrl+E", kGridEdDeleteRow));
  }
  return items;
}

// The Goto items need no switch, so this popup is never empty. The separator belongs to the Find
// items and goes with them.
std::vector<platform::MenuItemSpec> gridEditorSearchItems(const GridEditorSwitches& on, bool keys) {
  std::vector<platform::MenuItemSpec> items;
  if (on.findAllowed) {
    items.push_back(gridEditorItem(withKeys("&Find", "Ctrl+F", keys), kGridEdFind));
    items.push_back(gridEditorItem(withKeys("Find &Next", "F3", keys), kGridEdFindNext));
    items.push_back(kGridEditorSeparator);
  }
  items.push_back(gridEditorItem("&Goto Cell", kGridEdGotoCell));
  items.push_back(gridEditorItem("Goto Ro&w", kGridEdGotoRow));
  items.push_back(gridEditorItem("Goto &Column", kGridEdGotoColumn));
  return items;
}

// A toolbar button: its command, tooltip and the icon theme's image (a gap: command 0).
void addGridEditorButton(platform::ToolbarSpec& spec, int command, const char* tip, const char* themeIcon) {
  // The three lists run in parallel: entry i of each describes button i. Even a gap must add to
  // all of them, or later tips and images would move to the wrong button.
  spec.commands.push_back(command);
  spec.tips.emplace_back(tip);
  spec.themeIcons.emplace_back(themeIcon);
}

// Status-bar help by command (or popup) identifier.
constexpr std::pair<int, const char*> kGridEditorHelpTexts[] = {
    {kGridEdFilePopup, "Commands to Load and Save files"},
    {kGridEdEditPopup, "Commands for Editing and Sorting cells"},
    {kGridEdSearchPopup, "Commands for Searching and Navigation"},
    {kGridEdNew, "Clears the grid"},
    {kGridEdOpen, "Loads an existing grid"},
    {kGridEdSave, "Saves the grid"},
    {kGridEdSaveAs, "Saves the grid with a new name"},
    {kGridEdPrint, "Prints the grid"},
    {kGridEdPrintSelection, "Prints the selected cells"},
    {kGridEdExit, "Closes the grid; prompts you to save changes"},
    {kGridEdSaveHtml, "Saves the grid as an HTML document"},
    {kGridEdSaveSelection, "Saves the selected cells"},
    {kGridEdCut, "Cuts the selected cells and places them on the clipboard"},
    {kGridEdCopy, "Copies the selected cells and places them on the clipboard"},
    {kGridEdPaste, "Inserts clipboard contents"},
    {kGridEdDelete, "Clears the selected cells"},
    {kGridEdSelectAll, "Selects the entire grid"},
    {kGridEdSort, "Sorts the rows of the grid"},
    {kGridEdInsertBefore, "Inserts a row into the grid, before the current row"},
    {kGridEdInsertAfter, "Inserts a row into the grid, after the current row"},
    {kGridEdDeleteRow, "Deletes a row from the grid"},
    {kGridEdFind, "Finds the specified string value"},
    {kGridEdFindNext, "Repeats the last find"},
    {kGridEdGotoCell, "Moves to the specified cell"},
    {kGridEdGotoRow, "Moves to the specified row"},
    {kGridEdGotoColumn, "Moves to the specified column"},
};

// A locked cell in rows fromRow on (from 0) of any column.
bool lockedFrom(const GridWindow& grid, int fromRow) {
  // Rows are counted by the grid's current row count, not its capacity. A fromRow at or past the
  // end finds nothing: with 5 rows, fromRow 5 gives false.
  for (const GridColumn& column : grid.record.columns) {
    for (int row = std::max(fromRow, 0); row < grid.record.rows; ++row) {
      if ((column.flags[static_cast<std::size_t>(row)] & kCellLocked) != 0) return true;
    }
  }
  return false;
}

// Sets the state of the Edit items, true meaning available. Without a block selection, Cut, Copy,
// Paste and Delete act on the text in the cell editor; with one they act on the block, so the two
// branches ask different questions. Sort and the row commands are decided afterwards in the same
// way for both. The caller must have found the grid already.
void greyEditItems(GridEditorRecord& record, GridWindow& grid, platform::NativeMenu& menu) {
  const bool readOnly = grid.hasStyle(kGridReadOnly);
  if (!grid.record.hasSelection()) {
    // Null when no cell editor is open or the current column is neither text nor number. All four
    // clipboard items are then greyed, as both selected and writable are false.
    platform::NativeGrid* editor = YYGridEditorControl(grid);
    const bool selected = editor != nullptr && editor->editorCaret().selectionLength > 0;
    // The current cell's own lock counts here whatever the ignoreLocks switch says; in this method
    // that switch bears on Sort and the row commands alone. Testing for empty columns first keeps
    // currentColumn from indexing an empty list.
    const bool writable = editor != nullptr && !readOnly && (grid.record.columns.empty() ||
        (grid.record.columns[static_cast<std::size_t>(grid.record.currentColumn)]
             .flags[static_cast<std::size_t>(grid.record.currentRow)] & kCellLocked) == 0);
    menu.setState(kGridEdCut, 1, selected && writable);
    menu.setState(kGridEdDelete, 1, selected && writable);
    menu.setState(kGridEdCopy, 1, selected);
    // Clipboard kind 1 is what the cell editor can take; the block branch below asks for kind 2
    // instead.
    menu.setState(kGridEdPaste, 1, writable && YYGridClipboardKind() == 1);
  } else {
    menu.setState(kGridEdCut, 1, YYGridSelectionWritable(grid));
    menu.setState(kGridEdDelete, 1, YYGridSelectionWritable(grid));
    menu.setState(kGridEdCopy, 1, true);
    menu.setState(kGridEdPaste, 1, YYGridClipboardKind() == 2 && YYGridPasteAllowed(grid));
  }
  // From here on locks matter only while the ignoreLocks switch is off. A read-only grid stays
  // closed to all of these commands either way.
  const bool locks = !record.switches.ignoreLocks;
  const GridRecord& r = grid.record;
  // Sorting may move any row, so one locked cell anywhere is enough to grey it.
  menu.setState(kGridEdSort, 1, !readOnly && !(locks && lockedFrom(grid, 0)));
  const bool lastRow = r.currentRow + 1 >= r.rows;
  // Only rows below the current one are displaced, so only their locks count. With 10 rows,
  // capacity 100 and current row 9, the lock test covers no rows and 10 < 100 holds, but the row
  // is the last one, so the item is available only with resizableRows. From current row 4 the
  // locks of rows 5 to 9 decide.
  const bool afterPossible = !readOnly && !(locks && lockedFrom(grid, r.currentRow + 1)) &&
                             r.currentRow + 1 < r.rowCapacity && !(lastRow && !record.resizableRows);
  menu.setState(kGridEdInsertAfter, 1, afterPossible);
  // Inserting before the current row and deleting it both affect that row as well as those below,
  // so the lock test starts one row earlier than for inserting after.
  const bool here = !readOnly && !(locks && lockedFrom(grid, r.currentRow));
  menu.setState(kGridEdInsertBefore, 1, here);
  menu.setState(kGridEdDeleteRow, 1, here);
}

}  // namespace

std::vector<platform::MenuItemSpec> gridEditorPopups(const GridEditorRecord& record) {
  // Taken from the accelerator list itself, so the texts promise keys only when the window has
  // some. An item and its accelerator are switched separately, here and in gridEditorAccelerators,
  // so a change to one needs the same change in the other.
  const bool keys = !gridEditorAccelerators(record).empty();
  return {gridEditorPopup("&File", kGridEdFilePopup, gridEditorFileItems(record.switches, keys)),
          gridEditorPopup("&Edit", kGridEdEditPopup, gridEditorEditItems(record.switches)),
          gridEditorPopup("&Search", kGridEdSearchPopup, gridEditorSearchItems(record.switches, keys))};
}

std::vector<platform::Accelerator> gridEditorAccelerators(const GridEditorRecord& record) {
  const GridEditorSwitches& on = record.switches;
  std::vector<platform::Accelerator> keys;
  const auto add = [&keys](bool wanted, int key, bool shift, bool ctrl, int command) {
    if (wanted) keys.push_back({key, shift, ctrl, command});
  };
  add(on.newAllowed, 'N', false, true, kGridEdNew);
  add(on.openAllowed, 'O', false, true, kGridEdOpen);
  add(on.saveAllowed, 'S', false, true, kGridEdSave);
  add(on.saveAsAllowed, kGridEdKeyF12, false, false, kGridEdSaveAs);
  add(on.printAllowed, 'P', false, true, kGridEdPrint);
  add(on.findAllowed, 'F', false, true, kGridEdFind);
  add(on.findAllowed, kGridEdKeyF3, false, false, kGridEdFindNext);
  add(on.rowCommands, 'I', false, true, kGridEdInsertBefore);
  add(on.rowCommands, 'I', true, true, kGridEdInsertAfter);
  add(on.rowCommands, 'E', false, true, kGridEdDeleteRow);
  return keys;
}

platform::ToolbarSpec gridEditorToolbar(const GridEditorRecord& record) {
  const GridEditorSwitches& on = record.switches;
  constexpr int kImageSize = 16;
  platform::ToolbarSpec spec{kImageSize, kImageSize, {}, {}, {}, {}};
  if (on.newAllowed) addGridEditorButton(spec, kGridEdNew, "New", "document-new");
  if (on.openAllowed) addGridEditorButton(spec, kGridEdOpen, "Open", "document-open");
  if (on.saveAllowed) addGridEditorButton(spec, kGridEdSave, "Save", "document-save");
  if (on.printAllowed) addGridEditorButton(spec, kGridEdPrint, "Print", "document-print");
  if (on.findAllowed) {
    addGridEditorButton(spec, kGridEdFind, "Find", "edit-find");
    // The gap comes with the Find button, so a toolbar without Find has none. Copy is added under
    // no condition, which means the toolbar always has at least one button.
    addGridEditorButton(spec, 0, "", "");
  }
  if (!on.readOnly) addGridEditorButton(spec, kGridEdCut, "Cut", "edit-cut");
  addGridEditorButton(spec, kGridEdCopy, "Copy", "edit-copy");
  if (!on.readOnly) addGridEditorButton(spec, kGridEdPaste, "Paste", "edit-paste");
  return spec;
}

void greyGridEditorPopup(GridEditorRecord& record, platform::NativeMenu& menu, int popupId) {
  GridWindow* grid = gridEditorGrid(record);
  // Without a grid the items keep the state they had.
  if (grid == nullptr) return;
  switch (popupId) {
    case kGridEdFilePopup:
      menu.setState(kGridEdSaveSelection, 1, grid->record.hasSelection());
      menu.setState(kGridEdPrintSelection, 1, grid->record.hasSelection());
      break;
    case kGridEdEditPopup: greyEditItems(record, *grid, menu); break;
    // Find Next needs a text to repeat; one set through GridEditorFindTextSet counts as much as
    // one typed in the Find dialog.
    case kGridEdSearchPopup: menu.setState(kGridEdFindNext, 1, !record.findText.empty()); break;
    default: break;
  }
}

const char* gridEditorMenuHelp(int command) {
  // The first entry with the identifier wins. The result points to a string literal, so callers
  // may keep it without copying.
  const auto* found = std::find_if(std::begin(kGridEditorHelpTexts), std::end(kGridEditorHelpTexts),
                                  [command](const auto& help) { return help.first == command; });
  return found == std::end(kGridEditorHelpTexts) ? nullptr : found->second;
}

}  // namespace orva
