// The public routines that put and get cell values (see grids.h).

#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/truncation.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grids.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>

namespace orva {

namespace {

// Moves cell values between a caller's arrays or variables and the grid, a whole column or one
// cell at a time. A call first finds the grid and tests the column, its kind and, for one cell,
// the row; a failed test is reported and ends the call. Public column and row numbers start at 1
// and are lowered by one before they reach a cell routine. Whole-column puts hold repainting back,
// store the rows given and then empty the remaining rows in use, so a short put also clears the
// end of the column.
constexpr std::string_view kIntegerFormat = "(I20)";
constexpr std::size_t kIntegerText = 20;
constexpr std::size_t kRealText = 100;
constexpr std::size_t kFormatCharacters = 50;
// A cell may itself hold -999, so the value alone does not prove that a cell is undefined; the
// 1010 report that goes with it does.
constexpr int kUndefinedInteger = -999;
constexpr float kUndefinedReal = -999.0F;

// The kinds of column a routine takes.
constexpr std::initializer_list<ColumnKind> kTextAndNumbers = {ColumnKind::Text, ColumnKind::Integer, ColumnKind::Real,
                                                                ColumnKind::Double};
constexpr std::initializer_list<ColumnKind> kCheckBoxes = {ColumnKind::CheckBox};
constexpr std::initializer_list<ColumnKind> kMenus = {ColumnKind::Menu};

// The grid with the column (from 1) of a kind the routine takes, else nullptr after reporting
// 1005, 1006, 1017 or 1111.
GridWindow* gridColumn(int fieldId, int column, std::initializer_list<ColumnKind> kinds, std::string_view routine) {
  GridWindow* grid = gridOfField(fieldId, routine);
  if (grid == nullptr) return nullptr;
  // This test has to come before the column is indexed below, because the vector's [] does not
  // check its bounds. It also turns away column 0, which would wrap round to a huge index.
  if (column < 1 || column > grid->record.columnCount) {
    WErrorReport(kErrorCellOutOfRange, routine);
    return nullptr;
  }
  const ColumnKind kind = grid->record.columns[static_cast<std::size_t>(column) - 1].kind;
  if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
    WErrorReport(kErrorColumnTypeMismatch, routine);
    return nullptr;
  }
  return grid;
}

// The same for one cell: a row outside the rows in use is 1017.
GridWindow* gridCell(int fieldId, int column, int row, std::initializer_list<ColumnKind> kinds, std::string_view routine) {
  GridWindow* grid = gridColumn(fieldId, column, kinds, routine);
  // The row is tested only once the column has passed, so a call reports one error at most. Row 1
  // is the first and record.rows the last that is accepted; capacity beyond the rows in use does
  // not count.
  if (grid != nullptr && (row < 1 || row > grid->record.rows)) {
    WErrorReport(kErrorCellOutOfRange, routine);
    return nullptr;
  }
  return grid;
}

// The rows a column put stores: n, at most the values given, and at most the rows in use (1018
// beyond them).
int rowsToPut(const GridWindow& grid, int n, std::size_t given, std::string_view routine) {
  // Capping the given count at one more than the rows in use keeps the cast to int in range and
  // still lets an excess show. With 10 rows, n 50 and 50 values, n becomes 11, which is reported
  // and cut to 10; with only 8 values n becomes 8 and nothing is reported.
  n = std::min(n, static_cast<int>(std::min<std::size_t>(given, static_cast<std::size_t>(grid.record.rows) + 1)));
  if (n > grid.record.rows) {
    WErrorReport(kErrorGridSizeLimits, routine);
    n = grid.record.rows;
  }
  // A negative n counts as 0, and a column put with 0 rows empties the whole column.
  return std::max(n, 0);
}

// Unlike a put, a get that asks for too many rows is shortened without a report: n 50 with room
// for 8 and 10 rows in use gives 8. The caller learns the real count from n.
int rowsToGet(const GridWindow& grid, int n, std::size_t room) {
  return std::clamp(n, 0, static_cast<int>(std::min<std::size_t>(room, static_cast<std::size_t>(grid.record.rows))));
}

// Takes the column from 0, already checked; a public column number must be lowered by one first.
ColumnKind kindOf(const GridWindow& grid, int column) { return grid.record.columns[static_cast<std::size_t>(column)].kind; }

// A number written under a format, left-justified, without trailing blanks.
template <std::size_t N, class Write>
std::string written(Write write) {
  std::array<char, N> text{};
  write(std::span<char>(text));
  // The I20 format sets its digits at the right end of the field, so the text must be moved left
  // before its trailing blanks are cut.
  YYJustify(text, "L");
  // The result is a string of its own because the trimmed text lies in the local array, which ends
  // with this call.
  return std::string(trimmedText(std::string_view(text.data(), text.size())));
}

std::string integerText(int value) {
  return written<kIntegerText>([value](std::span<char> text) { IntegerToString(value, text, kIntegerFormat); });
}
std::string realText(float value, std::string_view format) {
  return written<kRealText>([value, format](std::span<char> text) { IRealToString(value, text, format); });
}
std::string doubleText(double value, std::string_view format) {
  return written<kRealText>([value, format](std::span<char> text) { IDoubleToString(value, text, format); });
}

// A format given to a put: its first 50 characters before a NUL, without trailing blanks; empty
// when blank.
std::string givenFormat(std::string_view format) {
  // The cut to 50 comes first, so a NUL further on is never looked at and a longer format loses
  // its end without a report. An all-blank format comes out empty, which the real and double puts
  // take as a request for the column's own format.
  return std::string(trimmedText(textBeforeNul(format.substr(0, std::min(format.size(), kFormatCharacters)))));
}

// The column's format for real and double columns, else empty: what integer and text puts hand on.
std::string numberColumnFormat(const GridWindow& grid, int column) {
  const ColumnKind kind = kindOf(grid, column);
  return kind == ColumnKind::Real || kind == ColumnKind::Double ? GridFormatGet(grid, column) : std::string();
}

// The row counts from 0 and the end is exclusive: with first visible row 5 and 10 slots, rows 5 to
// 14 are on screen.
bool rowOnScreen(const GridRecord& r, int row) { return row >= r.firstVisibleRow && row < r.firstVisibleRow + r.rowSlots; }

// The text of a number put: written in full where it is read back (text columns, rows on screen),
// else a placeholder that spells the same kind of number.
template <class Write>
std::string putText(const GridWindow& grid, int column, int row, bool integer, Write write) {
  // The write callback runs only when its text is needed, which spares a long column put the
  // formatting of its off-screen rows. The number itself goes to the cell separately, in
  // putNumber. The placeholder is never blank, in keeping with the flag bits that record whether
  // the last text put was empty or blank.
  if (kindOf(grid, column) == ColumnKind::Text || rowOnScreen(grid.record, row)) return write();
  return integer ? "0" : "0.0";
}

// Stores a number unless it lies outside the column's range; false when it does.
bool putNumber(GridWindow& grid, int column, int row, double value, const std::string& text, std::string_view format) {
  // The range is checked before anything is stored, so a refused number never reaches GridCellPut.
  // Reporting is left to the caller, which lets a column put report once for many refused rows.
  if (GridRangeCheck(grid, column, value) != 0) return false;
  GridCellPut(grid, column, row, value, text, format);
  return true;
}

// Rows n .. rows - 1 of a column put are emptied (menus: no option chosen).
void emptyRowsAfter(GridWindow& grid, int column, int n) {
  // Rows count from 0 here, so n is the first row not stored: after a put of 3 values into 10
  // rows, rows 3 to 9 are emptied.
  for (int row = n; row < grid.record.rows; ++row) {
    if (kindOf(grid, column) == ColumnKind::Menu) {
      GridCellOptionPut(grid, column, row, 0);
    } else {
      YYGridClearCell(grid, column, row, 1);
    }
  }
}

// A put of numbers into a whole column: value(i) and text(i, value) per row.
template <class Value, class Text>
void putNumbers(int fieldId, int column, std::span<const Value> values, int n, std::string_view format, bool integer,
                std::string_view routine, Text text) {
  GridWindow* grid = gridColumn(fieldId, column, kTextAndNumbers, routine);
  if (grid == nullptr) return;
  const int c = column - 1;
  const int rows = rowsToPut(*grid, n, values.size(), routine);
  bool outOfRange = false;
  {
    // The inner block ends the suspension, and so updates the grid, before any range error is
    // reported. Without it the report would come while repainting is still held back.
    const GridRepaintSuspension suspended(*grid);
    for (int row = 0; row < rows; ++row) {
      const Value value = values[static_cast<std::size_t>(row)];
      const std::string written = putText(*grid, c, row, integer, [&] { return text(value); });
      // A refused row does not stop the loop; later rows are still stored, and the flag leads to a
      // single report at the end.
      if (!putNumber(*grid, c, row, static_cast<double>(value), written, format)) outOfRange = true;
    }
    emptyRowsAfter(*grid, c, rows);
  }
  if (outOfRange) WErrorReport(kErrorOutOfRangeValue, routine);
}

// A get of a whole column: each row's value by read(row), or undefined (and 1010 at the end).
template <class Value, class Read>
void getColumn(int fieldId, int column, std::span<Value> values, int& n, std::initializer_list<ColumnKind> kinds,
               std::string_view routine, Read read) {
  GridWindow* grid = gridColumn(fieldId, column, kinds, routine);
  if (grid == nullptr) {
    // After a failed lookup the caller must not read values as results, so n becomes 0; the array
    // itself is not written.
    n = 0;
    return;
  }
  // On entry n is the number of rows wanted, on return the number of elements filled.
  n = rowsToGet(*grid, n, values.size());
  bool undefined = false;
  for (int row = 0; row < n; ++row) {
    // Starts false for each row because the check box and menu readers never set it; those two
    // gets therefore do not report 1010.
    bool none = false;
    values[static_cast<std::size_t>(row)] = read(*grid, column - 1, row, none);
    undefined = undefined || none;
  }
  if (undefined) WErrorReport(kErrorValueUndefined, routine);
}

// Copies a text into a blank-padded element (cut to its length).
void copyPadded(std::string_view text, std::span<char> target) {
  // The blanks go in first and the text over them, with no NUL at the end. In a target of 5,
  // \"abc\" becomes \"abc\" and two blanks, while a text of 7 keeps its first 5 characters.
  std::fill(target.begin(), target.end(), ' ');
  std::copy_n(text.begin(), std::min(text.size(), target.size()), target.begin());
}

}  // namespace

