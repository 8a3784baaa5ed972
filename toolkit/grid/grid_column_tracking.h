#pragma once
// Column widths dragged at the dividers of the heading strip (grids with style 0x2000): a column
// is at least 14 pixels wide (plus a scroll bar's width for menu and spin columns) and at most as
// wide as the cell area.

#include "toolkit/grid/grid_window.h"

namespace orva {

// Whether the divider of the item (0 the corner, k column k - 1) of a strip (-1 the heading
// strip) may be dragged.
bool gridTrackBegin(const GridWindow& grid, int strip, int item);
// The item would be trackedWidth pixels wide: the column takes what it may; returns the item's width.
int gridTrack(GridWindow& grid, int item, int trackedWidth);
// The drag ended: the current column is brought back into view.
void gridTrackEnd(GridWindow& grid);

}  // namespace orva
