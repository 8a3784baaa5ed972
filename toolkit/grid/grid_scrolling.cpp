// Scrolling a grid (see grid_scrolling.h).

#include "toolkit/grid/grid_scrolling.h"

#include "platform/qt/window_styles.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>

namespace orva {

namespace {

using platform::ScrollAction;

constexpr int kWheelNotch = 120;

int columnsAmount(const GridWindow& grid, ScrollAction action, int thumb) {
  const GridRecord& r = grid.record;
  switch (action) {
    case ScrollAction::LineBack: return -1;
    case ScrollAction::LineForward: return 1;
    case ScrollAction::PageBack: return runStartEndingAt(r, r.firstVisibleColumn - 1, grid.cellAreaWidth) - r.firstVisibleColumn;
    case ScrollAction::PageForward: return r.lastVisibleColumn - r.firstVisibleColumn;
    case ScrollAction::ThumbPosition: return thumb - r.firstVisibleColumn;
    default: return 0;
  }
}

int rowsAmount(GridRecord& r, ScrollAction action, int thumb) {
  switch (action) {
    case ScrollAction::LineBack: return -1;
    case ScrollAction::LineForward: return 1;
    case ScrollAction::PageBack: return -r.pageRows;
    case ScrollAction::PageForward: return r.pageRows;
    case ScrollAction::ThumbPosition: {
      const int row = r.pendingRow != 0 ? r.pendingRow : thumb * r.scrollScale;
      r.pendingRow = 0;
      return row - r.firstVisibleRow;
    }
    default: return 0;
  }
}

// Rows up are limited by the first row, rows down so that the last page stays full (none when it
// is full already).
int clampedRows(const GridRecord& r, int amount) {
  amount = std::max(amount, -r.firstVisibleRow);
  if (amount <= 0) return amount;
  const int room = r.rows - r.pageRows - r.firstVisibleRow;
  return room < 1 ? 0 : std::min(amount, room);
}

// A number editor with the focus that holds what it may not be left with refuses every scroll.
bool editorRefusesScroll(GridWindow& grid) { return grid.native.editorHasFocus() && gridEditorRefuses(grid); }

// The current cell follows into view without taking the focus; the focus, when it was inside the
// grid, goes back onto the editor (a cell that moved was announced already), whose whole text is
// selected when the cell moved, as after every move by a key.
void currentCellFollows(GridWindow& grid, int column, int row) {
  const bool focusInside = grid.native.hasFocusInside();
  const bool moves = column != grid.record.currentColumn || row != grid.record.currentRow;
  YYGridSetCurrent(grid, column, row, false, false);
  if (!focusInside) return;
  GridNavigationFlags& flags = gridNavigationFlags();
  const bool suppressed = flags.suppressAnnouncement;
  flags.suppressAnnouncement = suppressed || moves;
  grid.native.focusEditor();
  flags.suppressAnnouncement = suppressed;
  if (moves) gridSelectEditorText(grid);
}

}  // namespace

void gridScrollHorizontal(GridWindow& grid, ScrollAction action, int thumb) {
  GridRecord& r = grid.record;
  if (r.columnCount == 0 || editorRefusesScroll(grid)) return;
  const int first = std::clamp(r.firstVisibleColumn + columnsAmount(grid, action, thumb), 0, r.fitColumn);
  if (first == r.firstVisibleColumn) return;
  YYGridSelectNone(grid);
  const int shift = columnLeft(r, first);
  r.firstVisibleColumn = first;
  gridScrollRanges(grid);
  gridHeaderWidths(grid);
  grid.native.scrollCells(-shift, 0);
  const int column = std::clamp(r.currentColumn, r.firstVisibleColumn, std::max(r.lastVisibleColumn, r.firstVisibleColumn));
  currentCellFollows(grid, column, r.currentRow);
  grid.native.updateCells();
}

void gridScrollVertical(GridWindow& grid, ScrollAction action, int thumb) {
  GridRecord& r = grid.record;
  const int modified = r.modified;
  const int changed = r.changed;
  if (editorRefusesScroll(grid)) return;
  const int amount = clampedRows(r, rowsAmount(r, action, thumb));
  if (amount != 0) {
    YYGridSelectNone(grid);
    YYGridEditorStore(grid);
    r.firstVisibleRow += amount;
    if (grid.hasStyle(platform::kWsVScroll)) {
      grid.native.setScrollBar(true, r.rows / r.scrollScale - 1, r.pageRows / r.scrollScale, r.firstVisibleRow / r.scrollScale);
    }
    grid.native.scrollCells(0, -amount * (r.rowHeight - 1));
    const int lastPageRow = r.firstVisibleRow + std::max(r.pageRows, 1) - 1;
    currentCellFollows(grid, r.currentColumn, std::clamp(r.currentRow, r.firstVisibleRow, lastPageRow));
    gridRowLabelsRefresh(grid);
    grid.native.updateCells();
  }
  r.modified = modified;
  r.changed = changed;
}

void gridWheel(GridWindow& grid, int delta) {
  int& remainder = grid.record.wheelRemainder;
  remainder += delta;
  while (remainder < -(kWheelNotch - 1)) {
    gridScrollVertical(grid, ScrollAction::LineForward, 0);
    remainder += kWheelNotch;
  }
  while (remainder > kWheelNotch - 1) {
    gridScrollVertical(grid, ScrollAction::LineBack, 0);
    remainder -= kWheelNotch;
  }
}

void gridScrollToColumn(GridWindow& grid, int column) { gridScrollHorizontal(grid, ScrollAction::ThumbPosition, column); }

void gridScrollToRow(GridWindow& grid, int row) {
  grid.record.pendingRow = row;
  gridScrollVertical(grid, ScrollAction::ThumbPosition, row / grid.record.scrollScale);
}

}  // namespace orva
