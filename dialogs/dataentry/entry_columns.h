#pragma once
// Columns of a sounding as a data entry grid takes them, and the numbering column every grid has.

#include "base/logical.h"
#include "data/record_array.h"
#include "dialogs/dataentry/entry_frame.h"

#include <vector>

namespace orva {

// The states WGridState gives a grid column: its cells typed into, or locked.
inline constexpr int kColumnEditable = 1;
inline constexpr int kColumnLocked = 2;

// Rows 1..n of the column of a sounding array.
std::vector<float> soundingColumn(const RecordArray<float>& array, int column, int n);
// Rows 1..n of a mask column as check states (1 ticked).
std::vector<int> soundingMasks(const RecordArray<Logical>& masks, int column, int n);
// Sets the grid to the entry rows (or the rows given) and numbers them in column 1.
void putEntryRowNumbers(int grid, int rows = kEntryGridRows);

}  // namespace orva
