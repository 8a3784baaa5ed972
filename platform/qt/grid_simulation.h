#pragma once
// Input put to a grid field as a person gives it, through Qt's own handlers of its parts, and what
// its parts show, for scripts and tests. Header without Qt.

#include "platform/qt/native_grid.h"

#include <vector>

namespace orva::platform {

// A scroll bar as the toolkit's scroll bars count: range 0..maximum, a page, a position.
struct ScrollBarState {
  int maximum = 0;
  int page = 0;
  int position = 0;
  bool enabled = false;
};
// The grid's vertical or horizontal scroll bar; all 0 when it has none.
ScrollBarState gridScrollBar(NativeGrid& grid, bool vertical);
// A scroll bar's arrow or page area clicked, or its thumb dragged to the position and let go.
void simulateGridScroll(NativeGrid& grid, bool vertical, ScrollAction action, int position = 0);
// The mouse wheel turned over the grid by delta (120 a notch, forward positive).
void simulateGridWheel(NativeGrid& grid, int delta);

// The heading strip's items as shown (none without a heading strip).
std::vector<HeaderItem> gridHeadingItems(NativeGrid& grid);
// The divider at the right of a heading item pressed, dragged by dx pixels and let go.
void simulateHeadingDrag(NativeGrid& grid, int item, int dx);
// A click on a heading item (-1 strip: the heading strip; k: row-label strip k), Shift held or not.
void simulateHeaderClick(NativeGrid& grid, int strip, int item, bool shift);
// The texts of the row-label strips shown (hidden strips give no text), top to bottom.
std::vector<std::string> gridRowLabelsShown(NativeGrid& grid);

// The cell area's pixels as it paints itself: r + 256 g + 65536 b, row by row.
struct GridPicture {
  int width = 0;
  int height = 0;
  std::vector<int> pixels;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};
GridPicture grabGridCells(NativeGrid& grid);

}  // namespace orva::platform