void WGridPutInteger(int fieldId, int column, std::span<const int> values, int n) {
  GridWindow* grid = gridOfField(fieldId, "WGridPutInteger");
  // Returning here keeps a failed lookup from being reported a second time by putNumbers, which
  // finds the grid again.
  if (grid == nullptr) return;
  // The format is read before putNumbers has checked the column, and numberColumnFormat indexes
  // without a check, hence the test here. A bad column just gets an empty format and is then
  // reported by putNumbers.
  const std::string format = column >= 1 && column <= grid->record.columnCount ? numberColumnFormat(*grid, column - 1) : "";
  putNumbers(fieldId, column, values, n, format, true, "WGridPutInteger", integerText);
}

void WGridPutReal(int fieldId, int column, std::span<const float> values, int n, std::string_view format) {
  GridWindow* grid = gridOfField(fieldId, "WGridPutReal");
  if (grid == nullptr) return;
  std::string textFormat = givenFormat(format);
  // A format given by the caller wins over the column's. As in WGridPutInteger, the column is
  // tested here because its full check only follows in putNumbers.
  if (textFormat.empty() && column >= 1 && column <= grid->record.columnCount) textFormat = GridFormatGet(*grid, column - 1);
  putNumbers(fieldId, column, values, n, textFormat, false, "WGridPutReal",
             [&textFormat](float value) { return realText(value, textFormat); });
}

