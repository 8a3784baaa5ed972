// A grid's cells on the clipboard (see grid_clipboard.h).

#include "toolkit/grid/grid_clipboard.h"

#include "base/fixed_text.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orva {

namespace {

// A pasted cell's text is at most this long.
constexpr std::size_t kMostPastedCell = 32767;
constexpr std::string_view kCopyFailedTitle = "Unable to Copy Data to Clipboard";
constexpr std::string_view kCopyFailedText =
    "Either the clipboard is in use by another application or there is\rinsufficient memory available for the amount of "
    "data being copied";

// An empty start matches every text, which optionBeginningWith passes on to menu columns.
bool startsIgnoringCase(std::string_view text, std::string_view start) {
  if (start.size() > text.size()) return false;
  for (std::size_t k = 0; k < start.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(text[k])) != std::tolower(static_cast<unsigned char>(start[k]))) return false;
  }
  return true;
}

// The length test makes this a whole match: "YES" checks a box, "Yes please" does not.
bool isYes(std::string_view text) { return text.size() == 3 && startsIgnoringCase(text, "Yes"); }

bool clipboardTextHasNonBlank(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

// A cell of the clipboard's text ends at a tab, a line end (CR LF, LF or CR) or the text's end.
struct ClipboardCell {
  std::string_view text;
  bool rowEnds = false;   // a line end follows
  std::size_t next = 0;   // where the next cell begins
};

// Without a further separator find_first_of gives npos, which std::min turns into the text's size.
// For "a\tb\r\nc" the cells begin at 0, 2 and 5, and the last one's next is 7, past the size of 6,
// which ends the callers' loops. The view points into the caller's text, which must outlive the
// cell.
ClipboardCell cellAt(std::string_view text, std::size_t at) {
  const std::size_t end = std::min(text.find_first_of("\t\r\n", at), text.size());
  // The next position follows from the separator and not from the cut length, so the tail of an
  // overlong cell is dropped instead of spilling into the next cell.
  ClipboardCell cell{text.substr(at, std::min(end - at, kMostPastedCell)), false, end + 1};
  if (end < text.size() && text[end] != '\t') {
    cell.rowEnds = true;
    // CR LF is taken as one line end; otherwise the LF would be read as an empty row of its own.
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++cell.next;
  }
  return cell;
}

// The number a pasted text gives a number column: D is the exponent letter of an integer or real
// as E; integers take no exponent and end at their decimal point. False when it gives none.
bool pastedNumber(ColumnKind kind, std::string text, double& value) {
  // "1.5D3" becomes "1.5E3" for a real column. For an integer column the same change lets one test
  // below refuse both letters. Double columns hand their text on unchanged.
  if (kind != ColumnKind::Double) std::replace_if(text.begin(), text.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
  if (kind == ColumnKind::Integer) {
    if (text.find_first_of("Ee") != std::string::npos) return false;
    // "12.7" is read as "12", and a comma ends the number just as a point does. Without either,
    // npos keeps the whole text.
    text = text.substr(0, text.find_first_of(".,"));
  }
  int parsed = 0;
  YYTextToDoubleChecked(value, parsed, text);
  return parsed != 0;
}

int optionBeginningWith(const std::vector<std::string>& options, std::string_view text) {
  for (std::size_t k = 0; k < options.size(); ++k) {
    // List order decides, not the closest match: with "Reddish" before "Red", the text "red" gives
    // 0. An empty text takes the first option of any list that has one.
    if (startsIgnoringCase(options[k], text)) return static_cast<int>(k);
  }
  return -1;
}

// The editor of the current cell shows a pasted number as its field would write it.
void pasteIntoNumberEditor(GridWindow& grid, const GridColumn& column, std::string text) {
  double value = 0.0;
  // A blank text is not normalised; it goes into the editor as it is, with value 0 and the field
  // marked undefined.
  if (clipboardTextHasNonBlank(text)) {
    const std::string format = GridFormatGet(grid, grid.record.currentColumn);
    if (column.kind == ColumnKind::Integer) {
      YYIntegerTextNormalise(value, text);
    } else if (column.kind == ColumnKind::Real) {
      YYRealTextNormalise(value, text, format);
    } else {
      YYDoubleTextNormalise(value, text, format);
    }
  }
  grid.editorField.value = value;
  grid.editorField.defined = clipboardTextHasNonBlank(text) ? 1 : 0;
  grid.native.setEditorText(text);
  grid.native.setEditorModified(false);
}

void setValueFlags(std::uint8_t& flags, std::string_view text) {
  if (clipboardTextHasNonBlank(text)) {
    // Bits are added to the flags, not assigned, so the lock bit stays as it was.
    flags |= kCellHasValue | kCellNonBlank;
  } else {
    flags &= static_cast<std::uint8_t>(~kCellHasValue);
  }
}

// Stores one pasted text by its column's kind; a text the cell cannot take leaves it.
void pasteCell(GridWindow& grid, int column, int row, std::string_view text) {
  GridColumn& c = grid.record.columns[static_cast<std::size_t>(column)];
  const auto at = static_cast<std::size_t>(row);
  const bool editing = gridEditing(grid, column, row);
  switch (c.kind) {
    case ColumnKind::Text: {
      const std::string cut(text.substr(0, static_cast<std::size_t>(std::max(c.textLength, 0))));
      if (editing) grid.native.setEditorText(cut);
      // The store is written even when the editor is open, so both hold the same text, cut to the
      // column's length.
      c.texts[at] = cut;
      setValueFlags(c.flags[at], cut);
      break;
    }
    case ColumnKind::CheckBox:
      if (editing) grid.native.setEditorCheck(isYes(text) ? 1 : 0);
      c.numbers[at] = isYes(text) ? 1.0 : 0.0;
      break;
    case ColumnKind::Menu: {
      const int option = optionBeginningWith(c.prototype.options, text);
      // Leaves before the editor, the store or the repaint is reached, so an unknown option
      // changes nothing.
      if (option < 0) return;
      if (editing) grid.native.setEditorSelection(option);
      c.numbers[at] = option;
      break;
    }
    default: {
      double value = 0.0;
      if (clipboardTextHasNonBlank(text)) {
        // Conversion and range are checked before anything is written, so a refused number leaves
        // both editor and store as they were. A blank text skips the checks and empties the cell:
        // 0 is stored and kCellHasValue goes.
        if (!pastedNumber(c.kind, std::string(text), value) || GridRangeCheck(grid, column, value) != 0) return;
      }
      if (editing) pasteIntoNumberEditor(grid, c, std::string(text));
      if (c.kind == ColumnKind::Integer) value = truncToInt(value);
      if (c.kind == ColumnKind::Real) value = static_cast<float>(value);
      c.numbers[at] = value;
      setValueFlags(c.flags[at], text);
      break;
    }
  }
  // Passes 0 because YYGridPaste updates the window once after the last cell.
  YYGridCellRepaint(grid, column, row, 0);
}

// Both ends are inclusive. The rows index the flags unchecked, so callers must keep the block
// inside the grid.
bool blockHasLock(const GridWindow& grid, int firstColumn, int firstRow, int lastColumn, int lastRow) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const std::vector<std::uint8_t>& flags = grid.record.columns[static_cast<std::size_t>(column)].flags;
    for (int row = firstRow; row <= lastRow; ++row) {
      if ((flags[static_cast<std::size_t>(row)] & kCellLocked) != 0) return true;
    }
  }
  return false;
}

