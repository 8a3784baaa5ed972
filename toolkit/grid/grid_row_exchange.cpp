// Moving rows to new places (see grid_row_exchange.h).

#include "toolkit/grid/grid_row_exchange.h"

#include "base/fixed_text.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grid_selection.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace orva {

namespace {

// How much of the editor's text a number is read from.
constexpr std::size_t kIntegerEditorText = 12;
constexpr std::size_t kRealEditorText = 255;
constexpr std::size_t kWrittenNumber = 51;

// A number cell as it moves: its value, flag byte and whether it shows one.
struct NumberCell {
  double value = 0.0;
  std::uint8_t flags = 0;
  bool shown = false;
};

NumberCell editorNumber(const GridWindow& grid, const GridColumn& column, std::uint8_t flags) {
  NumberCell cell;
  const std::string text = grid.native.editorText();
  if (column.kind == ColumnKind::Integer) {
    // Starts at zero, as the real below does, so that the cell gets a definite value even if the
    // conversion writes none.
    int integer = 0;
    YYTextToIntegerValue(integer, std::string_view(text).substr(0, kIntegerEditorText));
    cell.value = integer;
  } else if (column.kind == ColumnKind::Real) {
    float single = 0.0F;
    YYTextToReal(single, std::string_view(text).substr(0, kRealEditorText));
    cell.value = single;
  } else {
    YYTextToDouble(cell.value, std::string_view(text).substr(0, kRealEditorText));
  }
  if (trimmedText(text).empty()) {
    flags &= static_cast<std::uint8_t>(~kCellHasValue);
  } else {
    flags |= kCellHasValue | kCellNonBlank;
  }
  cell.flags = flags;
  // Whether the editor shows a number is taken from its field, not from the flag byte as for
  // stored rows.
  cell.shown = grid.editorField.defined != 0;
  return cell;
}

// The editor's text of a number: the column's format, "(G15.5E2)" without one.
std::string editorNumberText(const GridColumn& column, double value) {
  std::array<char, kWrittenNumber> written{};
  const std::string& own = column.prototype.field.format;
  const std::string format = own.empty() ? std::string(kDefaultCellFormat) : own;
  if (column.kind == ColumnKind::Integer) {
    // Integers ignore the column's format. The longest, -2147483648, has 11 characters and fits
    // into the 12 handed over.
    yyint2st(truncToInt(value), std::span<char>(written.data(), kIntegerEditorText));
  } else if (column.kind == ColumnKind::Real) {
    yyrea2st(static_cast<float>(value), written, format);
  } else {
    yydbl2st(value, written, format);
  }
  return std::string(trimmedText(std::string_view(written.data(), written.size())));
}

NumberCell storedNumber(const GridColumn& column, std::size_t at) {
  return NumberCell{column.numbers[at], column.flags[at], (column.flags[at] & kCellNonBlank) != 0};
}

// The editor shows the number its row now holds.
void showMovedNumber(GridWindow& grid, const GridColumn& column, const NumberCell& cell) {
  grid.native.setEditorText(cell.shown ? editorNumberText(column, cell.value) : std::string());
  // Cleared after the text is set, so that the moved number does not count as an edit by the user.
  // The field's value and defined mark are then brought in line, because editorNumber reads the
  // mark at the next move.
  grid.native.setEditorModified(false);
  grid.editorField.value = cell.value;
  grid.editorField.defined = cell.shown ? 1 : 0;
}

// The rows' values in their new order; the row editorRow (-1 for none) is read through the editor.
template <class Stored, class UnderEditor>
auto inNewOrder(std::span<const int> sources, int editorRow, Stored stored, UnderEditor underEditor) {
  // The new order is gathered in a separate vector before a row is written back, or early rows
  // would overwrite ones still to be read. With first 3 and sources 5, 3, 4, row 3 gets old row 5,
  // row 4 old row 3 and row 5 old row 4. The call inside decltype is not executed, so it takes
  // nothing out of row 0.
  std::vector<decltype(stored(0))> moved;
  moved.reserve(sources.size());
  for (const int source : sources) moved.push_back(source == editorRow ? underEditor() : stored(source));
  return moved;
}

std::size_t rowIndex(int row) { return static_cast<std::size_t>(row); }

// Integers, reals and doubles: values and flag bytes.
void moveNumbers(GridWindow& grid, GridColumn& column, int first, std::span<const int> sources, int editorRow) {
  // The second callback runs only for the source equal to editorRow, so with -1 it never indexes
  // the flags. It starts from that row's stored flags, which keeps the locked bit.
  const std::vector<NumberCell> moved = inNewOrder(
      sources, editorRow, [&column](int row) { return storedNumber(column, rowIndex(row)); },
      [&] { return editorNumber(grid, column, column.flags[rowIndex(editorRow)]); });
  for (std::size_t k = 0; k < moved.size(); ++k) {
    column.numbers[rowIndex(first) + k] = moved[k].value;
    column.flags[rowIndex(first) + k] = moved[k].flags;
  }
  // The editor stays at its row while the contents change beneath it, so it is given the number
  // that arrived there: with first 3 and editorRow 4 that is moved[1].
  if (editorRow >= 0) showMovedNumber(grid, column, moved[rowIndex(editorRow - first)]);
}

// Check boxes and menus: the state or chosen option, through the editor where it stands.
void moveChoices(GridWindow& grid, GridColumn& column, int first, std::span<const int> sources, int editorRow) {
  // Decides which editor call is used both for reading the old state and for showing the new one;
  // a check box has a state, a menu a selection.
  const bool check = column.kind == ColumnKind::CheckBox;
  const std::vector<double> moved = inNewOrder(
      sources, editorRow, [&column](int row) { return column.numbers[rowIndex(row)]; },
      [&] { return static_cast<double>(check ? grid.native.editorCheck() : grid.native.editorSelection()); });
  std::copy(moved.begin(), moved.end(), column.numbers.begin() + first);
  if (editorRow < 0) return;
  const int shown = truncToInt(moved[rowIndex(editorRow - first)]);
  if (check) {
    grid.native.setEditorCheck(shown);
  } else {
    grid.native.setEditorSelection(shown);
  }
}

void moveTexts(GridWindow& grid, GridColumn& column, int first, std::span<const int> sources, int editorRow) {
  const auto length = static_cast<std::size_t>(std::max(column.textLength, 0));
  // Strings are moved out and not copied, so each source row may occur only once; a repeated one
  // would find a string already emptied of its contents. The editor's text is cut to the column's
  // length, and a negative length counts as 0.
  std::vector<std::string> moved = inNewOrder(
      sources, editorRow, [&column](int row) { return std::move(column.texts[rowIndex(row)]); },
      [&] { return grid.native.editorText().substr(0, length); });
  std::move(moved.begin(), moved.end(), column.texts.begin() + first);
  if (editorRow < 0) return;
  // Taken from the column and not from the moved vector, whose strings have just been moved back.
  grid.native.setEditorText(column.texts[rowIndex(editorRow)]);
  grid.native.setEditorModified(false);
}

void moveLabels(GridWindow& grid, int first, std::span<const int> sources) {
  if (!grid.hasStyle(kGridRowLabels)) return;
  std::vector<std::string>& labels = grid.record.rowLabels;
  // Labels have no editor: the row -1 matches no source, and the last callback is there only to
  // supply the matching type.
  std::vector<std::string> moved = inNewOrder(
      sources, -1, [&labels](int row) { return std::move(labels[rowIndex(row)]); }, [] { return std::string(); });
  std::move(moved.begin(), moved.end(), labels.begin() + first);
  gridRowLabelsRefresh(grid);
}

// The moved rows that are shown are marked for repainting.
void repaintRows(GridWindow& grid, int first, int last) {
  const GridRecord& r = grid.record;
  // Only the overlap of moved and shown rows is visited: for rows 3 to 12 with first visible row 5
  // and 6 slots, that is 5 to 10.
  for (int row = std::max(first, r.firstVisibleRow); row <= std::min(last, r.firstVisibleRow + r.rowSlots - 1); ++row) {
    // Update 0 only marks the cell; the caller updates the cell area once after all marks are
    // made.
    for (int c = 0; c < r.columnCount; ++c) YYGridCellRepaint(grid, c, row, 0);
  }
}

}  // namespace

