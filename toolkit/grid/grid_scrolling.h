#pragma once
// Scrolling a grid: by whole columns sideways and whole rows up and down, by its scroll bars, the
// mouse wheel and the toolkit itself. What is shown moves as pixels; the current cell follows into
// view; the selection is cleared.

#include "platform/qt/native_grid.h"
#include "toolkit/grid/grid_window.h"

namespace orva {

// A scroll bar's request: thumb is the thumb position (columns, or rows divided by the scale).
void gridScrollHorizontal(GridWindow& grid, platform::ScrollAction action, int thumb);
void gridScrollVertical(GridWindow& grid, platform::ScrollAction action, int thumb);
// The wheel's delta: one line for every 120, the rest kept for the next turn.
void gridWheel(GridWindow& grid, int delta);

// Makes the column the first visible one, as far as the grid lets it.
void gridScrollToColumn(GridWindow& grid, int column);
// Makes the row the first visible one exactly, as far as the grid lets it.
void gridScrollToRow(GridWindow& grid, int row);

}  // namespace orva
