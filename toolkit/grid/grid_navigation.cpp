// The current cell and the focus inside a grid (see grid_navigation.h).

#include "toolkit/grid/grid_navigation.h"

#include "toolkit/dialog/dialog_procedure.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_editor_window.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_scrolling.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

void selectRangeBetween(GridWindow& grid, int columnA, int rowA, int columnB, int rowB) {
  YYGridSelect(grid, std::min(rowA, rowB), std::max(rowA, rowB), std::min(columnA, columnB), std::max(columnA, columnB));
}

}  // namespace

GridNavigationFlags& gridNavigationFlags() {
  static GridNavigationFlags flags;
  return flags;
}

void gridAnnounceCurrentCell(GridWindow& grid) {
  grid.typedUnannounced = false;
  platform::DialogNotice notice;
  notice.type = platform::DialogNotice::GridCellChanged;
  notice.field = grid.fieldId;
  notice.value = gridCellValue(grid.record.currentColumn, grid.record.currentRow);
  WDialogProc(grid.dialogId, notice);
}

int GridWindow::takeTypedCell() {
  if (!typedUnannounced || !native.hasEditor()) return -1;
  typedUnannounced = false;
  return gridCellValue(record.currentColumn, record.currentRow);
}

void YYGridSetCurrent(GridWindow& grid, int column, int row, bool takeFocus, bool extend) {
  GridRecord& r = grid.record;
  const bool same = column == r.currentColumn && row == r.currentRow;
  if (same && !gridNavigationFlags().focusFromOutside && grid.native.hasEditor()) return;
  if (!same && gridEditorRefuses(grid)) return;
  const int oldColumn = r.currentColumn;
  const int oldRow = r.currentRow;
  // The focus the closed editor leaves to the grid meanwhile brings no cell into view: the old
  // one would be (a scroll that made the cell follow was undone).
  bool& moving = gridNavigationFlags().editorMoving;
  const bool movingBefore = std::exchange(moving, true);
  YYGridEditorClose(grid, true);
  r.currentColumn = column;
  r.currentRow = row;
  YYGridEditorOpen(grid);
  moving = movingBefore;
  gridEditorCellMoved(grid);
  if (takeFocus) {
    gridTakeFocus(grid);
  } else if (grid.native.hasFocusInside()) {
    gridAnnounceCurrentCell(grid);
  }
  const bool atAnchor = column == r.anchorColumn && row == r.anchorRow;
  if (!extend || atAnchor) {
    YYGridSelectNone(grid);
    return;
  }
  if (r.anchorColumn < 0) {
    selectRangeBetween(grid, oldColumn, oldRow, column, row);
    r.anchorColumn = oldColumn;
    r.anchorRow = oldRow;
    return;
  }
  selectRangeBetween(grid, r.anchorColumn, r.anchorRow, column, row);
}

void gridScrollIntoView(GridWindow& grid) {
  const GridRecord& r = grid.record;
  if (r.currentRow < r.firstVisibleRow) {
    gridScrollToRow(grid, r.currentRow);
  } else if (r.currentRow >= r.firstVisibleRow + r.pageRows) {
    gridScrollToRow(grid, r.currentRow - r.pageRows + 1);
  }
  if (r.currentColumn < r.firstVisibleColumn) {
    gridScrollToColumn(grid, r.currentColumn);
  } else if (r.currentColumn > r.lastVisibleColumn) {
    gridKeepCurrentColumnVisible(grid);
  }
}

// A focus move onto the editor that the focus does not make (it has it already) is announced as
// the move would be.
void gridTakeFocus(GridWindow& grid) {
  if (grid.native.editorHasFocus()) {
    gridEditorFocusIn(grid, true);
  } else if (grid.native.hasFocusInside()) {
    gridFocusIn(grid);
  } else {
    grid.native.takeFocus();
  }
}

// The editor the grid hands the focus to shows its whole text selected, so that what is typed
// replaces it: the focus comes this way from outside the grid and after every key that moves the
// current cell (a click gives the focus to the editor itself, with the caret where it was clicked).
void gridFocusIn(GridWindow& grid) {
  if (!gridNavigationFlags().editorMoving) gridScrollIntoView(grid);
  if (!grid.native.hasEditor()) return;
  grid.native.focusEditor();
  gridSelectEditorText(grid);
}

void gridSelectEditorText(GridWindow& grid) { grid.native.editorCommand(platform::EditorCommand::SelectAll); }

void gridEditorFocusIn(GridWindow& grid, bool fromInside) {
  GridNavigationFlags& flags = gridNavigationFlags();
  if (fromInside) {
    if (flags.selectionRepaint == 0) {
      flags.selectionRepaint = 1;
    } else {
      invalidateSelection(grid);
    }
    flags.focusFromOutside = false;
  } else {
    gridScrollIntoView(grid);
    flags.focusFromOutside = true;
  }
  if (!flags.suppressAnnouncement || flags.focusFromOutside) gridAnnounceCurrentCell(grid);
  // The flag means something only while the focus change that set it is handled.
  flags.focusFromOutside = false;
}

void gridEditorFocusOut(GridWindow& grid, bool toInside, bool sameWindow) {
  GridNavigationFlags& flags = gridNavigationFlags();
  flags.selectionRepaint = toInside ? 0 : 1;
  if (!toInside) invalidateSelection(grid);
  if (!toInside && sameWindow) gridEditorRefuses(grid);
}

}  // namespace orva