void changed(GridWindow& grid) {
  grid.record.modified = 1;
  grid.record.changed = 1;
}

}  // namespace

int YYGridClipboardKind() {
  const std::optional<std::string> text = platform::clipboardText();
  if (!text) return kClipboardEmpty;
  // One separator anywhere is enough to make it cells, so even a single value followed by a line
  // end is not kClipboardValue.
  return text->find_first_of("\t\r\n") == std::string::npos ? kClipboardValue : kClipboardCells;
}

void YYGridClipboardSize(int& rows, int& columns) {
  // Both results are set before the clipboard is asked, so they are valid on the early return too.
  rows = 1;
  columns = 1;
  const std::optional<std::string> text = platform::clipboardText();
  if (!text) return;
  int tabs = 0;
  for (std::size_t at = 0; at < text->size();) {
    const ClipboardCell cell = cellAt(*text, at);
    if (cell.rowEnds) {
      // A line end that closes the text adds no row, which suits the text YYGridCopy writes.
      // "a\tb\tc\nd" gives 2 rows and 3 columns: the tabs raise columns to 2 and 3, and the line
      // end before "d" raises rows to 2.
      if (cell.next < text->size()) ++rows;
      tabs = 0;
    } else if (cell.next <= text->size()) {
      columns = std::max(columns, ++tabs + 1);
    }
    at = cell.next;
  }
}

bool YYGridSelectionWritable(const GridWindow& grid) {
  const GridRecord& r = grid.record;
  return !grid.hasStyle(kGridReadOnly) &&
         !blockHasLock(grid, r.selectionFirstColumn, r.selectionFirstRow, r.selectionLastColumn, r.selectionLastRow);
}

