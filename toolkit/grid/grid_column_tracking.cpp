// Dragging column widths (see grid_column_tracking.h).

#include "toolkit/grid/grid_column_tracking.h"

#include "toolkit/dialog/numeric_check.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_layout.h"

#include <algorithm>

namespace orva {

namespace {

// Decides whether a divider may be dragged, applies each width reported during the drag and tidies
// up after it; what lasts between calls is kept in the grid itself.
constexpr int kHeadingStrip = -1;
constexpr int kNarrowestColumn = 14;

}  // namespace

bool gridTrackBegin(const GridWindow& grid, int strip, int item) {
  if (strip != kHeadingStrip || !grid.hasStyle(kGridResizableColumns)) return false;
  // With column 2 the first visible, item 3 is the first that may be dragged; the corner, item 0,
  // never is.
  return item > 0 && item - 1 >= grid.record.firstVisibleColumn && item - 1 < grid.record.columnCount;
}

int gridTrack(GridWindow& grid, int item, int trackedWidth) {
  GridRecord& r = grid.record;
  if (item <= 0 || item > r.columnCount) return trackedWidth;
  GridColumn& column = r.columns[static_cast<std::size_t>(item) - 1];
  int narrowest = kNarrowestColumn;
  if (column.kind == ColumnKind::Menu || column.prototype.upDown) narrowest += grid.native.scrollBarWidth();
  // An item is one pixel narrower than its column: tracked at 5, a plain column becomes 14 and 13
  // is returned. The cell area's width is applied last, so it wins over the minimum.
  const int width = std::min(std::max(trackedWidth + 1, narrowest), grid.cellAreaWidth);
  if (width != column.width) {
    column.width = width;
    gridScrollRanges(grid);
    if (grid.native.hasEditor()) grid.native.placeEditor(gridEditorRect(grid));
    grid.native.invalidateCells({0, 0, grid.cellAreaWidth, grid.cellAreaHeight});
  }
  return width - 1;
}

void gridTrackEnd(GridWindow& grid) {
  const GridLayoutScope layout;
  if (gridKeepCurrentColumnVisible(grid)) gridHeaderWidths(grid);
}

}  // namespace orva
