// Exchanging two rows (see grid_row_exchange.h).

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

#include <array>
#include <utility>

namespace orva {

namespace {

// How much of the editor's text a number is read from.
constexpr std::size_t kIntegerEditorText = 12;
constexpr std::size_t kRealEditorText = 255;
constexpr std::size_t kWrittenNumber = 51;

// A number cell as it takes part in the exchange: its value, flag byte and whether it shows one.
struct NumberCell {
  double value = 0.0;
  std::uint8_t flags = 0;
  bool shown = false;
};

NumberCell editorNumber(const GridWindow& grid, const GridColumn& column, std::uint8_t flags) {
  NumberCell cell;
  const std::string text = grid.native.editorText();
  if (column.kind == ColumnKind::Integer) {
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
  cell.shown = grid.editorField.defined != 0;
  return cell;
}

// The editor's text of a number: the column's format, "(G15.5E2)" without one.
std::string editorNumberText(const GridColumn& column, double value) {
  std::array<char, kWrittenNumber> written{};
  const std::string& own = column.prototype.field.format;
  const std::string format = own.empty() ? std::string(kDefaultCellFormat) : own;
  if (column.kind == ColumnKind::Integer) {
    yyint2st(truncToInt(value), std::span<char>(written.data(), kIntegerEditorText));
  } else if (column.kind == ColumnKind::Real) {
    yyrea2st(static_cast<float>(value), written, format);
  } else {
    yydbl2st(value, written, format);
  }
  return std::string(trimmedText(std::string_view(written.data(), written.size())));
}

// Integers, reals and doubles: values and flag bytes.
void swapNumbers(GridWindow& grid, GridColumn& column, std::size_t a, std::size_t b, bool editorOnA, bool editorOnB) {
  const auto stored = [&column](std::size_t at) {
    return NumberCell{column.numbers[at], column.flags[at], (column.flags[at] & kCellNonBlank) != 0};
  };
  NumberCell cellA = editorOnA ? editorNumber(grid, column, column.flags[a]) : stored(a);
  NumberCell cellB = editorOnB ? editorNumber(grid, column, column.flags[b]) : stored(b);
  std::swap(cellA, cellB);
  column.numbers[a] = cellA.value;
  column.flags[a] = cellA.flags;
  column.numbers[b] = cellB.value;
  column.flags[b] = cellB.flags;
  if (!editorOnA && !editorOnB) return;
  const NumberCell& shown = editorOnA ? cellA : cellB;
  grid.native.setEditorText(shown.shown ? editorNumberText(column, shown.value) : std::string());
  grid.native.setEditorModified(false);
  grid.editorField.value = shown.value;
  grid.editorField.defined = shown.shown ? 1 : 0;
}

// Check boxes and menus: the state or chosen option, through the editor where it stands.
void swapChoices(GridWindow& grid, GridColumn& column, std::size_t a, std::size_t b, bool editorOnA, bool editorOnB) {
  const bool check = column.kind == ColumnKind::CheckBox;
  const auto editorValue = [&] { return check ? grid.native.editorCheck() : grid.native.editorSelection(); };
  const double valueA = editorOnA ? editorValue() : column.numbers[a];
  const double valueB = editorOnB ? editorValue() : column.numbers[b];
  column.numbers[a] = valueB;
  column.numbers[b] = valueA;
  if (!editorOnA && !editorOnB) return;
  const int shown = truncToInt(editorOnA ? valueB : valueA);
  if (check) {
    grid.native.setEditorCheck(shown);
  } else {
    grid.native.setEditorSelection(shown);
  }
}

void swapTexts(GridWindow& grid, GridColumn& column, std::size_t a, std::size_t b, bool editorOnA, bool editorOnB) {
  const auto length = static_cast<std::size_t>(std::max(column.textLength, 0));
  const std::string textA = editorOnA ? grid.native.editorText().substr(0, length) : column.texts[a];
  const std::string textB = editorOnB ? grid.native.editorText().substr(0, length) : column.texts[b];
  column.texts[a] = textB;
  column.texts[b] = textA;
  if (!editorOnA && !editorOnB) return;
  grid.native.setEditorText(editorOnA ? textB : textA);
  grid.native.setEditorModified(false);
}

void swapLabels(GridWindow& grid, std::size_t a, std::size_t b) {
  if (!grid.hasStyle(kGridRowLabels)) return;
  std::swap(grid.record.rowLabels[a], grid.record.rowLabels[b]);
  gridRowLabelsRefresh(grid);
}

}  // namespace

void YYGridSwapRows(GridWindow& grid, int rowA, int rowB, bool withLabels) {
  YYGridSelectNone(grid);
  const auto a = static_cast<std::size_t>(rowA);
  const auto b = static_cast<std::size_t>(rowB);
  if (withLabels) swapLabels(grid, a, b);
  for (int c = 0; c < grid.record.columnCount; ++c) {
    GridColumn& column = grid.record.columns[static_cast<std::size_t>(c)];
    const bool editorOnA = gridEditing(grid, c, rowA);
    const bool editorOnB = gridEditing(grid, c, rowB);
    switch (column.kind) {
      case ColumnKind::Text: swapTexts(grid, column, a, b, editorOnA, editorOnB); break;
      case ColumnKind::CheckBox:
      case ColumnKind::Menu: swapChoices(grid, column, a, b, editorOnA, editorOnB); break;
      default: swapNumbers(grid, column, a, b, editorOnA, editorOnB); break;
    }
    YYGridCellRepaint(grid, c, rowA, 0);
    YYGridCellRepaint(grid, c, rowB, 0);
  }
  if (gridImmediateRepaint() == 1) grid.native.updateCells();
  grid.record.modified = 1;
  grid.record.changed = 1;
}

}  // namespace orva