bool YYGridPasteAllowed(const GridWindow& grid) {
  const GridRecord& r = grid.record;
  if (grid.hasStyle(kGridReadOnly) || r.columnCount == 0 || r.rows == 0) return false;
  int rows = 1;
  int columns = 1;
  YYGridClipboardSize(rows, columns);
  // The block is clipped as the paste itself is: from column 3, a text 4 columns wide in a grid of
  // 5 columns is checked up to column min(7, 5) - 1 = 4.
  return !blockHasLock(grid, r.currentColumn, r.currentRow, std::min(r.currentColumn + columns, r.columnCount) - 1,
                       std::min(r.currentRow + rows, r.rows) - 1);
}

bool YYGridCopy(GridWindow& grid) {
  const GridRecord& r = grid.record;
  std::string text;
  for (int row = r.selectionFirstRow; row <= r.selectionLastRow; ++row) {
    for (int column = r.selectionFirstColumn; column <= r.selectionLastColumn; ++column) {
      if (column > r.selectionFirstColumn) text += '\t';
      // Mode 0 writes check boxes as "Yes" and "No", which isYes can read back on pasting. A cell
      // being edited is copied as its editor shows it.
      text += YYGridCellString(grid, column, row, 0);
    }
    text += kClipboardLineEnd;
  }
  if (platform::setClipboardText(text)) return true;
  MessageBoxRequest box;
  box.icon = kIconStop;
  box.title = std::string(kCopyFailedTitle);
  box.text = std::string(kCopyFailedText);
  showMessageBox(box);
  return false;
}

void YYGridPaste(GridWindow& grid) {
  const std::optional<std::string> clipboard = platform::clipboardText();
  if (!clipboard) return;
  YYGridSelectNone(grid);
  const GridRecord& r = grid.record;
  const int firstColumn = r.currentColumn;
  const int firstRow = r.currentRow;
  int column = firstColumn;
  int row = firstRow;
  int lastColumn = firstColumn;
  int lastRow = firstRow;
  const std::string_view text = *clipboard;
  // Goes on while either the row or the column is still inside: cells beyond the last column must
  // be walked over to find the line end that starts the next row. Each step moves at least one
  // character on, so the loop ends.
  for (std::size_t at = 0; at < text.size() && (row < r.rows || column < r.columnCount);) {
    const ClipboardCell cell = cellAt(text, at);
    if (row < r.rows && column < r.columnCount) {
      pasteCell(grid, column, row, cell.text);
      // The block grows for every cell offered to pasteCell, also one that refused its text, so
      // the event below reports the area tried and not just the cells changed.
      lastColumn = std::max(lastColumn, column);
      lastRow = std::max(lastRow, row);
    }
    at = cell.next;
    if (cell.rowEnds) {
      ++row;
      // Each pasted line starts again under the first column of the paste, not at column 0.
      column = firstColumn;
    } else {
      ++column;
    }
  }
  if (gridImmediateRepaint() == 1) grid.native.updateCells();
  if (grid.hasStyle(kGridPostsPasteAndClear)) gridPostBlockEvent(grid, kBlockPastedOrCleared, firstColumn, firstRow, lastColumn, lastRow);
  changed(grid);
}

void YYGridClear(GridWindow& grid) {
  GridRecord& r = grid.record;
  if (!r.hasSelection()) return;
  // The bounds are copied because YYGridSelectNone drops the selection further down, while the
  // editor test and the event still need them.
  const int firstColumn = r.selectionFirstColumn;
  const int firstRow = r.selectionFirstRow;
  const int lastColumn = r.selectionLastColumn;
  const int lastRow = r.selectionLastRow;
  for (int column = firstColumn; column <= lastColumn; ++column) {
    GridColumn& c = r.columns[static_cast<std::size_t>(column)];
    for (int row = firstRow; row <= lastRow; ++row) {
      const auto at = static_cast<std::size_t>(row);
      if (c.kind == ColumnKind::Text) {
        c.texts[at].clear();
      } else {
        // For a menu column 0 is the first option, not -1 for none; a check box becomes unchecked.
        c.numbers[at] = 0.0;
      }
      c.flags[at] &= static_cast<std::uint8_t>(~kCellHasValue);
      YYGridCellRepaint(grid, column, row, 0);
    }
  }
  YYGridSelectNone(grid);
  const bool inBlock = r.currentColumn >= firstColumn && r.currentColumn <= lastColumn && r.currentRow >= firstRow &&
                       r.currentRow <= lastRow;
  // An editor open inside the block is loaded again, since its cell is read from the editor and
  // not from the store just emptied.
  if (inBlock && grid.native.hasEditor()) YYGridEditorLoad(grid);
  grid.native.updateCells();
  if (grid.hasStyle(kGridPostsPasteAndClear)) gridPostBlockEvent(grid, kBlockPastedOrCleared, firstColumn, firstRow, lastColumn, lastRow);
  changed(grid);
}

}  // namespace orva