void WGridPutString(int fieldId, int column, std::span<const std::string> texts, int n) {
  GridWindow* grid = gridColumn(fieldId, column, kTextAndNumbers, "WGridPutString");
  if (grid == nullptr) return;
  const int c = column - 1;
  const int rows = rowsToPut(*grid, n, texts.size(), "WGridPutString");
  // Only text columns have a letter case: 1 turns the text to upper case, 2 to lower case, and
  // other values leave it as given.
  const int textCase = kindOf(*grid, c) == ColumnKind::Text ? YYGridColumnCase(*grid, c) : 0;
  const std::string format = numberColumnFormat(*grid, c);
  // Lives to the end of the routine, so storing the texts and emptying the later rows end in one
  // update of the grid.
  const GridRepaintSuspension suspended(*grid);
  for (int row = 0; row < rows; ++row) {
    std::string text(trimmedText(texts[static_cast<std::size_t>(row)]));
    if (textCase == 1) YYUpperCase(text);
    if (textCase == 2) YYLowerCase(text);
    // The text is handed on with the value 0.0; no number is worked out from it here.
    GridCellPut(*grid, c, row, 0.0, text, format);
  }
  emptyRowsAfter(*grid, c, rows);
}

void WGridPutCheckBox(int fieldId, int column, std::span<const int> states, int n) {
  GridWindow* grid = gridColumn(fieldId, column, kCheckBoxes, "WGridPutCheckBox");
  if (grid == nullptr) return;
  const int rows = rowsToPut(*grid, n, states.size(), "WGridPutCheckBox");
  const GridRepaintSuspension suspended(*grid);
  for (int row = 0; row < rows; ++row) GridCellCheckPut(*grid, column - 1, row, states[static_cast<std::size_t>(row)]);
  emptyRowsAfter(*grid, column - 1, rows);
}

