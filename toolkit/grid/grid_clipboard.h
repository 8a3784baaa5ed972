#pragma once
// A grid's cells on the clipboard as text: a line per row, the cells of a row separated by tabs,
// every line ended by the platform's line end (LF; pasted text may end its lines with CR LF, LF
// or CR). Copying the selected block, pasting from the current cell on (the parts beyond the
// columns or the rows in use are passed over), and clearing the block.

#include "toolkit/grid/grid_window.h"

namespace orva {

// What the clipboard holds: no text, one value (no tab, no line end), or cells.
inline constexpr int kClipboardEmpty = 0;
inline constexpr int kClipboardValue = 1;
inline constexpr int kClipboardCells = 2;

// The line end of the clipboard text the grid writes.
inline constexpr std::string_view kClipboardLineEnd = "\n";

// Puts the selected block on the clipboard; false (after a message box saying so) when the
// clipboard refused it.
bool YYGridCopy(GridWindow& grid);
// Pastes the clipboard's cells from the current cell on. Numbers that do not convert, lie outside
// their column's range or (integers) have an exponent leave their cell as it was; an integer is
// cut at its decimal point; "Yes" in any case checks a box; a menu takes the first option that
// begins with the text.
void YYGridPaste(GridWindow& grid);
// Empties every cell of the selected block (locks stay) and clears the selection.
void YYGridClear(GridWindow& grid);
// The grid is not read-only and no cell of the selected block is locked.
bool YYGridSelectionWritable(const GridWindow& grid);
// The grid is not read-only and no cell is locked where a paste would write.
bool YYGridPasteAllowed(const GridWindow& grid);
int YYGridClipboardKind();
// Rows (1 + the line ends followed by more text) and columns (1 + the most tabs in a row) of the
// clipboard's text; 1 by 1 without text.
void YYGridClipboardSize(int& rows, int& columns);

}  // namespace orva
