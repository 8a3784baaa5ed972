#pragma once
// The program's grids: grid fields of its dialogs, named by their field identifier in the current
// dialog (0 names the grid of the current window when it is a grid editor window; -2 the final
// state of the last modal grid editor window that closed, for WGridQuery codes 6 and 7).
// Columns and rows count from 1. Failures are reported through WErrorReport under the routine's
// name: 1005 no current dialog, 1006 not a grid, 1017 a column or row outside the grid, 1018 a
// count beyond the grid, 1111 a column of a kind the routine does not take, 1009 a value outside
// a column's range (the cell keeps its value), 1010 a cell without a value read.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orva {

// Rebuilds the grid with columnCount columns, column i made from template templateIds[i] (a number
// below 1 takes the first) and widths[i] dialog units wide (absent: as wide as its template); the
// current cell becomes (1, 1). A template beyond the grid's templates is refused with 1017 and
// nothing changes; a build that fails (or a count below 1) restores one column per template and
// reports 1018.
void WGridColumns(int fieldId, int columnCount, std::span<const int> templateIds, std::span<const int> widths = {});
// Sets the rows in use: below 1 is refused with 1018, beyond the capacity gives the capacity and 1018.
void WGridRows(int fieldId, int rowCount);
// The heading of a column (0 the corner above the row labels), without trailing blanks.
void WGridLabelColumn(int fieldId, int column, std::string_view text);
// State 1 unlocks every row of the column (or the one cell), any other state locks them.
void WGridState(int fieldId, int column, int state);
void WGridStateCell(int fieldId, int column, int row, int state);
// Makes the cell current, scrolled into view, with the focus while the dialog is shown.
void WGridSetCell(int fieldId, int column, int row, std::optional<int> caretPos = std::nullopt);
// Empties a cell (text empty, number without value, check box cleared); a row below 1 does
// nothing; menu columns are refused with 1111.
void WGridClearCell(int fieldId, int column, int row);
// infoCode 1: 1 when the cell holds a value (a check box: its state), else 0; infoCode 2: the
// column's type code (4 text, 5 integer, 6 real, 7 double, 9 check box, 11 menu); else 0.
int WInfoGridCell(int fieldId, int column, int row, int infoCode);
// Grid information: 1 columns, 2 row capacity, 3 rows in use, 4 and 5 the current column and
// row, 6 1 while unchanged, 7 changed, 8 and 9 the first visible column and row, 10 to 13 the
// selection's first column and row and last column and row (0 none), 14 grid editor options (0),
// 15 rows shown, 16 column templates; 0 for other codes and on failure (which is not reported).
int WGridQuery(int fieldId, int code);
inline constexpr int kClosedGridEditor = -2;
// column := value >> 18, row := value & 0x3FFFF; returns the row.
int WGridEventCell(int value, int& column, int& row);

// Looks for the text (trailing blanks count) in columns firstColumn .. lastColumn and rows firstRow
// .. lastRow (absent: the whole grid; cut to it), column by column, and makes the first cell that
// holds it current; found receives -1 when one does, else 0. Flags: 1 start after the current
// cell, 2 ignore case, 4 search integer, real and double columns too (their texts as shown);
// other columns are text columns, check boxes and menus are never searched.
void WGridFind(int fieldId, std::string_view text, std::optional<int> flags = std::nullopt, int* found = nullptr,
               std::optional<int> firstColumn = std::nullopt, std::optional<int> lastColumn = std::nullopt,
               std::optional<int> firstRow = std::nullopt, std::optional<int> lastRow = std::nullopt);
// Deletes rowCount rows (absent 1, cut to the rows in use) from the row on: the rows below move up
// and the last ones are emptied (menus choose their first option), or, with shrink 1, the rows in
// use shrink. With labels 1 the row labels move too. A row outside the rows in use or a negative
// count is refused with 1017.
void WGridDeleteRows(int fieldId, int row, std::optional<int> rowCount = std::nullopt,
                     std::optional<int> shrink = std::nullopt, std::optional<int> labels = std::nullopt);
// Inserts rowCount empty rows (absent 1) before the row: with grow 1 the rows in use grow first (at
// most to the capacity); rows moved past the rows in use are lost. Labels and refusals as above.
void WGridInsertRows(int fieldId, int row, std::optional<int> rowCount = std::nullopt,
                     std::optional<int> grow = std::nullopt, std::optional<int> labels = std::nullopt);
// Sorts rows first .. last (absent: all rows in use; cut to them) by the column's values, cells
// without a value last. Flags: 1 descending, 2 ignore case, 4 row labels move with their rows.
// Rows with equal keys keep their order. 1005 without a current dialog, whatever the field.
void WGridSort(int fieldId, int column, std::optional<int> flags = std::nullopt, std::optional<int> first = std::nullopt,
               std::optional<int> last = std::nullopt);