// Element k of sources names the row whose contents go to row first + k. The sources must be the
// rows from first to the last target, each once, since texts and labels are moved out of their old
// places.
void YYGridMoveRows(GridWindow& grid, int first, std::span<const int> sources, bool withLabels) {
  bool moves = false;
  for (std::size_t k = 0; k < sources.size(); ++k) moves = moves || sources[k] != first + static_cast<int>(k);
  // An empty list or one already in order leaves everything as it is, the selection and the
  // modified marks included.
  if (!moves) return;
  YYGridSelectNone(grid);
  if (withLabels) moveLabels(grid, first, sources);
  const int last = first + static_cast<int>(sources.size()) - 1;
  const int current = grid.record.currentRow;
  // The editor's cell takes part only when its row moves.
  const bool editorMoves = current >= first && current <= last && sources[rowIndex(current - first)] != current;
  for (int c = 0; c < grid.record.columnCount; ++c) {
    GridColumn& column = grid.record.columns[rowIndex(c)];
    // Asked per column, because the editor stands in one cell; the other columns get -1 and move
    // their stored values only.
    const int editorRow = editorMoves && gridEditing(grid, c, current) ? current : -1;
    switch (column.kind) {
      case ColumnKind::Text: moveTexts(grid, column, first, sources, editorRow); break;
      case ColumnKind::CheckBox:
      case ColumnKind::Menu: moveChoices(grid, column, first, sources, editorRow); break;
      default: moveNumbers(grid, column, first, sources, editorRow); break;
    }
  }
  repaintRows(grid, first, last);
  // While repainting is suspended the cells stay marked, and the resume draws them.
  if (gridImmediateRepaint() == 1) grid.native.updateCells();
  grid.record.modified = 1;
  grid.record.changed = 1;
}

}  // namespace orva
