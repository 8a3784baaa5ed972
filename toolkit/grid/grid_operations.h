#pragma once
// The operations beneath the public grid routines (and the field routines that reach grids):
// columns and rows from 0, failures as results (-2 a column or row out of range, -3 no memory).

#include "toolkit/grid/grid_window.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orva {

// The whole grid read-only (style 0x800) or not, as the field state 2 makes it; the cells are
// repainted.
void gridReadOnlySet(GridWindow& grid, bool readOnly);
// Grid information by the codes of WGridQuery (0 for codes not listed).
int GridQueryInfo(const GridWindow& grid, int code);
// The type code of a column (4, 5, 6, 7, 9, 11); -2 out of range.
int GridColumnType(const GridWindow& grid, int column);
// Rebuilds the grid with columnCount columns from its column-template dialog (see
// gridColumnsFromTemplates); the current cell becomes (0, 0). False when building failed.
bool GridColumnsBuild(GridWindow& grid, int columnCount, std::span<const int> templateIds, std::span<const int> widths);
// Sets the rows in use (1 .. capacity) and brings the window up to date.
void GridRowsSet(GridWindow& grid, int rows);
// Makes the cell current with the focus, scrolled into view (the caret before character caretPos
// of an edit cell); -2 when the column or row lies outside the grid.
int GridCellSelect(GridWindow& grid, int column, int row, std::optional<int> caretPos);
// Selects the block; -2 when a bound lies outside the grid.
int GridBlockSelect(GridWindow& grid, int column1, int row1, int column2, int row2);
// Locks the cell (any state but 1) or unlocks it (1); copies row's lock to another row.
void GridCellLock(GridWindow& grid, int column, int row, int state);
void GridCellLockCopy(GridWindow& grid, int column, int row, int toRow);
// Heading texts (item 0 the corner, item c + 1 column c) and row labels (at most 50 characters
// kept); empty texts for a grid without headings or row labels.
void GridHeadingSet(GridWindow& grid, int item, std::string_view text);
std::string GridHeadingGet(const GridWindow& grid, int item);
void GridRowLabelSet(GridWindow& grid, int row, std::string_view text);
std::string GridRowLabelGet(const GridWindow& grid, int row);
// A column's text length plus 1.
int GridTextWidth(const GridWindow& grid, int column);
// A cell's text and background colour: r + 256 g + 65536 b, 256 the default, -1 unchanged; -2
// out of range, -3 no memory for the column's cell colours.
int GridCellColours(GridWindow& grid, int column, int row, int text, int background);
// A column's colours (its cell colours dropped), range and spin steps (-2 for a column without
// up and down arrows).
int GridColumnColours(GridWindow& grid, int column, int text, int background);
int GridColumnRange(GridWindow& grid, int column, double minimum, double maximum);
int GridSpinSteps(GridWindow& grid, int column, double smallStep, double largeStep, int base);

}  // namespace orva
