#pragma once
// Moving rows of a grid to new places: their values, the flag bytes of number cells and, when
// asked, their row labels. Cell colours stay where they are. A cell under the open editor counts
// with what the editor shows, and the editor then shows its row's new value.

#include "toolkit/grid/grid_window.h"

#include <span>

namespace orva {

// Row first + k (rows from 0) receives what row sources[k] held; sources is an ordering of the
// rows first to first + sources.size() - 1, all in range. When a row moves, the selection is
// cleared, the moved rows repainted and the grid marked modified; when none does, nothing changes.
void YYGridMoveRows(GridWindow& grid, int first, std::span<const int> sources, bool withLabels);

}  // namespace orva
