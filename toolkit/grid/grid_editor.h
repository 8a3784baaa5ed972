#pragma once
// The in-place editor of a grid: a control of the current column's class over the current cell,
// made from the column's prototype, loaded from the cell and stored back into it; it is closed
// and opened anew at every change of the current cell. A number editor may refuse to be left
// while it holds a number outside its range or a malformed one.

#include "platform/qt/native_dialog.h"
#include "toolkit/grid/grid_window.h"

namespace orva {

// Opens the editor over the current cell (nothing without columns or rows in use, or while the
// grid is disabled) and loads the cell into it.
void YYGridEditorOpen(GridWindow& grid);
// Closes the editor, storing its content into the cell first when asked.
void YYGridEditorClose(GridWindow& grid, bool store);
// Shows the current cell in the editor.
void YYGridEditorLoad(GridWindow& grid);
// Stores the editor's content into the current cell (nothing without an editor).
void YYGridEditorStore(GridWindow& grid);
// The editor is read-only while its cell is locked or the grid is read-only.
void GridEditorLock(GridWindow& grid);

// Whether the cell (from 0) is the current one with its editor open.
bool gridEditing(const GridWindow& grid, int column, int row);
// The editor's place: the current cell with its grid lines.
platform::PixelRect gridEditorRect(const GridWindow& grid);
// True when a number editor holds what the user typed and it may not be left with: it keeps the
// focus, its text selected, with a beep (never while the layout is being changed). Untyped, it
// holds the cell's own value, stored back unchanged, so a cell loaded with what is no number of
// the column (NaN, an infinity, a value out of range) never holds the grid at its row.
bool gridEditorRefuses(GridWindow& grid);

// What the user did in the editor: changed its text, clicked its box, chose an option, used an
// arrow of a spin editor (delta +1, -1, +5, -5).
void gridEditorChanged(GridWindow& grid);
void gridEditorClickedOrChosen(GridWindow& grid);
void gridEditorSpun(GridWindow& grid, int delta);

}  // namespace orva
