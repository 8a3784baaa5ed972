// The operations beneath the public grid routines (see grid_operations.h).

#include "toolkit/grid/grid_operations.h"

#include "base/allocation.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grid_selection.h"
#include "toolkit/grid/grid_setup.h"

#include <algorithm>

namespace orva {

namespace {

// Carries out changes and queries on a grid's columns, rows, cells, colours and labels, on columns
// and rows counted from 0. Operations that check their column or cell answer -2 when it is out of
// range; the lock operations and the text width index directly, so their callers must check first.
// GridColumnsBuild and GridRowsSet move the current cell themselves, closing the editor before and
// opening it again after. New colours or a new range for a column go to its prototype and, while
// the column is being edited, to editorField as well.
constexpr int kOutOfRange = -2;
constexpr int kNoMemory = -3;
constexpr int kUnchangedColour = -1;
constexpr int kDefaultColour = 256;
constexpr std::uint8_t kTextColourSet = 1;
constexpr std::uint8_t kBackgroundColourSet = 2;

bool columnInRange(const GridRecord& r, int column) { return column >= 0 && column < r.columnCount; }
bool rowInUse(const GridRecord& r, int row) { return row >= 0 && row < r.rows; }

// The event cell value the grid's dialog keeps for it, when the grid is the dialog's current field.
void setKeptEventCell(const GridWindow& grid) {
  // GridColumnsBuild and GridRowsSet move the current cell without YYGridSetCurrent and its
  // announcement, so they bring the dialog's kept value along through this.
  LoadedDialog* dialog = loadedDialog(grid.dialogId);
  if (dialog == nullptr || dialog->record.currentField != grid.fieldId) return;
  dialog->record.previousGridCell = gridCellValue(grid.record.currentColumn, grid.record.currentRow);
}

void repaintAll(GridWindow& grid) {
  grid.native.invalidateCells({0, 0, grid.cellAreaWidth, grid.cellAreaHeight});
  grid.native.updateCells();
}

// One colour of a cell: set (r g b bytes and its flag), back to the default, or left.
void setCellColour(CellColours& colours, int offset, std::uint8_t flag, int rgb) {
  if (rgb == kUnchangedColour) return;
  // 256 stands for the default, so that exact value cannot be given as a colour. Going back to the
  // default clears the flag and leaves the colour bytes as they were.
  if (rgb == kDefaultColour || rgb < 0) {
    colours[0] &= static_cast<std::uint8_t>(~flag);
    return;
  }
  colours[0] |= flag;
  for (int k = 0; k < 3; ++k) {
    // The lowest byte comes first: 0x332211 is stored as 0x11, 0x22, 0x33, in bytes 1 to 3 for the
    // text and 4 to 6 for the background.
    colours[static_cast<std::size_t>(offset + k)] = static_cast<std::uint8_t>((rgb >> (8 * k)) & 0xFF);
  }
}

// A column colour given to an operation: unchanged, the default (-1 in the record), or the colour.
void setFieldColour(int& colour, int rgb) {
  if (rgb == kUnchangedColour) return;
  colour = rgb == kDefaultColour || rgb < 0 ? -1 : rgb;
}

// The cell colours of a column start as the column's own colours in every row.
bool allocateCellColours(GridColumn& column) {
  CellColours start{};
  // The record's -1 means the default while setCellColour reads -1 as unchanged, so it is
  // translated first.
  setCellColour(start, 1, kTextColourSet, column.prototype.field.textColour < 0 ? kDefaultColour : column.prototype.field.textColour);
  setCellColour(start, 4, kBackgroundColourSet,
                column.prototype.field.backgroundColour < 0 ? kDefaultColour : column.prototype.field.backgroundColour);
  return tryAssign(column.colours, column.flags.size(), start);
}

}  // namespace

void gridReadOnlySet(GridWindow& grid, bool readOnly) {
  const unsigned int style = grid.native.style();
  // Only the read-only bit changes; the cells keep their own lock bits.
  grid.native.setStyle(readOnly ? style | kGridReadOnly : style & ~kGridReadOnly);
  GridEditorLock(grid);
  repaintAll(grid);
}

// The record counts from 0 and the answer from 1, so an index of -1 comes out as 0; an unknown
// code gives 0 too.
int GridQueryInfo(const GridWindow& grid, int code) {
  const GridRecord& r = grid.record;
  switch (code) {
    case 1: return r.columnCount;
    case 2: return r.rowCapacity;
    case 3: return r.rows;
    case 4: return r.currentColumn + 1;
    case 5: return r.currentRow + 1;
    case 6: return 1 - r.modified;
    case 7: return r.changed;
    case 8: return r.firstVisibleColumn + 1;
    case 9: return r.firstVisibleRow + 1;
    case 10: return r.selectionFirstColumn + 1;
    case 11: return r.selectionFirstRow + 1;
    case 12: return r.selectionLastColumn + 1;
    case 13: return r.selectionLastRow + 1;
    case 15: return r.rowSlots;
    case 16: return r.columnTemplates;
    default: return 0;  // 14: the grid editor's option bits, none for a dialog grid
  }
}

int GridColumnType(const GridWindow& grid, int column) {
  if (!columnInRange(grid.record, column)) return kOutOfRange;
  return typeCodeOf(grid.record.columns[static_cast<std::size_t>(column)].kind);
}

bool GridColumnsBuild(GridWindow& grid, int columnCount, std::span<const int> templateIds, std::span<const int> widths) {
  GridRecord& r = grid.record;
  YYGridSelectNone(grid);
  // Read before the editor closes, because closing it can move the focus.
  const bool focused = grid.native.hasFocusInside();
  // The typed text is not stored, since the column it belongs to is about to go.
  YYGridEditorClose(grid, false);
  r.currentColumn = 0;
  r.currentRow = 0;
  setKeptEventCell(grid);
  r.firstVisibleColumn = 0;
  r.firstVisibleRow = 0;
  r.columns.clear();
  r.columnCount = columnCount;
  const bool built = columnCount > 0 && gridColumnsFromTemplates(grid, gridTemplateDialog(r.templateDialog), templateIds, widths);
  if (!built) {
    // A failed build, or a column count of 0, leaves a grid without columns rather than half-built
    // ones; the old columns are gone either way.
    r.columns.clear();
    r.columnCount = 0;
  }
  gridScrollRanges(grid);
  gridHeaderWidths(grid);
  gridRowLabelsRefresh(grid);
  YYGridEditorOpen(grid);
  if (focused && grid.native.isShown()) grid.native.focusEditor();
  repaintAll(grid);
  return built;
}

// Changes only the rows in use: the capacity, the columns' cell storage and the label list keep
// their size, so rows must not exceed the capacity. With 0 rows the current row becomes -1.
void GridRowsSet(GridWindow& grid, int rows) {
  GridRecord& r = grid.record;
  YYGridSelectNone(grid);
  r.rows = rows;
  if (r.currentRow >= rows || r.firstVisibleRow + r.pageRows - 1 >= rows) {
    const bool focused = grid.native.editorHasFocus();
    // The typed text is stored only when its row stays in use.
    YYGridEditorClose(grid, r.currentRow < rows);
    if (r.currentRow >= rows) {
      r.currentRow = rows - 1;
      setKeptEventCell(grid);
    }
    // With 5 page rows and current row 10 the page starts at row 6, which makes the current row
    // its last.
    r.firstVisibleRow = std::max(0, r.currentRow - r.pageRows + 1);
    YYGridEditorOpen(grid);
    if (focused) grid.native.focusEditor();
  }
  gridRowLabelsRefresh(grid);
  gridScrollRanges(grid);
  repaintAll(grid);
}

int GridCellSelect(GridWindow& grid, int column, int row, std::optional<int> caretPos) {
  const GridRecord& r = grid.record;
  if (!columnInRange(r, column) || !rowInUse(r, row)) return kOutOfRange;
  // YYGridSetCurrent can return early when the cell is current already, which would leave an old
  // selection standing.
  YYGridSelectNone(grid);
  const bool focusable = grid.native.isShown() && grid.native.isEnabled();
  YYGridSetCurrent(grid, column, row, focusable, false);
  gridScrollIntoView(grid);
  // Comes after the focus move, which selects the editor's whole text and would undo the caret's
  // place.
  if (caretPos && grid.native.editorHasFocus()) grid.native.placeEditorCaret(*caretPos);
  return 0;
}

int GridBlockSelect(GridWindow& grid, int column1, int row1, int column2, int row2) {
  const GridRecord& r = grid.record;
  if (!columnInRange(r, column1) || !columnInRange(r, column2) || !rowInUse(r, row1) || !rowInUse(r, row2)) {
    return kOutOfRange;
  }
  // The corners may come in any order: rows 7 and 3 select rows 3 to 7.
  YYGridSelect(grid, std::min(row1, row2), std::max(row1, row2), std::min(column1, column2), std::max(column1, column2));
  return 0;
}

void GridCellLock(GridWindow& grid, int column, int row, int state) {
  std::uint8_t& flags = grid.record.columns[static_cast<std::size_t>(column)].flags[static_cast<std::size_t>(row)];
  // State 1 unlocks the cell; every other value locks it.
  flags = state == 1 ? static_cast<std::uint8_t>(flags & ~kCellLocked) : static_cast<std::uint8_t>(flags | kCellLocked);
  if (gridEditing(grid, column, row)) GridEditorLock(grid);
  YYGridCellRepaint(grid, column, row, gridImmediateRepaint());
}

void GridCellLockCopy(GridWindow& grid, int column, int row, int toRow) {
  std::vector<std::uint8_t>& flags = grid.record.columns[static_cast<std::size_t>(column)].flags;
  const std::uint8_t lock = flags[static_cast<std::size_t>(row)] & kCellLocked;
  std::uint8_t& target = flags[static_cast<std::size_t>(toRow)];
  // Takes over the lock bit alone, so the target row keeps its other flags. Unlike GridCellLock,
  // this neither repaints nor updates an open editor.
  target = static_cast<std::uint8_t>((target & ~kCellLocked) | lock);
}

void GridHeadingSet(GridWindow& grid, int item, std::string_view text) {
  if (!grid.native.hasHeading() || item < 0 || item > grid.record.columnCount) return;
  // Item 0 is the corner and item c + 1 is column c. The list may hold fewer headings than that,
  // so it is sized before the write.
  grid.headings.resize(static_cast<std::size_t>(grid.record.columnCount) + 1);
  grid.headings[static_cast<std::size_t>(item)] = std::string(text);
  gridHeaderWidths(grid);
}

std::string GridHeadingGet(const GridWindow& grid, int item) {
  if (!grid.native.hasHeading() || item < 0 || item >= static_cast<int>(grid.headings.size())) return {};
  return grid.headings[static_cast<std::size_t>(item)];
}

void GridRowLabelSet(GridWindow& grid, int row, std::string_view text) {
  std::vector<std::string>& labels = grid.record.rowLabels;
  if (!grid.hasStyle(kGridRowLabels) || row < 0 || row >= static_cast<int>(labels.size())) return;
  // A longer label is cut to its first kRowLabelLength bytes.
  labels[static_cast<std::size_t>(row)] = std::string(text.substr(0, kRowLabelLength));
  gridRowLabelsRefresh(grid);
}

std::string GridRowLabelGet(const GridWindow& grid, int row) {
  const std::vector<std::string>& labels = grid.record.rowLabels;
  if (!grid.hasStyle(kGridRowLabels) || row < 0 || row >= static_cast<int>(labels.size())) return {};
  return labels[static_cast<std::size_t>(row)];
}

int GridTextWidth(const GridWindow& grid, int column) {
  return grid.record.columns[static_cast<std::size_t>(column)].textLength + 1;
}

int GridCellColours(GridWindow& grid, int column, int row, int text, int background) {
  GridRecord& r = grid.record;
  // The bound is the capacity and not the rows in use, so a row can be coloured before it comes
  // into use.
  if (!columnInRange(r, column) || row < 0 || row >= r.rowCapacity) return kOutOfRange;
  GridColumn& c = r.columns[static_cast<std::size_t>(column)];
  // A column gets its colour array only at its first cell colour, one entry per row flag; if that
  // fails, nothing has changed yet.
  if (c.colours.empty() && !allocateCellColours(c)) return kNoMemory;
  CellColours& colours = c.colours[static_cast<std::size_t>(row)];
  setCellColour(colours, 1, kTextColourSet, text);
  setCellColour(colours, 4, kBackgroundColourSet, background);
  YYGridCellRepaint(grid, column, row, gridImmediateRepaint());
  return 0;
}

int GridColumnColours(GridWindow& grid, int column, int text, int background) {
  if (!columnInRange(grid.record, column)) return kOutOfRange;
  GridColumn& c = grid.record.columns[static_cast<std::size_t>(column)];
  setFieldColour(c.prototype.field.textColour, text);
  setFieldColour(c.prototype.field.backgroundColour, background);
  // Drops the colours of single cells, so that the new ones hold for the whole column; the next
  // GridCellColours starts from them.
  c.colours.clear();
  if (gridEditing(grid, column, grid.record.currentRow)) {
    grid.editorField.textColour = c.prototype.field.textColour;
    grid.editorField.backgroundColour = c.prototype.field.backgroundColour;
    grid.native.setEditorColours(grid.editorField.textColour, grid.editorField.backgroundColour);
  }
  repaintAll(grid);
  return 0;
}

int GridColumnRange(GridWindow& grid, int column, double minimum, double maximum) {
  if (!columnInRange(grid.record, column)) return kOutOfRange;
  FieldRecord& field = grid.record.columns[static_cast<std::size_t>(column)].prototype.field;
  // Values already in the cells are neither checked against the new range nor changed here.
  field.minimum = minimum;
  field.maximum = maximum;
  if (gridEditing(grid, column, grid.record.currentRow)) {
    grid.editorField.minimum = minimum;
    grid.editorField.maximum = maximum;
  }
  return 0;
}

int GridSpinSteps(GridWindow& grid, int column, double smallStep, double largeStep, int base) {
  if (!columnInRange(grid.record, column)) return kOutOfRange;
  GridPrototype& prototype = grid.record.columns[static_cast<std::size_t>(column)].prototype;
  // A column whose control is no spin field also answers -2, and its steps stay as they were.
  if (!platform::isSpinClass(prototype.control.controlClass)) return kOutOfRange;
  prototype.field.smallStep = smallStep;
  prototype.field.largeStep = largeStep;
  prototype.field.spinBase = base;
  return 0;
}

}  // namespace orva
