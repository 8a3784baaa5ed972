// The public routines that shape and query a grid (see grids.h).

#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_editor_window.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grids.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace orva {

namespace {

// Checks the arguments of the public grid routines and passes them on to the operations beneath.
// Columns and rows count from 1 here and from 0 below, so they are lowered by 1 on the way, except
// for headings, where 0 is the corner. The grid is looked up from its field first, and a routine
// that finds none returns without touching anything. Bad arguments are reported through
// WErrorReport under the routine's own name.
constexpr int kCellRowBits = 18;
// The low 18 bits, matching kCellRowBits; the two must change together.
constexpr int kCellRowMask = 0x3FFFF;
// WInfoGridCell looks for a non-blank among this many characters of a cell's text.
constexpr std::size_t kInfoTextLength = 100;

// The grid with a column in range, else nullptr after reporting 1005, 1006 or 1017.
GridWindow* gridWithColumn(int fieldId, int column, std::string_view routine) {
  GridWindow* grid = gridOfField(fieldId, routine);
  if (grid == nullptr) return nullptr;
  // Guards the callers' use of column - 1 as an index into the columns.
  if (column < 1 || column > grid->record.columnCount) {
    WErrorReport(kErrorCellOutOfRange, routine);
    return nullptr;
  }
  return grid;
}

}  // namespace

void WGridColumns(int fieldId, int columnCount, std::span<const int> templateIds, std::span<const int> widths) {
  GridWindow* grid = gridOfField(fieldId, "WGridColumns");
  if (grid == nullptr) return;
  const int templates = grid->record.columnTemplates;
  if (columnCount > 0) {
    // The size is tested first, since the range up to columnCount would run past the end of a
    // shorter list.
    const bool named = static_cast<int>(templateIds.size()) >= columnCount &&
                       std::all_of(templateIds.begin(), templateIds.begin() + columnCount, [templates](int id) { return id <= templates; });
    if (!named) {
      WErrorReport(kErrorCellOutOfRange, "WGridColumns");
      return;
    }
    // Surplus ids are dropped, leaving one for each column.
    templateIds = templateIds.first(static_cast<std::size_t>(columnCount));
  }
  if (GridColumnsBuild(*grid, columnCount, templateIds, widths)) return;
  // After a failed build the grid gets one column for each template in order, ids 1, 2, 3 for
  // three templates, with no widths given. The error is reported once this is done.
  std::vector<int> everyTemplate(static_cast<std::size_t>(std::max(templates, 0)));
  std::iota(everyTemplate.begin(), everyTemplate.end(), 1);
  GridColumnsBuild(*grid, templates, everyTemplate, {});
  WErrorReport(kErrorGridSizeLimits, "WGridColumns");
}

void WGridRows(int fieldId, int rowCount) {
  GridWindow* grid = gridOfField(fieldId, "WGridRows");
  if (grid == nullptr) return;
  if (rowCount <= 0) {
    WErrorReport(kErrorGridSizeLimits, "WGridRows");
    return;
  }
  const int capacity = grid->record.rowCapacity;
  // Too many rows are cut to the capacity and then reported as well: 250 asked of a capacity of
  // 100 sets 100 rows and raises the error. Zero or less changes nothing.
  GridRowsSet(*grid, std::min(rowCount, capacity));
  if (rowCount > capacity) WErrorReport(kErrorGridSizeLimits, "WGridRows");
}

void WGridLabelColumn(int fieldId, int column, std::string_view text) {
  GridWindow* grid = gridOfField(fieldId, "WGridLabelColumn");
  if (grid == nullptr) return;
  // Column 0 is let through for the corner, and the number is already the heading item, so nothing
  // is taken off.
  if (column < 0 || column > grid->record.columnCount) {
    WErrorReport(kErrorCellOutOfRange, "WGridLabelColumn");
    return;
  }
  GridHeadingSet(*grid, column, trimmedText(text));
}