void WGridPutMenu(int fieldId, int column, std::span<const std::string> options, int m, std::span<const int> chosen,
                  int n) {
  GridWindow* grid = gridColumn(fieldId, column, kMenus, "WGridPutMenu");
  if (grid == nullptr) return;
  // The old options go before the new ones are added, so the list is replaced and not extended.
  // This happens before the chosen options are put, as those refer to the new list.
  GridOptionsClear(*grid, column - 1);
  // A negative m adds no options, and an m above the number given is cut to it without a report.
  const auto count = static_cast<std::size_t>(std::clamp(m, 0, static_cast<int>(options.size())));
  for (std::size_t k = 0; k < count; ++k) GridOptionAdd(*grid, column - 1, trimmedText(options[k]));
  grid->native.updateCells();
  // Looks the grid up again and reports under its own name, so too many rows in a menu put shows
  // up as an error of WGridPutOptions. With n 0 all rows end with no option chosen.
  WGridPutOptions(fieldId, column, chosen, n);
}

void WGridPutOptions(int fieldId, int column, std::span<const int> chosen, int n) {
  GridWindow* grid = gridColumn(fieldId, column, kMenus, "WGridPutOptions");
  if (grid == nullptr) return;
  const int rows = rowsToPut(*grid, n, chosen.size(), "WGridPutOptions");
  const GridRepaintSuspension suspended(*grid);
  for (int row = 0; row < rows; ++row) GridCellOptionPut(*grid, column - 1, row, chosen[static_cast<std::size_t>(row)]);
  emptyRowsAfter(*grid, column - 1, rows);
}

void WGridGetInteger(int fieldId, int column, std::span<int> values, int& n) {
  getColumn(fieldId, column, values, n, kTextAndNumbers, "WGridGetInteger",
            [](const GridWindow& grid, int c, int row, bool& undefined) {
              const double number = GridCellNumber(grid, c, row, undefined);
              // Numbers are kept as doubles whatever the column kind, so a real or double column
              // can be read here too, and loses its fraction.
              return undefined ? kUndefinedInteger : truncToInt(number);
            });
}

void WGridGetReal(int fieldId, int column, std::span<float> values, int& n) {
  getColumn(fieldId, column, values, n, kTextAndNumbers, "WGridGetReal",
            [](const GridWindow& grid, int c, int row, bool& undefined) {
              const double number = GridCellNumber(grid, c, row, undefined);
              // A double column is rounded to single precision here, so a value put with
              // WGridPutCellDouble may come back with fewer digits.
              return undefined ? kUndefinedReal : static_cast<float>(number);
            });
}

void WGridGetString(int fieldId, int column, std::span<std::string> texts, int& n) {
  GridWindow* grid = gridColumn(fieldId, column, kTextAndNumbers, "WGridGetString");
  if (grid == nullptr) {
    n = 0;
    return;
  }
  n = rowsToGet(*grid, n, texts.size());
  for (int row = 0; row < n; ++row) {
    std::string& element = texts[static_cast<std::size_t>(row)];
    // The element keeps the length it came with, so the caller has to size the strings beforehand:
    // one of length 8 gets \"abc\" and five blanks, and an empty one stays empty.
    copyPadded(GridCellText(*grid, column - 1, row), element);
  }
}

