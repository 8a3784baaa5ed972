#pragma once
// The cell geometry of a grid's cell area: a column occupies its width - 1 pixels and a row the
// row height - 1, so neighbouring cells share one grid line; the first visible column and row
// start at 0. Cells left of the first visible column lie at negative x.

#include "platform/qt/native_dialog.h"
#include "toolkit/grid/grid_record.h"

namespace orva {

// The x of the grid line at the left of the column (any column from 0 to the column count).
int columnLeft(const GridRecord& record, int column);
// The y of the grid line above the row.
int rowTop(const GridRecord& record, int row);
// A cell with its grid lines: the rectangle an editor over it takes.
platform::PixelRect cellFrame(const GridRecord& record, int column, int row);

// Whether columns whose (width - 1) add up to sum, counted from 1, fit whole into width pixels.
inline bool runFits(int sum, int width) { return sum <= width; }

// The first column of the longest run of whole columns that ends with the column last and fits into
// width pixels (the column after last when even last alone does not fit).
int runStartEndingAt(const GridRecord& record, int last, int width);

// The widest column, 0 without columns.
int widestColumn(const GridRecord& record);

}  // namespace orva