void WGridState(int fieldId, int column, int state) {
  GridWindow* grid = gridWithColumn(fieldId, column, "WGridState");
  if (grid == nullptr) return;
  // Needs its name: an unnamed temporary would be destroyed at the end of this line, before the
  // loop locks its first cell.
  const GridRepaintSuspension suspended(*grid);
  for (int row = 0; row < grid->record.rows; ++row) GridCellLock(*grid, column - 1, row, state);
}

void WGridStateCell(int fieldId, int column, int row, int state) {
  GridWindow* grid = gridWithColumn(fieldId, column, "WGridStateCell");
  if (grid == nullptr) return;
  if (row < 1 || row > grid->record.rows) {
    WErrorReport(kErrorCellOutOfRange, "WGridStateCell");
    return;
  }
  GridCellLock(*grid, column - 1, row - 1, state);
}

void WGridSetCell(int fieldId, int column, int row, std::optional<int> caretPos) {
  GridWindow* grid = gridOfField(fieldId, "WGridSetCell");
  if (grid == nullptr) return;
  // Bounds are left to GridCellSelect, which returns -2 for a column or row outside; a 0 given
  // here arrives there as -1.
  if (GridCellSelect(*grid, column - 1, row - 1, caretPos) != 0) WErrorReport(kErrorCellOutOfRange, "WGridSetCell");
}

void WGridClearCell(int fieldId, int column, int row) {
  GridWindow* grid = gridWithColumn(fieldId, column, "WGridClearCell");
  if (grid == nullptr) return;
  if (grid->record.columns[static_cast<std::size_t>(column) - 1].kind == ColumnKind::Menu) {
    WErrorReport(kErrorColumnTypeMismatch, "WGridClearCell");
    return;
  }
  if (row > grid->record.rows) {
    WErrorReport(kErrorCellOutOfRange, "WGridClearCell");
    return;
  }
  // A row below 1 is passed over without an error, unlike a row past the end.
  if (row >= 1) YYGridClearCell(*grid, column - 1, row - 1, 0);
}

int WInfoGridCell(int fieldId, int column, int row, int infoCode) {
  GridWindow* grid = gridWithColumn(fieldId, column, "WInfoGridCell");
  if (grid == nullptr) return 0;
  const ColumnKind kind = grid->record.columns[static_cast<std::size_t>(column) - 1].kind;
  if (infoCode == 2) return typeCodeOf(kind);
  if (infoCode != 1) return 0;
  if (kind == ColumnKind::CheckBox) {
    int state = 0;
    // The getter takes the public numbers from 1, so column and row go on unchanged. The row is
    // not checked here for check boxes and menus; state stays 0 if the getter sets nothing.
    WGridGetCellCheckBox(fieldId, column, row, state);
    return state;
  }
  if (kind == ColumnKind::Menu) {
    int chosen = 0;
    WGridGetCellMenu(fieldId, column, row, chosen);
    return chosen > 0 ? 1 : 0;
  }
  if (row < 1 || row > grid->record.rows) {
    WErrorReport(kErrorCellOutOfRange, "WInfoGridCell");
    return 0;
  }
  return GridCellHasText(*grid, column - 1, row - 1, kInfoTextLength) ? 1 : 0;
}

int WGridQuery(int fieldId, int code) {
  if (fieldId == kClosedGridEditor) {
    const ClosedGridEditorState& closed = closedGridEditorState();
    if (!closed.valid) return 0;
    // The answer is turned round: code 6 gives 1 when the closed editor's grid was not modified.
    if (code == 6) return closed.modified == 0 ? 1 : 0;
    return code == 7 ? closed.changed : 0;
  }
  int status = 0;
  // The status is not looked at; a field without a grid answers 0, the same as an unlisted code.
  const GridWindow* grid = gridOfField(fieldId, status);
  return grid == nullptr ? 0 : GridQueryInfo(*grid, code);
}

int WGridEventCell(int value, int& column, int& row) {
  // The column sits above the 18 row bits: 786437 is 3 * 262144 + 5, so column 3, row 5. Shifting
  // as unsigned keeps a value with its top bit set from giving a negative column.
  column = static_cast<int>(static_cast<unsigned int>(value) >> kCellRowBits);
  row = value & kCellRowMask;
  return row;
}

}  // namespace orva
