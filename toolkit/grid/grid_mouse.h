#pragma once
// The mouse on a grid: a press on a cell makes it current and goes on to its editor (Shift
// selects up to it instead), a drag selects the block up to the cell under the pointer, and
// clicks on the header strips make a column or row current and select it (the corner: every cell).

#include "toolkit/grid/grid_window.h"

namespace orva {

// The cell (from 0) shown at (x, y) of the cell area; false outside the cells shown.
bool gridCellAt(const GridWindow& grid, int x, int y, int& column, int& row);
// A press of the left (1) or right (3) button at (x, y) with modifiers (kGridCtrl, kGridShift).
void gridCellPress(GridWindow& grid, int x, int y, int button, int modifiers);
// The pointer at (x, y) with the left button held.
void gridCellDrag(GridWindow& grid, int x, int y);
// A click on item of a strip (-1 the heading strip, k the row-label strip k).
void gridHeaderClick(GridWindow& grid, int strip, int item, int modifiers);

}  // namespace orva
