// Repainting cells (see grid_repaint.h).

#include "toolkit/grid/grid_repaint.h"

#include <algorithm>

namespace orva {

namespace {

// Marks shown cells for repainting, holds the switch for immediate repaint and converts dialog
// units. The switch is one static value for all grids, on at the start. It is a flag and not a
// count, so a single resume turns it on again however often it was suspended.
int& immediateRepaint() {
  static int flag = 1;
  return flag;
}

}  // namespace

int gridImmediateRepaint() { return immediateRepaint(); }

void YYGridCellRepaint(GridWindow& grid, int column, int row, int update) {
  const GridRecord& r = grid.record;
  if (row < r.firstVisibleRow || row >= r.firstVisibleRow + r.rowSlots) return;
  if (column < r.firstVisibleColumn || column > r.lastVisibleColumn + 1) return;
  // Neighbouring rows share a one-pixel grid line: with height 21, the third visible row spans 40
  // to 60.
  const int step = r.rowHeight - 1;
  const int top = std::max((row - r.firstVisibleRow) * step, 0);
  const int bottom = std::min((row - r.firstVisibleRow + 1) * step, grid.cellAreaHeight);
  int left = 0;
  int right = 0;
  // Columns before the cell move both edges, its own width only the right one: widths 51 and 41
  // put the second column at 50 to 90.
  for (int k = r.firstVisibleColumn; k <= std::min(r.lastVisibleColumn + 1, r.columnCount - 1); ++k) {
    const int width = r.columns[static_cast<std::size_t>(k)].width - 1;
    if (k < column) left += width;
    if (k <= column) right += width;
  }
  grid.native.invalidateCells({left, top, right, bottom});
  if (update == 1) grid.native.updateCells();
}

void YYGridRepaintSuspend() { immediateRepaint() = 0; }

void YYGridRepaintResume(GridWindow* grid) {
  immediateRepaint() = 1;
  if (grid != nullptr) grid->native.updateCells();
}

void dialogUnitsToPixels(int averageWidth, int height, platform::PixelRect& rect) {
  rect.left = rect.left * averageWidth / 4;
  rect.right = rect.right * averageWidth / 4;
  rect.top = rect.top * height / 8;
  rect.bottom = rect.bottom * height / 8;
}

void YYWindowUnitsToPixels(const platform::NativeGrid& window, platform::PixelRect& rect) {
  dialogUnitsToPixels(window.averageCharacterWidth(), window.characterHeight(), rect);
}

}  // namespace orva
