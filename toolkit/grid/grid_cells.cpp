// The cell operations (see grid_cells.h).

#include "toolkit/grid/grid_cells.h"

#include "base/fixed_text.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_navigation.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grid_selection.h"

#include <array>
#include <cctype>

namespace orva {

namespace {

// Lengths of the texts numbers are written into: integers as the grid writes them, reals.
constexpr std::size_t kIntegerTextBuffer = 12;
// One more than the 50 characters that editorTextLength lets count for reals and doubles, as 12 is
// one more than 11 for integers; changing either size also changes how much of an editor's text is
// read.
constexpr std::size_t kRealTextBuffer = 51;
// An editor's text is read into this many characters for the number gets.
constexpr std::size_t kEditorNumberText = 255;
// Display forms of a check box's state: a symbol font's check mark and cross.
constexpr char kCheckMark = static_cast<char>(252);
constexpr char kCross = static_cast<char>(251);

// The index is not checked, so a negative or too large column would read outside the vector;
// callers must have checked it first.
GridColumn& columnOf(GridWindow& grid, int column) { return grid.record.columns[static_cast<std::size_t>(column)]; }
const GridColumn& columnOf(const GridWindow& grid, int column) {
  return grid.record.columns[static_cast<std::size_t>(column)];
}

bool hasNonBlank(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

// Lengths are compared first, which keeps b[k] within bounds in the loop. The casts to unsigned
// char matter because std::tolower is undefined for negative char values, which accented letters
// can have.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  }
  return true;
}

template <std::size_t N>
std::string writtenText(const std::array<char, N>& written) {
  return std::string(trimmedText(std::string_view(written.data(), written.size())));
}

std::string numberText(const GridWindow& grid, int column, int row) {
  const GridColumn& c = columnOf(grid, column);
  const auto at = static_cast<std::size_t>(row);
  // The flag decides, not the number: clearValue leaves 0.0 in an emptied cell, which would
  // otherwise look the same as a cell that holds a real zero.
  if ((c.flags[at] & kCellHasValue) == 0) return {};
  if (c.kind == ColumnKind::Integer) {
    std::array<char, kIntegerTextBuffer> written{};
    yyint2st(truncToInt(c.numbers[at]), written);
    return writtenText(written);
  }
  std::array<char, kRealTextBuffer> written{};
  const std::string format = GridFormatGet(grid, column);
  if (c.kind == ColumnKind::Real) {
    // A real is narrowed before writing, so that the text shows single-precision digits and not
    // the wider digits of the double that holds it.
    yyrea2st(static_cast<float>(c.numbers[at]), written, format);
  } else {
    yydbl2st(c.numbers[at], written, format);
  }
  return writtenText(written);
}

std::string checkText(bool checked, int mode) {
  if (mode == 0) return checked ? "Yes" : "No";
  return std::string(1, checked ? kCheckMark : kCross);
}

// How much of an editor's text counts: a text column's length, 11 characters for integers, 50
// for reals and doubles.
std::size_t editorTextLength(const GridColumn& c) {
  // A negative length is raised to 0 before the cast; as a std::size_t it would become a huge
  // number and cut nothing.
  if (c.kind == ColumnKind::Text) return static_cast<std::size_t>(std::max(c.textLength, 0));
  return c.kind == ColumnKind::Integer ? kIntegerTextBuffer - 1 : kRealTextBuffer - 1;
}

// Every store ends so: the grid is changed and the cell repainted.
void stored(GridWindow& grid, int column, int row) {
  // The marks are set and the repaint asked for last, so callers must have updated both the store
  // and any open editor before they call this.
  grid.record.modified = 1;
  grid.record.changed = 1;
  YYGridCellRepaint(grid, column, row, gridImmediateRepaint());
}

// The column's cells on screen are repainted (a new format shows at once).
void repaintColumn(GridWindow& grid, int column) {
  const GridRecord& r = grid.record;
  // Stops at the last visible slot or the last row in use, whichever comes first: with first
  // visible row 10, 8 slots and 15 rows, it repaints rows 10 to 14.
  for (int row = r.firstVisibleRow; row < std::min(r.firstVisibleRow + r.rowSlots, r.rows); ++row) {
    YYGridCellRepaint(grid, column, row, 0);
  }
  // Each cell above is passed 0 and the window is updated once here, so a column change costs one
  // update instead of one for each row.
  if (gridImmediateRepaint() == 1) grid.native.updateCells();
}

// The editor of a cell of a menu column shows the column's options.
void editorListFollows(GridWindow& grid, int column) {
  // The current row is passed in, so this asks in effect whether the editor stands in this column,
  // on whatever row it is.
  if (!gridEditing(grid, column, grid.record.currentRow)) return;
  // The selection is read before the items are replaced and put back afterwards by position, not
  // by text; after a list change the same index may therefore name another option.
  const int chosen = grid.native.editorSelection();
  grid.native.setEditorItems(columnOf(grid, column).prototype.options);
  grid.native.setEditorSelection(chosen);
}

// The open editor of the current cell shows an empty value: unchecked, the first option (when
// menus are reset), no text, no number.
void emptyEditor(GridWindow& grid, bool resetMenu) {
  // Works on the current column's editor without asking whether one is open; YYGridClearCell and
  // YYGridClearAll test that before calling.
  switch (columnOf(grid, grid.record.currentColumn).kind) {
    case ColumnKind::CheckBox: grid.native.setEditorCheck(0); return;
    case ColumnKind::Menu:
      if (resetMenu) grid.native.setEditorSelection(0);
      return;
    default:
      grid.native.setEditorText("");
      grid.native.setEditorModified(false);
      // The field's value is reset together with the text and the modified mark, because
      // GridCellNumber returns this value for a number column as long as the editor counts as
      // unmodified.
      grid.editorField.value = 0.0;
      grid.editorField.defined = 0;
      return;
  }
}

// Relies on the storage rule of the columns: text columns keep their cells in texts, all other
// kinds in numbers, and both run parallel to flags. Only the vector that belongs to the kind is
// touched.
void clearValue(GridColumn& c, std::size_t at, bool resetMenu) {
  switch (c.kind) {
    case ColumnKind::Text: c.texts[at].clear(); break;
    case ColumnKind::Menu:
      if (resetMenu) c.numbers[at] = 0.0;
      return;  // menu cells keep their flags
    default: c.numbers[at] = 0.0; break;
  }
  // Only the two value bits are masked out, so kCellLocked survives and a cleared cell is as
  // locked as before.
  c.flags[at] &= static_cast<std::uint8_t>(~(kCellHasValue | kCellNonBlank));
}

}  // namespace

// Integer, text and other columns get the default even when a format is stored in their prototype;
// gridKeptFormat is the one that returns that stored format.
std::string GridFormatGet(const GridWindow& grid, int column) {
  const GridColumn& c = columnOf(grid, column);
  const bool real = c.kind == ColumnKind::Real || c.kind == ColumnKind::Double;
  if (!real || c.prototype.field.format.empty()) return std::string(kDefaultCellFormat);
  return c.prototype.field.format;
}

std::string gridKeptFormat(const GridWindow& grid, int column) {
  const GridColumn& c = columnOf(grid, column);
  // GridCellPut adopts any format that differs from the column's, so passing GridFormatGet's
  // answer for an integer column would write "(G15.5E2)" into it. For a real column with no
  // format, that default is adopted but shows the same as before.
  return c.kind == ColumnKind::Real || c.kind == ColumnKind::Double ? GridFormatGet(grid, column) : c.prototype.field.format;
}

int YYGridColumnCase(const GridWindow& grid, int column) {
  const unsigned int style = columnOf(grid, column).prototype.control.style;
  // Upper case is tested first and therefore wins if both style bits are set.
  if ((style & platform::kEsUpperCase) != 0) return 1;
  return (style & platform::kEsLowerCase) != 0 ? 2 : 0;
}

int GridRangeCheck(const GridWindow& grid, int column, double value) {
  const FieldRecord& field = columnOf(grid, column).prototype.field;
  // A minimum above the maximum means no range at all, and every value passes. Otherwise both ends
  // belong to the range: with 1 to 10, the value 10 gives 0 and 10.5 gives -3.
  const bool inForce = field.minimum <= field.maximum;
  return inForce && (value < field.minimum || value > field.maximum) ? -3 : 0;
}

void GridCellPut(GridWindow& grid, int column, int row, double value, std::string_view text, std::string_view format) {
  YYGridSelectNone(grid);
  GridColumn& c = columnOf(grid, column);
  const auto at = static_cast<std::size_t>(row);
  double number = value;
  // A non-zero value wins over the text, which is read only when the value is 0: 0 with "2.5"
  // stores 2.5, while 3 with "2.5" stores 3. Text columns skip this, as their store takes the text
  // itself.
  if (c.kind != ColumnKind::Text && number == 0.0) YYTextToDouble(number, text);
  if (gridEditing(grid, column, row)) {
    // The editor a key reached, its whole text selected, keeps it so when the dialog rewrites it.
    const platform::EditorCaret caret = grid.native.editorCaret();
    // Must be worked out before setEditorText, since replacing the text disturbs the selection
    // this looks at.
    const bool wholeSelected = grid.native.editorHasFocus() && caret.selectionLength == caret.length;
    grid.native.setEditorText(text);
    grid.editorField.value = number;
    grid.editorField.defined = hasNonBlank(text) ? 1 : 0;
    // Marked unmodified so that GridCellNumber gives back editorField.value and not the digits on
    // show: 1.23456789 put with the text "1.2346" still reads as 1.23456789.
    grid.native.setEditorModified(false);
    if (wholeSelected) gridSelectEditorText(grid);
  }
  // A format that differs only in case, such as "(f8.2)" against "(F8.2)", leaves the column alone
  // and spares the repaint. A real change applies to the whole column, not just to the cell being
  // stored.
  if (c.prototype.field.format != format && !equalIgnoringCase(c.prototype.field.format, format)) {
    c.prototype.field.format = std::string(format);
    if (gridEditing(grid, column, row)) grid.editorField.format = c.prototype.field.format;
    if (c.kind == ColumnKind::Real || c.kind == ColumnKind::Double) repaintColumn(grid, column);
  }
  switch (c.kind) {
    case ColumnKind::Text:
      c.texts[at] = std::string(text.substr(0, static_cast<std::size_t>(std::max(c.textLength, 0))));
      break;
    // Cuts toward zero: 2.9 is stored as 2 and -2.9 as -2.
    case ColumnKind::Integer: c.numbers[at] = truncToInt(number); break;
    case ColumnKind::Real: c.numbers[at] = static_cast<float>(number); break;
    default: c.numbers[at] = number; break;
  }
  // The flags are built anew from the lock bit alone, so nothing of the old value lingers. Text of
  // blanks only gives kCellHasValue without kCellNonBlank; an empty text gives neither, even if a
  // non-zero number was stored.
  std::uint8_t flags = c.flags[at] & kCellLocked;
  if (!text.empty()) flags |= kCellHasValue;
  if (hasNonBlank(text)) flags |= kCellNonBlank;
  c.flags[at] = flags;
  stored(grid, column, row);
}

// Never asks the editor, so during editing it can differ from YYGridCellString. A menu cell that
// stores -1 comes out empty, through the bounds test in GridOptionText.
std::string gridStoredCellString(const GridWindow& grid, int column, int row, int mode) {
  const GridColumn& c = columnOf(grid, column);
  const auto at = static_cast<std::size_t>(row);
  switch (c.kind) {
    case ColumnKind::Text: return c.texts[at];
    case ColumnKind::CheckBox: return checkText(c.numbers[at] != 0.0, mode);
    case ColumnKind::Menu: return GridOptionText(grid, column, truncToInt(c.numbers[at]));
    default: return numberText(grid, column, row);
  }
}

std::string YYGridCellString(const GridWindow& grid, int column, int row, int mode) {
  if (!gridEditing(grid, column, row)) return gridStoredCellString(grid, column, row, mode);
  const GridColumn& c = columnOf(grid, column);
  switch (c.kind) {
    case ColumnKind::CheckBox: return checkText(grid.native.editorCheck() != 0, mode);
    case ColumnKind::Menu: return GridOptionText(grid, column, grid.native.editorSelection());
    // What has been typed is returned as it stands, neither parsed nor put into the column's
    // format; only the length is limited.
    default: return grid.native.editorText().substr(0, editorTextLength(c));
  }
}

std::string GridCellText(const GridWindow& grid, int column, int row) {
  const ColumnKind kind = columnOf(grid, column).kind;
  if (kind == ColumnKind::CheckBox || kind == ColumnKind::Menu) return {};
  return YYGridCellString(grid, column, row, 0);
}

bool GridCellHasText(const GridWindow& grid, int column, int row, std::size_t within) {
  const GridColumn& c = columnOf(grid, column);
  if (c.kind == ColumnKind::CheckBox || c.kind == ColumnKind::Menu) return false;
  if (!gridEditing(grid, column, row)) {
    const auto at = static_cast<std::size_t>(row);
    // A stored text is looked at in place, without the copy that GridCellText would make.
    if (c.kind == ColumnKind::Text) return hasNonBlank(std::string_view(c.texts[at]).substr(0, within));
    if ((c.flags[at] & kCellHasValue) == 0) return false;
  }
  // Reached for the open editor and for number cells with a value, where the answer depends on the
  // written text because `within` counts its characters. The temporary string lives until the full
  // expression ends, so the view into it stays valid during the call.
  return hasNonBlank(std::string_view(GridCellText(grid, column, row)).substr(0, within));
}

double GridCellNumber(const GridWindow& grid, int column, int row, bool& undefined) {
  const GridColumn& c = columnOf(grid, column);
  const auto at = static_cast<std::size_t>(row);
  if (gridEditing(grid, column, row)) {
    const std::string text = grid.native.editorText().substr(0, kEditorNumberText);
    undefined = !hasNonBlank(text);
    if (undefined) return 0.0;
    // An untouched number editor gives the exact value it was loaded with; parsing its text would
    // lose the digits the format dropped. Text columns go on to the parse below in either case.
    if (c.kind != ColumnKind::Text && !grid.native.editorModified()) return grid.editorField.value;
    double number = 0.0;
    YYTextToDouble(number, text);
    return number;
  }
  if (c.kind == ColumnKind::Text) {
    undefined = !hasNonBlank(c.texts[at]);
    double number = 0.0;
    if (!undefined) YYTextToDouble(number, c.texts[at]);
    return number;
  }
  undefined = (c.flags[at] & kCellHasValue) == 0;
  // The caller's flag is set on each path, so it needs no initial value; a returned 0.0 means a
  // true zero only when the flag is false.
  return undefined ? 0.0 : c.numbers[at];
}

void GridCellCheckPut(GridWindow& grid, int column, int row, int state) {
  YYGridSelectNone(grid);
  // The value flags are left alone: a check box's state is its number, and no reader here consults
  // kCellHasValue for one.
  columnOf(grid, column).numbers[static_cast<std::size_t>(row)] = state;
  if (gridEditing(grid, column, row)) grid.native.setEditorCheck(state);
  stored(grid, column, row);
}

int GridCellCheckGet(const GridWindow& grid, int column, int row) {
  if (gridEditing(grid, column, row)) return grid.native.editorCheck();
  return truncToInt(columnOf(grid, column).numbers[static_cast<std::size_t>(row)]);
}

void GridCellOptionPut(GridWindow& grid, int column, int row, int option) {
  YYGridSelectNone(grid);
  // Callers count options from 1, the store and the editor from 0: option 3 is stored as 2 and
  // option 0 as -1. GridCellOptionGet adds the 1 back.
  const int chosen = option == 0 ? -1 : option - 1;
  columnOf(grid, column).numbers[static_cast<std::size_t>(row)] = chosen;
  if (gridEditing(grid, column, row)) grid.native.setEditorSelection(chosen);
  stored(grid, column, row);
}

int GridCellOptionGet(const GridWindow& grid, int column, int row) {
  if (gridEditing(grid, column, row)) return grid.native.editorSelection() + 1;
  return truncToInt(columnOf(grid, column).numbers[static_cast<std::size_t>(row)]) + 1;
}

bool GridCellOptionByText(GridWindow& grid, int column, int row, std::string_view text) {
  const std::vector<std::string>& options = columnOf(grid, column).prototype.options;
  for (std::size_t k = 0; k < options.size(); ++k) {
    // The first match in list order wins, so a later option with the same text cannot be reached
    // this way.
    if (equalIgnoringCase(options[k], text)) {
      GridCellOptionPut(grid, column, row, static_cast<int>(k) + 1);
      return true;
    }
  }
  // A text without a match still counts as a store: the first option is chosen, the selection
  // cleared and the grid marked changed. With an empty list the stored 0 names no option, and
  // GridOptionText returns an empty text for it.
  GridCellOptionPut(grid, column, row, 1);
  return false;
}

std::string GridOptionText(const GridWindow& grid, int column, int option) {
  const std::vector<std::string>& options = columnOf(grid, column).prototype.options;
  // Covers both -1, for no choice, and a stored number beyond the list, which can remain after the
  // options were cleared or replaced.
  if (option < 0 || option >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(option)];
}

void GridOptionsClear(GridWindow& grid, int column) {
  // The cells keep their stored numbers; they read as empty until GridOptionAdd has filled the
  // list far enough again.
  columnOf(grid, column).prototype.options.clear();
  editorListFollows(grid, column);
}

void GridOptionAdd(GridWindow& grid, int column, std::string_view text) {
  columnOf(grid, column).prototype.options.emplace_back(text);
  editorListFollows(grid, column);
}

void YYGridClearCell(GridWindow& grid, int column, int row, int mode) {
  const GridRecord& r = grid.record;
  // Mode 0 is bound by the rows in use; the other modes also reach rows that are allocated but not
  // yet in use.
  const int rows = mode == 0 ? r.rows : r.rowCapacity;
  if (column < 0 || column >= r.columnCount || row < 0 || row >= rows) return;
  YYGridSelectNone(grid);
  // The editor is emptied along with the store, because the cell is read from the editor while it
  // is open and would otherwise still give its old value.
  if (gridEditing(grid, column, row)) emptyEditor(grid, mode == 2);
  clearValue(columnOf(grid, column), static_cast<std::size_t>(row), mode == 2);
  // Repaints directly and not through stored(), so the modified and changed marks stay as they
  // were.
  YYGridCellRepaint(grid, column, row, gridImmediateRepaint());
}

void YYGridClearAll(GridWindow& grid, bool emptyLists) {
  YYGridSelectNone(grid);
  if (grid.native.hasEditor()) {
    emptyEditor(grid, true);
    if (emptyLists && columnOf(grid, grid.record.currentColumn).kind == ColumnKind::Menu) grid.native.setEditorItems({});
  }
  for (GridColumn& c : grid.record.columns) {
    if (emptyLists) c.prototype.options.clear();
    // Runs over the flags, thus over the whole capacity and not only the rows in use. The texts or
    // numbers of the column must be at least as long as its flags.
    for (std::size_t at = 0; at < c.flags.size(); ++at) clearValue(c, at, true);
  }
  // The whole cell area is invalidated once in place of a repaint for each cell, then updated at
  // once, whatever gridImmediateRepaint says.
  grid.native.invalidateCells({0, 0, grid.cellAreaWidth, grid.cellAreaHeight});
  grid.native.updateCells();
}

}  // namespace orva
