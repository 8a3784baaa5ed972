// The cell geometry (see grid_geometry.h).

#include "toolkit/grid/grid_geometry.h"

#include <algorithm>

namespace orva {

int columnLeft(const GridRecord& record, int column) {
  int x = 0;
  // At most one of the two loops runs. With widths 50 and 30, column 2 lies at 49 + 29 = 78 when
  // column 0 is the first visible one, and column 0 at -78 when column 2 is. Only columns before
  // the larger index are read, so the column count itself is a valid argument.
  for (int k = record.firstVisibleColumn; k < column; ++k) x += record.columns[static_cast<std::size_t>(k)].width - 1;
  for (int k = column; k < record.firstVisibleColumn; ++k) x -= record.columns[static_cast<std::size_t>(k)].width - 1;
  return x;
}

int rowTop(const GridRecord& record, int row) { return (row - record.firstVisibleRow) * (record.rowHeight - 1); }

platform::PixelRect cellFrame(const GridRecord& record, int column, int row) {
  const int left = columnLeft(record, column);
  const int top = rowTop(record, row);
  return {left, top, left + record.columns[static_cast<std::size_t>(column)].width, top + record.rowHeight};
}

int runStartEndingAt(const GridRecord& record, int last, int width) {
  // The sum starts at 1 for the one grid line not shared. Widths 50, 30, 40 in 100 pixels give 40,
  // then 69, then 118, so the run starts at column 1.
  int sum = 1;
  int k = last;
  while (k >= 0 && runFits(sum + record.columns[static_cast<std::size_t>(k)].width - 1, width)) {
    sum += record.columns[static_cast<std::size_t>(k)].width - 1;
    --k;
  }
  return k + 1;
}

int widestColumn(const GridRecord& record) {
  int widest = 0;
  for (const GridColumn& column : record.columns) widest = std::max(widest, column.width);
  return widest;
}

}  // namespace orva
