// Finding a text in a grid's cells (see grids.h).

#include "toolkit/core/text_fields.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"

#include <algorithm>

namespace orva {

namespace {

// These are bits and may be combined: 3 continues from the current cell and ignores case.
constexpr int kFindContinues = 1;
constexpr int kFindIgnoresCase = 2;
constexpr int kFindNumbers = 4;
// The widths number cells are searched in.
constexpr std::size_t kIntegerWidth = 11;
constexpr std::size_t kRealWidth = 50;

// The width of a searched column's cell texts, 0 for a column that is not searched.
std::size_t searchWidth(const GridWindow& grid, int column, int flags) {
  // Check box and menu columns give 0 and are passed over, and number columns count only when the
  // caller asks for them with kFindNumbers.
  switch (grid.record.columns[static_cast<std::size_t>(column)].kind) {
    case ColumnKind::Text: return static_cast<std::size_t>(GridTextWidth(grid, column));
    case ColumnKind::Integer: return (flags & kFindNumbers) != 0 ? kIntegerWidth : 0;
    case ColumnKind::Real:
    case ColumnKind::Double: return (flags & kFindNumbers) != 0 ? kRealWidth : 0;
    default: return 0;
  }
}

bool cellHolds(const GridWindow& grid, int column, int row, std::size_t width, std::string_view text, bool ignoreCase) {
  // The cell is cut or padded to exactly width characters, so a sought text with trailing blanks
  // still matches a shorter cell: "ab " is found in a cell holding "ab" when the width is 3 or
  // more. A text longer than the width is not found, and an empty one matches the first cell
  // searched.
  std::string cell = GridCellText(grid, column, row).substr(0, width);
  cell.resize(width, ' ');
  if (ignoreCase) YYUpperCase(cell);
  return cell.find(text) != std::string::npos;
}

}  // namespace

void WGridFind(int fieldId, std::string_view text, std::optional<int> flags, int* found, std::optional<int> firstColumn,
               std::optional<int> lastColumn, std::optional<int> firstRow, std::optional<int> lastRow) {
  GridWindow* grid = gridOfField(fieldId, "WGridFind");
  // Without a grid, found keeps the value the caller gave it.
  if (grid == nullptr) return;
  const GridRecord& r = grid->record;
  const int how = flags.value_or(0);
  const int column1 = std::max(firstColumn.value_or(1), 1) - 1;
  const int column2 = std::min(lastColumn.value_or(r.columnCount), r.columnCount) - 1;
  const int row1 = std::max(firstRow.value_or(1), 1) - 1;
  const int row2 = std::min(lastRow.value_or(r.rows), r.rows) - 1;
  std::string sought(text);
  const bool ignoreCase = (how & kFindIgnoresCase) != 0;
  if (ignoreCase) YYUpperCase(sought);
  // Continuing makes sense only when the current column is not left of the block; otherwise the
  // search starts at the block's first cell.
  const bool continues = (how & kFindContinues) != 0 && r.currentColumn >= column1;
  const int startColumn = continues ? r.currentColumn : column1;
  for (int column = startColumn; column <= column2; ++column) {
    const std::size_t width = searchWidth(*grid, column, how);
    if (width == 0) continue;
    // The search runs down each column before moving right. Continuing from column 2, row 4 (from
    // 0) resumes at row 5 of column 2, then takes column 3 from row1. On the last row the inner
    // loop is empty and the next column follows. There is no wrap back to the start.
    const int startRow = continues && column == startColumn ? std::max(r.currentRow + 1, row1) : row1;
    for (int row = startRow; row <= row2; ++row) {
      if (!cellHolds(*grid, column, row, width, sought, ignoreCase)) continue;
      GridCellSelect(*grid, column, row, std::nullopt);
      if (found != nullptr) *found = -1;
      return;
    }
  }
  if (found != nullptr) *found = 0;
}

}  // namespace orva