void WGridGetCheckBox(int fieldId, int column, std::span<int> states, int& n) {
  getColumn(fieldId, column, states, n, kCheckBoxes, "WGridGetCheckBox",
            [](const GridWindow& grid, int c, int row, bool& /*undefined*/) { return GridCellCheckGet(grid, c, row); });
}

void WGridGetMenu(int fieldId, int column, std::span<int> chosen, int& n) {
  getColumn(fieldId, column, chosen, n, kMenus, "WGridGetMenu",
            [](const GridWindow& grid, int c, int row, bool& /*undefined*/) { return GridCellOptionGet(grid, c, row); });
}

void WGridPutCellInteger(int fieldId, int column, int row, int value) {
  GridWindow* grid = gridCell(fieldId, column, row, kTextAndNumbers, "WGridPutCellInteger");
  if (grid == nullptr) return;
  const int c = column - 1;
  const std::string text = putText(*grid, c, row - 1, true, [value] { return integerText(value); });
  // When the number is out of range the cell is not stored to, and the error is reported. No
  // repaint suspension is made for a single cell.
  if (!putNumber(*grid, c, row - 1, value, text, numberColumnFormat(*grid, c))) {
    WErrorReport(kErrorOutOfRangeValue, "WGridPutCellInteger");
  }
}

void WGridPutCellReal(int fieldId, int column, int row, float value, std::string_view format) {
  GridWindow* grid = gridCell(fieldId, column, row, kTextAndNumbers, "WGridPutCellReal");
  if (grid == nullptr) return;
  const int c = column - 1;
  std::string textFormat = givenFormat(format);
  // The column needs no test of its own here, since gridCell has already checked it.
  if (textFormat.empty()) textFormat = GridFormatGet(*grid, c);
  const std::string text = putText(*grid, c, row - 1, false, [&] { return realText(value, textFormat); });
  if (!putNumber(*grid, c, row - 1, value, text, textFormat)) WErrorReport(kErrorOutOfRangeValue, "WGridPutCellReal");
}

void WGridPutCellDouble(int fieldId, int column, int row, double value, std::string_view format) {
  GridWindow* grid = gridCell(fieldId, column, row, kTextAndNumbers, "WGridPutCellDouble");
  if (grid == nullptr) return;
  const int c = column - 1;
  std::string textFormat = givenFormat(format);
  if (textFormat.empty()) textFormat = GridFormatGet(*grid, c);
  const std::string text = putText(*grid, c, row - 1, false, [&] { return doubleText(value, textFormat); });
  if (!putNumber(*grid, c, row - 1, value, text, textFormat)) WErrorReport(kErrorOutOfRangeValue, "WGridPutCellDouble");
}

void WGridGetCellReal(int fieldId, int column, int row, float& value) {
  GridWindow* grid = gridCell(fieldId, column, row, kTextAndNumbers, "WGridGetCellReal");
  // After a failed lookup value keeps what the caller had in it; -999.0 is written only for a
  // valid cell without a number.
  if (grid == nullptr) return;
  bool undefined = false;
  const double number = GridCellNumber(*grid, column - 1, row - 1, undefined);
  value = undefined ? kUndefinedReal : static_cast<float>(number);
  if (undefined) WErrorReport(kErrorValueUndefined, "WGridGetCellReal");
}

void WGridGetCellString(int fieldId, int column, int row, std::span<char> text) {
  GridWindow* grid = gridCell(fieldId, column, row, kTextAndNumbers, "WGridGetCellString");
  if (grid == nullptr) return;
  // Fills the caller's whole buffer, blanks included, so its length comes from the span and not
  // from a NUL.
  copyPadded(GridCellText(*grid, column - 1, row - 1), text);
}

void WGridGetCellCheckBox(int fieldId, int column, int row, int& state) {
  GridWindow* grid = gridCell(fieldId, column, row, kCheckBoxes, "WGridGetCellCheckBox");
  if (grid != nullptr) state = GridCellCheckGet(*grid, column - 1, row - 1);
}

void WGridGetCellMenu(int fieldId, int column, int row, int& chosen) {
  GridWindow* grid = gridCell(fieldId, column, row, kMenus, "WGridGetCellMenu");
  if (grid != nullptr) chosen = GridCellOptionGet(*grid, column - 1, row - 1);
}

}  // namespace orva
