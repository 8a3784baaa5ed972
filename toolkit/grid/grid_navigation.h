#pragma once
// The current cell of a grid: moving it, scrolling it into view, and announcing it to the grid's
// dialog, which reports it as a field change whose cell value is column x 2^18 + row (from 1).

#include "toolkit/grid/grid_window.h"

namespace orva {

// Makes the cell (column and row from 0) current. With takeFocus the grid takes the keyboard
// focus; without, the cell is announced at once while the focus is inside the grid. With extend
// the selection runs from the anchor (the old current cell when there is none) to the cell;
// without, the selection is cleared.
void YYGridSetCurrent(GridWindow& grid, int column, int row, bool takeFocus, bool extend);
// Scrolls so that the current row and column are in view (the current cell stays).
void gridScrollIntoView(GridWindow& grid);
// Tells the grid's dialog that the current cell changed.
void gridAnnounceCurrentCell(const GridWindow& grid);

}  // namespace orva
