// The grid window's layout (see grid_layout.h).

#include "toolkit/grid/grid_layout.h"

#include "platform/qt/window_styles.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grid_scrolling.h"

#include <algorithm>

namespace orva {

namespace {

// Works out from the client size how many rows and columns the cell area shows, keeps the results
// in the shared GridRecord and sets the native heading, label strips and scroll bars to match. A
// resize enters at gridSized, which places the cell area, renews the scroll ranges and then brings
// the current column into view; each step reads what the one before stored. Neighbouring cells
// share a one-pixel border, so n rows of height h take n * (h - 1) + 1 pixels, and column widths
// add up the same way.
constexpr int kLargestScrollRange = 65536;

int widthOf(const GridRecord& r, int column) { return r.columns[static_cast<std::size_t>(column)].width; }

// The last column that fits whole from the first visible one on (the one before it when none).
int lastWholeColumn(const GridRecord& r, int width) {
  // Starts at 1 for the closing border: columns of 50 pixels bring the sum to 50, 99 and 148.
  int sum = 1;
  int k = r.firstVisibleColumn;
  while (k < r.columnCount && runFits(sum + widthOf(r, k) - 1, width)) {
    sum += widthOf(r, k) - 1;
    ++k;
  }
  return k - 1;
}

// The cell area's new size sets the page rows and the row slots: fewer slots keep the current row
// in view, more slots leave no empty rows below the last one and get their row-label strips.
void cellAreaSized(GridWindow& grid) {
  GridRecord& r = grid.record;
  // With rows of 20 pixels a height of 100 gives 80 / 19 + 1 = 5 whole rows (96 pixels); the extra
  // slot below is for a row cut off at the bottom. The row height must be above 1, or this divides
  // by zero.
  const int pageRows = std::max((grid.cellAreaHeight - r.rowHeight) / (r.rowHeight - 1) + 1, 1);
  const int slots = std::min(pageRows + 1, r.rowCapacity);
  r.pageRows = pageRows;
  if (slots == r.rowSlots) return;
  const bool labels = grid.hasStyle(kGridRowLabels);
  if (slots < r.rowSlots) {
    // With 5 page rows from row 6 on, a current row 12 scrolls to 8, so the page shows rows 8 to
    // 12.
    if (r.currentRow >= r.firstVisibleRow + pageRows) gridScrollToRow(grid, r.currentRow - pageRows + 1);
    r.rowLabelControls = std::min(r.rowLabelControls, slots);
    if (labels) grid.native.setRowLabelStrips(r.rowLabelControls);
    r.rowSlots = slots;
    return;
  }
  if (r.firstVisibleRow + pageRows > r.rows) gridScrollToRow(grid, std::max(r.rows - pageRows, 0));
  if (labels) {
    grid.native.setRowLabelStrips(slots);
    r.rowLabelControls = slots;
  }
  r.rowSlots = slots;
  gridRowLabelsRefresh(grid);
}

}  // namespace

int scrollScaleOf(int rows) {
  int scale = 1;
  // 200000 rows are halved to 100000 and 50000, which gives scale 4; up to 65536 rows the scale
  // stays 1.
  for (int copy = rows; copy > kLargestScrollRange; copy /= 2) scale *= 2;
  return scale;
}

void gridSizesSet(GridWindow& grid, int rows, int columns) {
  GridRecord& r = grid.record;
  r.rows = rows;
  r.rowCapacity = rows;
  r.columnCount = columns;
  r.rowSlots = std::min(rows, r.pageRows + 1);
  r.rowLabelControls = r.rowSlots;
}

void gridScrollRanges(GridWindow& grid) {
  GridRecord& r = grid.record;
  r.scrollScale = scrollScaleOf(r.rows);
  if (grid.hasStyle(platform::kWsVScroll)) {
    grid.native.setScrollBar(true, r.rows / r.scrollScale - 1, r.pageRows / r.scrollScale, r.firstVisibleRow / r.scrollScale);
  }
  const int width = grid.cellAreaWidth;
  const int start = runStartEndingAt(r, r.columnCount - 1, width);
  r.fitColumn = start == 0 ? 0 : std::min(start, std::max(r.columnCount - 1, 0));
  if (grid.hasStyle(platform::kWsHScroll)) {
    // With 10 columns and fit column 6 the range ends at 9 and the page is 4, for columns 6 to 9.
    grid.native.setScrollBar(false, r.columnCount - 1, r.columnCount - r.fitColumn, r.firstVisibleColumn);
  }
  r.lastVisibleColumn = lastWholeColumn(r, width);
}

void gridHeaderWidths(GridWindow& grid) {
  if (!grid.native.hasHeading()) return;
  const GridRecord& r = grid.record;
  grid.headings.resize(static_cast<std::size_t>(r.columnCount) + 1);
  std::vector<platform::HeaderItem> items;
  items.push_back({grid.headings[0], r.rowLabelWidth + 1, false});
  for (int c = 0; c < r.columnCount; ++c) {
    // A column scrolled off to the left keeps an item of width 0, so that item c + 1 stays column
    // c, as gridHeaderClick expects.
    items.push_back({grid.headings[static_cast<std::size_t>(c) + 1], c < r.firstVisibleColumn ? 0 : widthOf(r, c) - 1, true});
  }
  grid.native.setHeadingItems(items);
}

platform::PixelRect rowLabelStripRect(const GridWindow& grid, int strip) {
  const GridRecord& r = grid.record;
  // Later strips start one pixel lower, past the shared border: with heading height 25 and row
  // height 20, strip 0 spans 25 to 45 and strip 1 spans 45 to 64.
  const int inset = strip > 0 ? 1 : 0;
  const int top = r.headingHeight + strip * (r.rowHeight - 1) + inset;
  return {0, top, r.rowLabelWidth, top + r.rowHeight - inset};
}

void gridRowLabelsRefresh(GridWindow& grid) {
  const GridRecord& r = grid.record;
  const int strips = std::min(r.rowLabelControls, grid.native.rowLabelStrips());
  for (int k = 0; k < strips; ++k) {
    const int row = r.firstVisibleRow + k;
    const bool shown = row < r.rows;
    const std::string& label = shown && row < static_cast<int>(r.rowLabels.size()) ? r.rowLabels[static_cast<std::size_t>(row)]
                                                                                  : std::string();
    grid.native.placeRowLabelStrip(k, rowLabelStripRect(grid, k), label, shown);
  }
}

void gridCellAreaPlace(GridWindow& grid, int width, int height) {
  const GridRecord& r = grid.record;
  grid.native.placeCellArea({r.rowLabelWidth, r.headingHeight, r.rowLabelWidth + width, r.headingHeight + height});
  if (width == grid.cellAreaWidth && height == grid.cellAreaHeight) return;
  grid.cellAreaWidth = width;
  grid.cellAreaHeight = height;
  const GridLayoutScope layout;
  cellAreaSized(grid);
}

void gridSized(GridWindow& grid) {
  const GridLayoutScope layout;
  GridRecord& r = grid.record;
  if (grid.native.hasHeading()) grid.native.placeHeading({0, 0, grid.native.clientWidth(), r.headingHeight});
  // A window too small for the widest column or for one row still gets a cell area of that size,
  // so each column can be shown whole.
  gridCellAreaPlace(grid, std::max(grid.native.clientWidth() - r.rowLabelWidth, widestColumn(r)),
                    std::max(grid.native.clientHeight() - r.headingHeight, r.rowHeight));
  const int lastVisible = r.lastVisibleColumn;
  gridScrollRanges(grid);
  if (r.lastVisibleColumn != lastVisible) grid.native.invalidateCells({0, 0, grid.cellAreaWidth, grid.cellAreaHeight});
  gridKeepCurrentColumnVisible(grid);
}

bool gridKeepCurrentColumnVisible(GridWindow& grid) {
  const GridRecord& r = grid.record;
  if (r.columnCount == 0) return false;
  int first = r.firstVisibleColumn;
  if (r.currentColumn > r.lastVisibleColumn) {
    first = std::min(runStartEndingAt(r, r.currentColumn, grid.cellAreaWidth), r.currentColumn);
  } else if (r.fitColumn < r.firstVisibleColumn) {
    // The view is scrolled further right than the last column needs, so it goes back to the fit
    // column.
    first = r.fitColumn;
  }
  if (first == r.firstVisibleColumn) return false;
  gridScrollToColumn(grid, first);
  return true;
}

}  // namespace orva