// Writes the block of columns firstColumn .. lastColumn and rows firstRow .. lastRow (absent: the
// whole grid; cut to it) as a comma-separated file, lines ended by CR LF. Texts (and reals,
// doubles and menu options) are enclosed in quotes with their own quotes doubled; integers and
// check boxes ("Yes", "No") never. Options: 1 nothing enclosed (quotes still doubled), 2 a line of
// column headings first and each row's label first in its line, 4 the undefined values for empty
// number cells. The new file takes the old one's place only once it is complete: a failure (1
// opening, 2 writing) leaves the old file as it was.
void WGridSave(int fieldId, std::string_view fileName, std::optional<int> firstColumn = std::nullopt,
               std::optional<int> lastColumn = std::nullopt, std::optional<int> firstRow = std::nullopt,
               std::optional<int> lastRow = std::nullopt, std::optional<int> options = std::nullopt);
// Reads such a file into the grid, line by line from the first row (a comma inside quotes is part
// of its field; CR LF and LF end lines alike, and so does the end of the file). Fields are stored
// by their column's kind: texts in the column's case, numbers when they convert (else the cell is
// emptied and the conversion's error code stays) and lie in the column's range (else 1009 at the
// end), check boxes checked by "yes" in any case, menus by the option of that text (none: the
// first, and 1055 at once). A short line empties the rest of its row, and rows after the file's
// last line are emptied. With growth 1 the rows in use grow up to the capacity. More lines or
// fields than the grid holds: 1054 at the end, and that row and the rest are emptied. With
// options bit 2 the first line holds the headings and each line starts with the row's label.
void WGridLoad(int fieldId, std::string_view fileName, std::optional<int> growth = std::nullopt,
               std::optional<int> options = std::nullopt);

// Writes the block as an HTML table, one piece a line: a page around it (unless options bit 1),
// its title (a blank title gives no heading), a border width (below 1: 0) and page colour
// (r + 256 g + 65536 b) when given; options 2 centred, 4 check boxes as "Y" and "N", 8 without
// the cells' own colours. Texts are escaped; a page declares the windows-1252 character set.
// Failures as WGridSave.
void WGridSaveHTML(int fieldId, std::string_view fileName, std::optional<int> firstColumn = std::nullopt,
                   std::optional<int> lastColumn = std::nullopt, std::optional<int> firstRow = std::nullopt,
                   std::optional<int> lastRow = std::nullopt, std::optional<int> options = std::nullopt,
                   std::optional<std::string_view> title = std::nullopt, std::optional<int> border = std::nullopt,
                   std::optional<int> pageColour = std::nullopt);

// Whole columns, rows 1 .. n (at most the rows in use: beyond, 1018 and the rows in use are
// stored; at most the values given). Rows after n are emptied.
void WGridPutInteger(int fieldId, int column, std::span<const int> values, int n);
void WGridPutReal(int fieldId, int column, std::span<const float> values, int n, std::string_view format = {});
void WGridPutString(int fieldId, int column, std::span<const std::string> texts, int n);
void WGridPutCheckBox(int fieldId, int column, std::span<const int> states, int n);
// The column's options (m of them), then the options chosen (from 1, 0 none).
void WGridPutMenu(int fieldId, int column, std::span<const std::string> options, int m, std::span<const int> chosen,
                  int n);
void WGridPutOptions(int fieldId, int column, std::span<const int> chosen, int n);
// Rows 1 .. n into the array (n in: at most the array; out: the rows delivered). Cells without a
// value give -999 (-999.0) and 1010. Texts are copied into each element's length, blank-padded.
void WGridGetInteger(int fieldId, int column, std::span<int> values, int& n);
void WGridGetReal(int fieldId, int column, std::span<float> values, int& n);
void WGridGetString(int fieldId, int column, std::span<std::string> texts, int& n);
void WGridGetCheckBox(int fieldId, int column, std::span<int> states, int& n);
void WGridGetMenu(int fieldId, int column, std::span<int> chosen, int& n);

// Single cells (rows 1 .. rows in use).
void WGridPutCellInteger(int fieldId, int column, int row, int value);
void WGridPutCellReal(int fieldId, int column, int row, float value, std::string_view format = {});
void WGridPutCellDouble(int fieldId, int column, int row, double value, std::string_view format = {});
void WGridGetCellReal(int fieldId, int column, int row, float& value);
void WGridGetCellString(int fieldId, int column, int row, std::span<char> text);
void WGridGetCellCheckBox(int fieldId, int column, int row, int& state);
void WGridGetCellMenu(int fieldId, int column, int row, int& chosen);

}  // namespace orva
