// The current cell (see grid_navigation.h).

#include "toolkit/grid/grid_navigation.h"

#include "toolkit/dialog/dialog_procedure.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_scrolling.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>

namespace orva {

namespace {

void selectBetween(GridWindow& grid, int columnA, int rowA, int columnB, int rowB) {
  YYGridSelect(grid, std::min(rowA, rowB), std::max(rowA, rowB), std::min(columnA, columnB), std::max(columnA, columnB));
}

}  // namespace

void gridAnnounceCurrentCell(const GridWindow& grid) {
  platform::DialogNotice notice;
  notice.type = platform::DialogNotice::GridCellChanged;
  notice.field = grid.fieldId;
  notice.value = gridCellValue(grid.record.currentColumn, grid.record.currentRow);
  WDialogProc(grid.dialogId, notice);
}

void YYGridSetCurrent(GridWindow& grid, int column, int row, bool takeFocus, bool extend) {
  GridRecord& r = grid.record;
  if (column == r.currentColumn && row == r.currentRow && !takeFocus && !extend) return;
  const int oldColumn = r.currentColumn;
  const int oldRow = r.currentRow;
  r.currentColumn = column;
  r.currentRow = row;
  if (takeFocus) {
    grid.native.takeFocus();
    gridScrollIntoView(grid);
  } else if (grid.native.hasFocusInside()) {
    gridAnnounceCurrentCell(grid);
  }
  const bool atAnchor = column == r.anchorColumn && row == r.anchorRow;
  if (!extend || atAnchor) {
    YYGridSelectNone(grid);
    return;
  }
  if (r.anchorColumn < 0) {
    selectBetween(grid, oldColumn, oldRow, column, row);
    r.anchorColumn = oldColumn;
    r.anchorRow = oldRow;
    return;
  }
  selectBetween(grid, r.anchorColumn, r.anchorRow, column, row);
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

}  // namespace orva
