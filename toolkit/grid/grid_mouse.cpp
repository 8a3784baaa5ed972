// The mouse on a grid (see grid_mouse.h).

#include "toolkit/grid/grid_mouse.h"

#include "platform/qt/native_grid.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_scrolling.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>

namespace orva {

namespace {

// Translates pointer positions into cells and turns presses, drags and strip clicks into moves of
// the current cell or block selections. A press makes its cell current and notes it in the shared
// navigation flags; the drags that follow select from the current cell to the one under the
// pointer. YYGridSetCurrent clears the selection when it moves the cell, so a header click calls
// it before YYGridSelect.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 3;

// Goes one past the last whole column, since that one may be partly in view.
int lastShownColumn(const GridRecord& r) { return std::min(r.lastVisibleColumn + 1, r.columnCount - 1); }

void selectBetween(GridWindow& grid, int columnA, int rowA, int columnB, int rowB) {
  if (columnA == columnB && rowA == rowB) {
    YYGridSelectNone(grid);
    return;
  }
  YYGridSelect(grid, std::min(rowA, rowB), std::max(rowA, rowB), std::min(columnA, columnB), std::max(columnA, columnB));
}

// The grid takes the focus without announcing the cell a second time.
void takeFocusQuietly(GridWindow& grid) {
  GridNavigationFlags& flags = gridNavigationFlags();
  flags.suppressAnnouncement = true;
  gridTakeFocus(grid);
  flags.suppressAnnouncement = false;
}

}  // namespace

bool gridCellAt(const GridWindow& grid, int x, int y, int& column, int& row) {
  const GridRecord& r = grid.record;
  if (x < 0 || y < 0 || r.columnCount == 0) return false;
  column = -1;
  for (int c = r.firstVisibleColumn; c <= lastShownColumn(r) && column < 0; ++c) {
    if (x < columnLeft(r, c + 1)) column = c;
  }
  // With a row height of 20, y 18 falls in slot 0 and y 19 in slot 1. Both outputs may be written
  // even when the result is false.
  row = r.firstVisibleRow + y / (r.rowHeight - 1);
  return column >= 0 && row < r.rows && row < r.firstVisibleRow + r.rowSlots;
}

void gridCellPress(GridWindow& grid, int x, int y, int button, int modifiers) {
  GridRecord& r = grid.record;
  int column = 0;
  int row = 0;
  if (!gridCellAt(grid, x, y, column, row)) return;
  if (button == kRightButton && r.hasSelection()) return;
  if (button == kLeftButton && (modifiers & platform::kGridShift) != 0) {
    selectBetween(grid, r.currentColumn, r.currentRow, column, row);
    return;
  }
  YYGridSetCurrent(grid, column, row, false, false);
  GridNavigationFlags& flags = gridNavigationFlags();
  // With the focus already inside the grid, YYGridSetCurrent has announced the move; a focus that
  // comes from outside is still announced by gridEditorFocusIn.
  flags.suppressAnnouncement = true;
  grid.native.pressEditor(x, y);
  flags.suppressAnnouncement = false;
  flags.dragColumn = column;
  flags.dragRow = row;
  if (column > r.lastVisibleColumn) {
    gridKeepCurrentColumnVisible(grid);
    flags.dragColumn = column + 1;
  }
  if (row >= r.firstVisibleRow + r.pageRows) {
    gridScrollVertical(grid, platform::ScrollAction::LineForward, 0);
    // After a scroll by one row the unmoved pointer is over row + 1; noting that row keeps
    // gridCellDrag from taking the scroll for a drag.
    flags.dragRow = row + 1;
  }
}

void gridCellDrag(GridWindow& grid, int x, int y) {
  GridRecord& r = grid.record;
  int column = -1;
  for (int c = r.firstVisibleColumn; c <= lastShownColumn(r) && column < 0; ++c) {
    // Unlike in gridCellAt, a pointer left of or above the cell area counts as the first column or
    // row shown.
    if (columnLeft(r, c + 1) >= x) column = c;
  }
  int row = -1;
  for (int k = 0; k < r.rowSlots && row < 0 && r.firstVisibleRow + k < r.rows; ++k) {
    if ((k + 1) * (r.rowHeight - 1) >= y) row = r.firstVisibleRow + k;
  }
  if (column < 0 || row < 0) return;
  GridNavigationFlags& flags = gridNavigationFlags();
  if (column == flags.dragColumn && row == flags.dragRow) return;
  // Once the pointer has left the pressed cell, coming back to it must count again: selectBetween
  // then clears the selection.
  flags.dragColumn = -1;
  flags.dragRow = -1;
  selectBetween(grid, r.currentColumn, r.currentRow, column, row);
}

void gridHeaderClick(GridWindow& grid, int strip, int item, int modifiers) {
  GridRecord& r = grid.record;
  if (r.columnCount == 0 || r.rows == 0) return;
  const bool shift = (modifiers & platform::kGridShift) != 0;
  if (strip < 0 && item == 0) {
    takeFocusQuietly(grid);
    YYGridSelect(grid, 0, r.rows - 1, 0, r.columnCount - 1);
    return;
  }
  if (strip < 0) {
    const int column = item - 1;
    if (shift) {
      takeFocusQuietly(grid);
      YYGridSelect(grid, 0, r.rows - 1, std::min(r.currentColumn, column), std::max(r.currentColumn, column));
      return;
    }
    // Uses the first visible row, so that the click scrolls no rows.
    YYGridSetCurrent(grid, column, r.firstVisibleRow, true, false);
    YYGridSelect(grid, 0, r.rows - 1, column, column);
    return;
  }
  const int row = strip + r.firstVisibleRow;
  if (row >= r.rows) return;
  if (shift) {
    takeFocusQuietly(grid);
    YYGridSelect(grid, std::min(r.currentRow, row), std::max(r.currentRow, row), 0, r.columnCount - 1);
    return;
  }
  YYGridSetCurrent(grid, r.firstVisibleColumn, row, true, false);
  YYGridSelect(grid, row, row, 0, r.columnCount - 1);
}

}  // namespace orva
