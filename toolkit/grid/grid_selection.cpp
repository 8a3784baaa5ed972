// The selected block and its events (see grid_selection.h).

#include "toolkit/grid/grid_selection.h"

#include "platform/clock.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/window/event_queue.h"

#include <algorithm>

namespace orva {

namespace {

bool sameBlock(const GridRecord& r, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  return r.selectionFirstRow == firstRow && r.selectionLastRow == lastRow && r.selectionFirstColumn == firstColumn &&
         r.selectionLastColumn == lastColumn;
}

// The selection's rectangle is worked out from the record, so the old block must be invalidated
// before the fields are overwritten and the new one after; otherwise the old highlight would stay
// on screen. Clearing comes through here too, with -1 in all four, and also posts an event.
void storeSelection(GridWindow& grid, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  invalidateSelection(grid);
  GridRecord& r = grid.record;
  r.selectionFirstRow = firstRow;
  r.selectionLastRow = lastRow;
  r.selectionFirstColumn = firstColumn;
  r.selectionLastColumn = lastColumn;
  invalidateSelection(grid);
  grid.native.updateCells();
  if (grid.hasStyle(kGridPostsSelection)) {
    gridPostBlockEvent(grid, kBlockSelected, firstColumn, firstRow, lastColumn, lastRow);
  }
}

}  // namespace

void invalidateSelection(GridWindow& grid) {
  platform::PixelRect rect;
  if (YYGridSelectionRect(grid, rect)) grid.native.invalidateCells(rect);
}

// Column 2, row 4 gives (3 << 18) + 5 = 786437. Row + 1 has to stay below 2^18, or it would carry
// into the column part.
int gridCellValue(int column, int row) { return ((column + 1) << 18) + row + 1; }

void YYGridSelect(GridWindow& grid, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  // An unchanged block causes neither a repaint nor another event.
  if (sameBlock(grid.record, firstRow, lastRow, firstColumn, lastColumn)) return;
  storeSelection(grid, firstRow, lastRow, firstColumn, lastColumn);
}

void YYGridSelectNone(GridWindow& grid) {
  GridRecord& r = grid.record;
  // The anchor is reset before the early return, so it goes even when no block is selected.
  r.anchorColumn = -1;
  r.anchorRow = -1;
  if (!r.hasSelection()) return;
  storeSelection(grid, -1, -1, -1, -1);
}

bool YYGridSelectionRect(const GridWindow& grid, platform::PixelRect& rect) {
  const GridRecord& r = grid.record;
  if (!r.hasSelection()) return false;
  const int lastShownRow = r.firstVisibleRow + r.rowSlots - 1;
  // One column past the last visible one still counts as shown, unless the grid ends there.
  const int lastShownColumn = std::min(r.lastVisibleColumn + 1, r.columnCount - 1);
  if (r.selectionLastRow < r.firstVisibleRow || r.selectionFirstRow > lastShownRow) return false;
  if (r.selectionLastColumn < r.firstVisibleColumn || r.selectionFirstColumn > lastShownColumn) return false;
  // Neighbouring rows overlap by one pixel. With rowHeight 20, first visible row 10 and rows 8 to
  // 12 selected, top is -38 raised to 0 and bottom is 3 * 19 = 57, if the cell area is that high.
  const int step = r.rowHeight - 1;
  rect.top = std::max((r.selectionFirstRow - r.firstVisibleRow) * step, 0);
  rect.bottom = std::min((r.selectionLastRow - r.firstVisibleRow + 1) * step, grid.cellAreaHeight);
  rect.left = columnLeft(r, std::max(r.selectionFirstColumn, r.firstVisibleColumn));
  rect.right = columnLeft(r, std::min(r.selectionLastColumn, lastShownColumn) + 1);
  return rect.left < rect.right && rect.top < rect.bottom;
}

void gridPostBlockEvent(const GridWindow& grid, int classFlag, int firstColumn, int firstRow, int lastColumn,
                        int lastRow) {
  int enabled = 0;
  YYEventEnableGet(EvFieldChange, enabled);
  if (enabled == 0) return;
  PumpedEvent& slot = eventState().pending[kFieldChangeSlot];
  // A paste or clear event goes on and replaces whatever is waiting.
  if (classFlag == kBlockSelected && slot.kind == EvFieldChange) return;  // not yet delivered
  const bool block = firstColumn >= 0;
  slot = PumpedEvent{};
  slot.kind = EvFieldChange;
  slot.window = grid.dialogId;
  slot.value1 = grid.fieldId;
  slot.value2 = grid.fieldId;
  slot.origin = classFlag;
  slot.field = -1;
  // No real cell has the value 0, so 0 can stand for no block.
  slot.pixelX = block ? gridCellValue(firstColumn, firstRow) : 0;
  slot.pixelY = block ? gridCellValue(lastColumn, lastRow) : 0;
  slot.time = platform::tickCount();
}

}  // namespace orva
