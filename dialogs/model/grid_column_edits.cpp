// Column edits of the model grids (see grid_column_edits.h).

#include "dialogs/model/grid_column_edits.h"

#include "base/no_value.h"
#include "dialogs/commands/prompts.h"
#include "toolkit/grid/grids.h"
#include "util/dialog_grid_fields.h"

#include <vector>

namespace orva {

// Each edit reads a column into a vector, changes it there and writes the whole run back. Value
// columns are handled down to their last filled row, found first, and a starting row below it is
// refused; check-box columns are handled over all their rows. The number for the column math is
// asked for separately and lives with the caller.
bool valueColumnHasRoom(int grid, int column, int rows) { return WInfoGridCell(grid, column, rows, 1) <= 0; }

bool shiftValueColumn(int grid, int column, int row, int rows, CellShift shift) {
  const int last = GridFilledRows(grid, column, rows, true);
  if (row < 1 || row > last) return false;
  if (shift == CellShift::Insert && last >= rows) return false;
  std::vector<float> values(static_cast<std::size_t>(last));
  GridGetReals(grid, column, values, last);
  const auto at = values.begin() + (row - 1);
  if (shift == CellShift::Insert) {
    // With 10, 20, 30 and row 2 the column becomes 10, 20, 20, 30.
    values.insert(at, *at);
  } else {
    values.erase(at);
    // The shortened vector no longer reaches this row, so its old value would otherwise remain as
    // a duplicate.
    WGridClearCell(grid, column, last);
  }
  GridPutRealsOrBlank(grid, column, values, static_cast<int>(values.size()));
  return true;
}

void shiftCheckColumn(int grid, int column, int row, int rows, CellShift shift, bool copyChecked) {
  if (row < 1 || row > rows) return;
  std::vector<int> states(static_cast<std::size_t>(rows), 0);
  int n = rows;
  WGridGetCheckBox(grid, column, states, n);
  const auto at = states.begin() + (row - 1);
  if (shift == CellShift::Insert) {
    states.insert(at, copyChecked ? *at : 0);
    // Drops the state pushed past the last row, keeping one state per row.
    states.pop_back();
  } else {
    states.erase(at);
    states.push_back(0);
  }
  WGridPutCheckBox(grid, column, states, rows);
}

bool askColumnMathNumber(bool add, ColumnMathNumbers& numbers) {
  float& number = add ? numbers.add : numbers.multiply;
  // The prompt works on a copy, so cancelling leaves the remembered number alone.
  float answer = number;
  bool cancel = false;
  AskReal(add ? "Please enter number to add:" : "Please enter number to multiply:", answer, cancel);
  if (cancel) return false;
  number = answer;
  return true;
}

bool applyColumnMath(int grid, int column, int row, int rows, bool add, const ColumnMathNumbers& numbers) {
  const int last = GridFilledRows(grid, column, rows, true);
  if (row < 1 || row > last) return false;
  std::vector<float> values(static_cast<std::size_t>(last));
  GridGetReals(grid, column, values, last);
  for (std::size_t i = static_cast<std::size_t>(row - 1); i < values.size(); ++i) {
    // Arithmetic on the missing-value marker would turn an empty cell into a number.
    if (isDummy(values[i])) continue;
    values[i] = add ? values[i] + numbers.add : values[i] * numbers.multiply;
  }
  GridPutRealsOrBlank(grid, column, values, last);
  return true;
}

}  // namespace orva
