#pragma once
// The selected block of a grid and the field-changed events that report blocks: a grid with style
// 0x20 reports each change of its selection, one with 0x40 each paste or clear, by an event
// written straight into the toolkit's field-change slot (never over an undelivered one, for
// selections).

#include "platform/qt/native_dialog.h"
#include "toolkit/grid/grid_window.h"

namespace orva {

// Class flags of the block events.
inline constexpr int kBlockPastedOrCleared = 1;
inline constexpr int kBlockSelected = 2;

// The event cell value of a cell counted from 0: (column + 1) x 2^18 + row + 1.
int gridCellValue(int column, int row);

// Selects the block (rows and columns from 0, first <= last); repaints the old and the new block.
void YYGridSelect(GridWindow& grid, int firstRow, int lastRow, int firstColumn, int lastColumn);
// Clears the selection (when there is one) and always the anchor.
void YYGridSelectNone(GridWindow& grid);
// The cell-area rectangle of the visible part of the selection; false when that part is empty.
bool YYGridSelectionRect(const GridWindow& grid, platform::PixelRect& rect);
// Repaints the visible part of the selection (nothing when it is not visible).
void invalidateSelection(GridWindow& grid);

// Writes a block event of the class into the field-change slot: cells from (firstColumn,
// firstRow) to (lastColumn, lastRow), from 0; a first column of -1 reports no block (cells 0).
void gridPostBlockEvent(const GridWindow& grid, int classFlag, int firstColumn, int firstRow, int lastColumn,
                        int lastRow);

}  // namespace orva
