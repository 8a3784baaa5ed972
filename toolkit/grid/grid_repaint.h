#pragma once
// Repainting changed cells, the toolkit-wide switch that holds cell repaints back while many cells
// change, and dialog units of a window's font in pixels.

#include "platform/qt/native_grid.h"
#include "toolkit/grid/grid_window.h"

namespace orva {

// Marks the cell (from 0) for repainting when it is shown (a row among the row slots, a column up
// to the one after the last visible one); with update 1 the cell area is updated at once. Cell
// stores pass the immediate repaint flag (gridImmediateRepaint) as update.
void YYGridCellRepaint(GridWindow& grid, int column, int row, int update);

// Immediate repaint off: changed cells are only marked, and drawn at the next update.
void YYGridRepaintSuspend();
// Immediate repaint on; the grid's cell area (when a grid is given) is updated at once.
void YYGridRepaintResume(GridWindow* grid);
// 1 while changed cells are repainted at once, else 0.
int gridImmediateRepaint();

// Suspends immediate repaint while it lives and resumes it, updating the grid, on every way out.
class GridRepaintSuspension {
 public:
  explicit GridRepaintSuspension(GridWindow& grid) : grid_(grid) { YYGridRepaintSuspend(); }
  ~GridRepaintSuspension() { YYGridRepaintResume(&grid_); }
  GridRepaintSuspension(const GridRepaintSuspension&) = delete;
  GridRepaintSuspension& operator=(const GridRepaintSuspension&) = delete;

 private:
  GridWindow& grid_;
};

// A rectangle in dialog units of a font (left and right x average character width / 4, top and
// bottom x character height / 8, each a product first, then an integer division) in pixels.
void dialogUnitsToPixels(int averageWidth, int height, platform::PixelRect& rect);
// The same with the grid window's font.
void YYWindowUnitsToPixels(const platform::NativeGrid& window, platform::PixelRect& rect);

}  // namespace orva
