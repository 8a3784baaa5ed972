#pragma once
// The grid window's layout: its sizes, scroll ranges, the header items and row-label strips, and
// what follows when the grid or its cell area changes size.

#include "toolkit/grid/grid_window.h"

namespace orva {

// The smallest power of two s with rows / s <= 65536: scroll positions are rows divided by it.
int scrollScaleOf(int rows);

// Rows in use and the row capacity, the column count, and the row slots and row-label strips
// they allow.
void gridSizesSet(GridWindow& grid, int rows, int columns);
// The scroll scale and the scroll bars, the fit column and the last visible column.
void gridScrollRanges(GridWindow& grid);
// The heading strip's items: the corner over the row labels, then one per column (hidden left of
// the first visible column).
void gridHeaderWidths(GridWindow& grid);
// The row-label strips show the labels of the rows they stand at (hidden beyond the rows in use).
void gridRowLabelsRefresh(GridWindow& grid);
// The place of row-label strip k.
platform::PixelRect rowLabelStripRect(const GridWindow& grid, int strip);

// The cell area takes its place (row-label width, heading height) and size; its new size sets
// the page rows and the row slots.
void gridCellAreaPlace(GridWindow& grid, int width, int height);
// The grid window has a new client size: its parts follow.
void gridSized(GridWindow& grid);
// Scrolls so that the current column is whole in view, or so that no space is left right of the
// last column; true when it scrolled.
bool gridKeepCurrentColumnVisible(GridWindow& grid);

}  // namespace orva
