// Deleting and inserting rows (see grids.h): the rows below move cell by cell through the cell
// operations, so every kind, lock and the open editor are respected.

#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grids.h"

#include <algorithm>

namespace orva {

namespace {

// Copies the cell of row from into row to of the same column, its lock included.
void moveCell(GridWindow& grid, int column, int from, int to) {
  switch (grid.record.columns[static_cast<std::size_t>(column)].kind) {
    case ColumnKind::CheckBox: GridCellCheckPut(grid, column, to, GridCellCheckGet(grid, column, from)); break;
    case ColumnKind::Menu: GridCellOptionPut(grid, column, to, GridCellOptionGet(grid, column, from)); break;
    case ColumnKind::Text: GridCellPut(grid, column, to, 0.0, GridCellText(grid, column, from), gridKeptFormat(grid, column)); break;
    default: {
      bool undefined = false;
      const double value = GridCellNumber(grid, column, from, undefined);
      if (undefined) {
        YYGridClearCell(grid, column, to, 0);
      } else {
        GridCellPut(grid, column, to, value, GridCellText(grid, column, from), gridKeptFormat(grid, column));
      }
      break;
    }
  }
  GridCellLockCopy(grid, column, from, to);
}

// Empties a row: menus choose their first option; with labels, the label goes too.
void emptyRow(GridWindow& grid, int row, bool labels) {
  for (int column = 0; column < grid.record.columnCount; ++column) {
    if (grid.record.columns[static_cast<std::size_t>(column)].kind == ColumnKind::Menu) {
      GridCellOptionPut(grid, column, row, 1);
    } else {
      YYGridClearCell(grid, column, row, 0);
    }
  }
  if (labels) GridRowLabelSet(grid, row, "");
}

void moveRow(GridWindow& grid, int from, int to, bool labels) {
  for (int column = 0; column < grid.record.columnCount; ++column) moveCell(grid, column, from, to);
  if (labels) GridRowLabelSet(grid, to, GridRowLabelGet(grid, from));
}

// The grid, with the row (from 1) among the rows in use and a count that is not negative; else
// nullptr after reporting 1005, 1006 or 1017.
GridWindow* gridRow(int fieldId, int row, int rowCount, std::string_view routine) {
  GridWindow* grid = gridOfField(fieldId, routine);
  if (grid == nullptr) return nullptr;
  if (row < 1 || row > grid->record.rows || rowCount < 0) {
    WErrorReport(kErrorCellOutOfRange, routine);
    return nullptr;
  }
  return grid;
}

bool isOne(std::optional<int> flag) { return flag.has_value() && *flag == 1; }

}  // namespace

void WGridDeleteRows(int fieldId, int row, std::optional<int> rowCount, std::optional<int> shrink,
                     std::optional<int> labels) {
  const int requested = rowCount.value_or(1);
  GridWindow* grid = gridRow(fieldId, row, requested, "WGridDeleteRows");
  if (grid == nullptr || requested == 0) return;
  const int rows = grid->record.rows;
  const int first = row - 1;
  const int count = std::min(requested, rows - first);
  const bool withLabels = isOne(labels);
  {
    const GridRepaintSuspension suspended(*grid);
    for (int r = first; r < rows - count; ++r) moveRow(*grid, r + count, r, withLabels);
    if (!isOne(shrink)) {
      for (int r = rows - count; r < rows; ++r) emptyRow(*grid, r, withLabels);
    }
  }
  if (isOne(shrink)) WGridRows(fieldId, rows - count);
}

void WGridInsertRows(int fieldId, int row, std::optional<int> rowCount, std::optional<int> grow,
                     std::optional<int> labels) {
  const int requested = rowCount.value_or(1);
  GridWindow* grid = gridRow(fieldId, row, requested, "WGridInsertRows");
  if (grid == nullptr || requested == 0) return;
  if (isOne(grow)) {
    const GridRecord& r = grid->record;
    const int grown = static_cast<int>(std::min<long long>(static_cast<long long>(r.rows) + requested, r.rowCapacity));
    if (grown != r.rows) WGridRows(fieldId, grown);
  }
  const int rows = grid->record.rows;
  const int first = row - 1;
  const int count = std::min(requested, rows - first);
  const bool withLabels = isOne(labels);
  const GridRepaintSuspension suspended(*grid);
  for (int r = rows - 1; r >= first + count; --r) moveRow(*grid, r - count, r, withLabels);
  for (int r = first; r < first + count; ++r) emptyRow(*grid, r, withLabels);
}

}  // namespace orva
