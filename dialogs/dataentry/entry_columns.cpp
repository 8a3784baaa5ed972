// Columns of a sounding in a data entry grid (see entry_columns.h).

#include "dialogs/dataentry/entry_columns.h"

#include "dialogs/dataentry/entry_frame.h"
#include "toolkit/grid/grids.h"

#include <numeric>

namespace orva {

// Copies columns of a sounding's arrays into vectors a grid can take, and numbers the grid's rows.
// Array rows count from 1 and vector entries from 0; in both copies a count below 1 gives an empty
// vector.
std::vector<float> soundingColumn(const RecordArray<float>& array, int column, int n) {
  std::vector<float> values(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) values[static_cast<std::size_t>(i - 1)] = array(i, column);
  return values;
}

std::vector<int> soundingMasks(const RecordArray<Logical>& masks, int column, int n) {
  std::vector<int> states(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) states[static_cast<std::size_t>(i - 1)] = isTrue(masks(i, column)) ? 1 : 0;
  return states;
}

void putEntryRowNumbers(int grid, int rows) {
  // The grid gets its row count before the numbers 1 to rows are put in.
  WGridRows(grid, rows);
  std::vector<int> numbers(static_cast<std::size_t>(rows));
  std::iota(numbers.begin(), numbers.end(), 1);
  WGridPutInteger(grid, 1, numbers, rows);
}

}  // namespace orva
