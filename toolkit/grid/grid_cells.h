#pragma once
// The cell operations beneath the public put and get routines, which the grid window, its
// clipboard, files and row operations share. Columns and rows count from 0 and are in range (the
// callers check them). Every store clears the selection, marks the grid modified and changed,
// and repaints the cell (only marks it while immediate repaint is off). The current cell with its
// editor open is read from the editor, and a store shows in the editor too.

#include "toolkit/grid/grid_window.h"

#include <string>
#include <string_view>

namespace orva {

// Real and double columns without a format of their own are shown and read with it.
inline constexpr std::string_view kDefaultCellFormat = "(G15.5E2)";

// Stores a value with its text and format: a text column the text (cut to its length); a number
// column the value, or when it is 0 the number the text spells (0 for a text that is none),
// truncated toward zero or rounded to single precision by kind. The cell has a value when the
// text is not empty. A format that differs from the column's (ignoring case) becomes the column's
// format, and a real or double column's cells on screen are repainted.
void GridCellPut(GridWindow& grid, int column, int row, double value, std::string_view text, std::string_view format);
// A text or number cell as text: the text, or the number written by the column's kind and format
// (empty without a value); empty for check-box and menu cells.
std::string GridCellText(const GridWindow& grid, int column, int row);
// Whether that text has a non-blank among its first `within` characters: what a cell holds as a
// value is asked without writing the number of a number cell that holds none.
bool GridCellHasText(const GridWindow& grid, int column, int row, std::size_t within);
// The cell as a number: undefined is set (and 0 returned) for a number cell without a value and a
// text cell that is blank; a text cell gives the number its text spells.
double GridCellNumber(const GridWindow& grid, int column, int row, bool& undefined);

// Check states 0, 1 or 2, stored as given.
void GridCellCheckPut(GridWindow& grid, int column, int row, int state);
int GridCellCheckGet(const GridWindow& grid, int column, int row);
// Options from 1 (0 none), stored from 0 (-1 none); the stored number is not checked against the
// options.
void GridCellOptionPut(GridWindow& grid, int column, int row, int option);
int GridCellOptionGet(const GridWindow& grid, int column, int row);
// Chooses the option whose text equals the text ignoring case; false (and the first option
// chosen) when none does.
bool GridCellOptionByText(GridWindow& grid, int column, int row, std::string_view text);
// The text of option n (from 0) of a menu column; empty when it has none.
std::string GridOptionText(const GridWindow& grid, int column, int option);
// Empties a menu column's options, or adds one at their end.
void GridOptionsClear(GridWindow& grid, int column);
void GridOptionAdd(GridWindow& grid, int column, std::string_view text);
// 0, or -3 when the column's range is in force (minimum <= maximum) and the value lies outside it.
int GridRangeCheck(const GridWindow& grid, int column, double value);
// The column's format for real and double columns; "(G15.5E2)" otherwise and when none is set.
std::string GridFormatGet(const GridWindow& grid, int column);
// The format that stores a value into the column without changing its format: GridFormatGet for
// real and double columns, the column's own (often none) for the others.
std::string gridKeptFormat(const GridWindow& grid, int column);
// 1 when the column's editor turns text to upper case, 2 to lower case, else 0.
int YYGridColumnCase(const GridWindow& grid, int column);

// A cell's text for the clipboard (mode 0) or the screen and paper (mode 1): texts as stored,
// numbers as GridCellText writes them, check boxes "Yes" and "No" (mode 0) or the check mark
// 252 and the cross 251 of a symbol font (mode 1), menus the chosen option's text.
// The current cell with its editor open: what the editor shows (its text, up to the column's
// length, 11 characters for integers, 50 for reals and doubles; its check; its option).
std::string YYGridCellString(const GridWindow& grid, int column, int row, int mode);
// The same from the cell's store alone, whatever its editor shows.
std::string gridStoredCellString(const GridWindow& grid, int column, int row, int mode);

// Empties a cell: texts empty, numbers and check boxes 0, and (mode 2 only) menus the first
// option; the value flags go, the lock stays (menu cells keep their flags). Mode 0 takes rows
// below the rows in use, modes 1 and 2 rows below the capacity; other cells are passed over.
void YYGridClearCell(GridWindow& grid, int column, int row, int mode);
// Empties every cell of the capacity (menus the first option), options too when emptyLists.
void YYGridClearAll(GridWindow& grid, bool emptyLists);

}  // namespace orva
