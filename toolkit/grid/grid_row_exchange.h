#pragma once
// Exchanging two rows of a grid: their values, the flag bytes of number cells and, when asked,
// their row labels. Cell colours stay where they are. A cell under the open editor counts with
// what the editor shows, and the editor then shows its row's new value.

#include "toolkit/grid/grid_window.h"

namespace orva {

// Rows from 0 and in range; the selection is cleared, both rows repainted, the grid marked
// modified.
void YYGridSwapRows(GridWindow& grid, int rowA, int rowB, bool withLabels);

}  // namespace orva
