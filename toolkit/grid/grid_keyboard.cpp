// The keys of a grid's editor (see grid_keyboard.h).

#include "toolkit/grid/grid_keyboard.h"

#include "toolkit/dialog/numeric_check.h"
#include "toolkit/grid/grid_clipboard.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_scrolling.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>

namespace orva {

namespace {

using platform::GridKey;
using platform::ScrollAction;

bool boxOrMenu(const GridWindow& grid) {
  const ColumnKind kind = grid.record.columns[static_cast<std::size_t>(grid.record.currentColumn)].kind;
  return kind == ColumnKind::CheckBox || kind == ColumnKind::Menu;
}

// Enter, Down and Up past the grid's edge (and Tab past its last or first cell) beep; the cell
// stays as if reached anew, its whole text selected, so that what is typed next replaces it
// rather than adding to it.
void beepInPlace(GridWindow& grid) {
  YYBeep();
  gridSelectEditorText(grid);
}

void moveRow(GridWindow& grid, int delta, bool extend) {
  const GridRecord& r = grid.record;
  const int row = r.currentRow + delta;
  if (row < 0 || row >= r.rows) {
    beepInPlace(grid);
    return;
  }
  YYGridSetCurrent(grid, r.currentColumn, row, true, extend);
}

// To the next or previous column; past the row's end to the next row's first column and before
// its start to the previous row's last (style 0x8000, never past the grid's first or last row).
// False when there is no such cell.
bool moveColumn(GridWindow& grid, int delta, bool extend) {
  const GridRecord& r = grid.record;
  const int column = r.currentColumn + delta;
  if (column >= 0 && column < r.columnCount) {
    YYGridSetCurrent(grid, column, r.currentRow, true, extend);
    return true;
  }
  const int row = r.currentRow + delta;
  if (!grid.hasStyle(kGridWraps) || row < 0 || row >= r.rows) {
    YYBeep();
    return false;
  }
  YYGridSetCurrent(grid, delta > 0 ? 0 : r.columnCount - 1, row, true, extend);
  return true;
}

// Copies the block and clears it when the copy went to the clipboard (only a writable block).
void cutBlock(GridWindow& grid) {
  if (YYGridSelectionWritable(grid) && YYGridCopy(grid)) YYGridClear(grid);
}

// Ctrl+V and Shift+Insert: cells on the clipboard are pasted into the grid when that is allowed;
// one value is the editor's to paste as text.
bool pasteKey(GridWindow& grid) {
  if (YYGridClipboardKind() != kClipboardCells) return false;
  if (YYGridPasteAllowed(grid)) YYGridPaste(grid);
  return true;
}

bool leftKey(GridWindow& grid, bool shift, bool ctrl) {
  if (ctrl) {
    gridScrollHorizontal(grid, ScrollAction::PageBack, 0);
    return true;
  }
  const platform::EditorCaret caret = grid.native.editorCaret();
  const bool extending = shift && grid.record.anchorColumn >= 0;
  if (!boxOrMenu(grid) && caret.selectionStart != 0 && !extending) return false;
  moveColumn(grid, -1, shift);
  return true;
}

bool rightKey(GridWindow& grid, bool shift, bool ctrl) {
  if (ctrl) {
    gridScrollHorizontal(grid, ScrollAction::PageForward, 0);
    return true;
  }
  const platform::EditorCaret caret = grid.native.editorCaret();
  if (!boxOrMenu(grid) && caret.position != caret.length) return false;
  moveColumn(grid, 1, shift);
  return true;
}

bool pageKey(GridWindow& grid, bool down, bool shift, bool ctrl) {
  const GridRecord& r = grid.record;
  if (ctrl) {
    YYGridSetCurrent(grid, r.currentColumn, down ? r.rows - 1 : 0, true, shift);
  } else if (!down || r.rows > r.pageRows) {
    YYGridKeyScroll(grid, down ? ScrollAction::PageForward : ScrollAction::PageBack, shift);
  }
  return true;
}

bool clipboardKey(GridWindow& grid, GridKey key, bool shift, bool ctrl) {
  const bool block = grid.record.hasSelection();
  switch (key) {
    case GridKey::C:
      if (!ctrl || !block) return false;
      YYGridCopy(grid);
      return true;
    case GridKey::X:
      if (!ctrl || !block) return false;
      cutBlock(grid);
      return true;
    case GridKey::V: return ctrl && pasteKey(grid);
    case GridKey::Insert: return shift && pasteKey(grid);
    case GridKey::Delete:
      if (!block) return false;
      if (shift) {
        cutBlock(grid);
      } else if (YYGridSelectionWritable(grid)) {
        YYGridClear(grid);
      }
      return true;
    default: return false;
  }
}

}  // namespace

void YYGridKeyScroll(GridWindow& grid, ScrollAction action, bool extend) {
  GridRecord& r = grid.record;
  const int anchorColumn = r.anchorColumn >= 0 ? r.anchorColumn : r.currentColumn;
  const int anchorRow = r.anchorColumn >= 0 ? r.anchorRow : r.currentRow;
  gridScrollVertical(grid, action, 0);
  if (!extend) return;
  if (anchorColumn == r.currentColumn && anchorRow == r.currentRow) {
    YYGridSelectNone(grid);
    return;
  }
  YYGridSelect(grid, std::min(anchorRow, r.currentRow), std::max(anchorRow, r.currentRow),
               std::min(anchorColumn, r.currentColumn), std::max(anchorColumn, r.currentColumn));
  r.anchorColumn = anchorColumn;
  r.anchorRow = anchorRow;
}

bool gridEditorKey(GridWindow& grid, GridKey key, int modifiers) {
  if (grid.record.columnCount == 0 || grid.record.rows == 0) return false;
  const bool shift = (modifiers & platform::kGridShift) != 0;
  const bool ctrl = (modifiers & platform::kGridCtrl) != 0;
  switch (key) {
    case GridKey::Tab:
      if (!grid.hasStyle(kGridTabMoves)) return false;
      if (!moveColumn(grid, shift ? -1 : 1, false)) gridSelectEditorText(grid);
      return true;
    case GridKey::Enter:
      if (!grid.hasStyle(kGridEnterMovesDown)) return false;
      moveRow(grid, 1, shift);
      return true;
    case GridKey::Down: moveRow(grid, 1, shift); return true;
    case GridKey::Up: moveRow(grid, -1, shift); return true;
    case GridKey::Left: return leftKey(grid, shift, ctrl);
    case GridKey::Right: return rightKey(grid, shift, ctrl);
    case GridKey::PageUp: return pageKey(grid, false, shift, ctrl);
    case GridKey::PageDown: return pageKey(grid, true, shift, ctrl);
    case GridKey::Home:
    case GridKey::End:
      if (!ctrl) return false;
      YYGridSetCurrent(grid, key == GridKey::Home ? 0 : grid.record.columnCount - 1, grid.record.currentRow, true, shift);
      return true;
    default: return clipboardKey(grid, key, shift, ctrl);
  }
}

}  // namespace orva
