// Painting a grid's cell area from its cells (GridWindow::paintCells, see grid_window.h): the grid
// lines, then each cell shown in the part to paint, in the colours its state gives it, its text
// placed where the column's editor would show it.

#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_system_colours.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/window/windows.h"

#include <algorithm>

namespace orva {

namespace {

// A menu cell's text lies this far inside its cell.
constexpr int kMenuTextInset = 3;

// Each cell's colour pair is settled before its text is drawn. paintCells walks the visible
// columns and rows and hands the cells touching the area to paintCell, which asks colourOf for
// this pair. colourOf turns to ownColours where the cell's state lets own colours through, and
// replaces a -1 left there with a system colour, so the pair holds real colours.
struct CellColoursUsed {
  int text = 0;
  int background = 0;
};

// Packs three entries from offset on: 255, 128, 0 give 255 + 256 * 128 = 33023. Entry 0 holds the
// flags, so the text colour starts at 1 and the background at 4.
int rgbOf(const CellColours& colours, int offset) {
  return colours[static_cast<std::size_t>(offset)] + 256 * colours[static_cast<std::size_t>(offset) + 1] +
         65536 * colours[static_cast<std::size_t>(offset) + 2];
}

// The colour a cell's own colours, its column's or the grid's give (-1 none): a column with cell
// colours never falls back to its own colour.
void ownColours(const GridWindow& grid, const GridColumn& column, int row, int& text, int& background) {
  text = -1;
  background = -1;
  if (!column.colours.empty()) {
    const CellColours& colours = column.colours[static_cast<std::size_t>(row)];
    // Bit 1 of the flags marks a text colour as set, bit 2 a background. A clear bit leaves -1,
    // which the grid's field record may still fill below.
    if ((colours[0] & 1) != 0) text = rgbOf(colours, 1);
    if ((colours[0] & 2) != 0) background = rgbOf(colours, 4);
  } else {
    text = column.prototype.field.textColour;
    background = column.prototype.field.backgroundColour;
  }
  if (const FieldRecord* field = gridFieldRecord(grid)) {
    if (text < 0) text = field->textColour;
    if (background < 0) background = field->backgroundColour;
  }
}

CellColoursUsed colourOf(const GridWindow& grid, const GridColumn& column, int row, bool selected, bool enabled) {
  // The order is the precedence: a disabled grid greys even selected cells, and the selection
  // hides own colours and the locked look.
  if (!enabled) return {YYSystemColour(kGreyTextColour), YYSystemColour(kButtonFaceColour)};
  if (selected) return {YYSystemColour(kHighlightTextColour), YYSystemColour(kHighlightColour)};
  const bool locked = (column.flags[static_cast<std::size_t>(row)] & kCellLocked) != 0;
  const bool readOnly = grid.hasStyle(kGridReadOnly);
  if ((!readOnly && !locked) || grid.hasStyle(kGridOwnColoursWhenLocked)) {
    int text = -1;
    int background = -1;
    ownColours(grid, column, row, text, background);
    if (text < 0) text = YYSystemColour(kWindowTextColour);
    // A locked cell gets here when the style keeps its own colours; without a background of its
    // own it still shows the button face.
    if (background < 0) background = YYSystemColour(locked || readOnly ? kButtonFaceColour : kWindowColour);
    return {text, background};
  }
  return {YYSystemColour(kWindowTextColour), YYSystemColour(kButtonFaceColour)};
}

bool inSelection(const GridRecord& r, int column, int row) {
  return r.hasSelection() && column >= r.selectionFirstColumn && column <= r.selectionLastColumn &&
         row >= r.selectionFirstRow && row <= r.selectionLastRow;
}

// Rectangles that do not meet give a right below the left or a bottom below the top, not an error.
platform::PixelRect intersection(const platform::PixelRect& a, const platform::PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The high ends are exclusive, so ranges that merely touch do not overlap: 1 to 20 against 20 to
// 40 is false.
bool overlaps(int low, int high, int areaLow, int areaHigh) { return low < areaHigh && high > areaLow; }

void paintCell(const GridWindow& grid, int column, int row, const platform::PixelRect& cell, bool selected,
               bool enabled, platform::GridPainter& painter) {
  const GridColumn& c = grid.record.columns[static_cast<std::size_t>(column)];
  if (c.kind == ColumnKind::CheckBox) {
    // Check boxes leave before colourOf is asked, so cell, column and grid colours have no effect
    // on them.
    painter.checkBox(cell, c.numbers[static_cast<std::size_t>(row)] == 1.0, enabled, c.prototype.control.style,
                     YYSystemColour(kButtonFaceColour), selected ? YYSystemColour(kHighlightColour) : -1);
    return;
  }
  const CellColoursUsed colours = colourOf(grid, c, row, selected, enabled);
  painter.fill(cell, colours.background);
  if (c.kind == ColumnKind::Menu) {
    painter.text(GridOptionText(grid, column, truncToInt(c.numbers[static_cast<std::size_t>(row)])),
                 cell.left + kMenuTextInset, cell.top + kMenuTextInset, cell, colours.text);
    return;
  }
  const std::string text = YYGridCellString(grid, column, row, 1);
  if (text.empty()) return;
  const platform::EditTextPlace place = painter.editTextPlace(c.prototype.control, text, c.width, grid.record.rowHeight);
  // The place is reckoned from the grid line left of and above the cell, one pixel before the
  // cell's own corner; the clip is cut to the cell so that long text cannot run over the lines.
  const platform::PixelRect clip{cell.left + place.clip.left - 1, cell.top + place.clip.top, cell.left + place.clip.right,
                                 cell.top + place.clip.bottom};
  painter.text(text, cell.left - 1 + place.x, cell.top - 1 + place.y, intersection(clip, cell), colours.text);
}

}  // namespace

void GridWindow::paintCells(const platform::PixelRect& area, platform::GridPainter& painter) {
  painter.fill(area, YYSystemColour(kButtonFaceColour));
  const GridRecord& r = record;
  if (r.columnCount == 0 || r.rowHeight < 2) return;
  // Neighbouring rows share one grid line, hence the step is one less than the height: rows 20
  // high have lines at 0, 19 and 38. A height below 2 would give no step at all and is turned away
  // above.
  const int step = r.rowHeight - 1;
  // While rows remain below the page, the row slots are painted instead of the full rows alone; at
  // the end of the grid, painting stops with the page or the last row in use.
  const int rowsToPaint = r.firstVisibleRow + r.pageRows < r.rows ? r.rowSlots : std::min(r.pageRows, r.rows);
  // One column past the last visible one is taken in, for a part of it showing at the right edge.
  const int lastColumn = std::min(r.lastVisibleColumn + 1, r.columnCount - 1);
  const int bottom = std::min(rowsToPaint * step, cellAreaHeight);
  int x = 0;
  painter.line(0, 0, 0, bottom);
  for (int c = r.firstVisibleColumn; c <= lastColumn; ++c) {
    x += r.columns[static_cast<std::size_t>(c)].width - 1;
    painter.line(x, 0, x, bottom);
  }
  for (int j = 0; j <= rowsToPaint; ++j) painter.line(0, j * step, std::min(x, cellAreaWidth), j * step);

  const bool enabled = native.isEnabled();
  const bool focused = native.hasFocusInside();
  int left = 1;
  for (int c = r.firstVisibleColumn; c <= lastColumn; ++c) {
    const int width = r.columns[static_cast<std::size_t>(c)].width;
    // The range tested includes the column's right-hand line, but the cell passed on does not: a
    // column 50 wide at left 1 paints pixels 1 to 48, with the line at 49.
    if (width > 1 && overlaps(left, left + width - 1, area.left, area.right)) {
      int top = 1;
      for (int j = 0; j < rowsToPaint; ++j, top += step) {
        if (!overlaps(top, top + step, area.top, area.bottom)) continue;
        const int row = r.firstVisibleRow + j;
        const bool selected = enabled && focused && inSelection(r, c, row);
        paintCell(*this, c, row, {left, top, left + width - 2, top + step - 1}, selected, enabled, painter);
      }
    }
    // Skipped columns must advance left too, or the columns after them would no longer match the
    // lines drawn above.
    left += width - 1;
  }
}

}  // namespace orva
