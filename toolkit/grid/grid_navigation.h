#pragma once
// The current cell of a grid: moving it, scrolling it into view, announcing it to the grid's
// dialog (which reports it as a field change whose cell value is column x 2^18 + row, from 1),
// and where the keyboard focus goes inside the grid.

#include "toolkit/grid/grid_window.h"

namespace orva {

// The toolkit-wide flags of grid navigation (one set for every grid).
struct GridNavigationFlags {
  bool suppressAnnouncement = false;  // the grid itself moves the focus onto its editor
  bool focusFromOutside = false;      // the editor took the focus from outside its grid
  int selectionRepaint = 0;           // 1: the editor lost the focus outside its grid
  bool editorMoving = false;          // the editor is closed at the current cell and opened at the next
  int dragColumn = -1;                // the cell under the pointer when the left button went down
  int dragRow = -1;
};
GridNavigationFlags& gridNavigationFlags();

// Makes the cell (column and row from 0) current: the editor is stored, closed and opened there
// (nothing happens while a number editor refuses to be left). With takeFocus the grid takes the
// keyboard focus (its editor announces the cell); without, the cell is announced at once while
// the focus is inside the grid. With extend the selection runs from the anchor (the old current
// cell when there is none) to the cell; without, the selection is cleared.
void YYGridSetCurrent(GridWindow& grid, int column, int row, bool takeFocus, bool extend);
// Scrolls so that the current row and column are in view (the current cell stays).
void gridScrollIntoView(GridWindow& grid);
// Tells the grid's dialog that the current cell changed.
void gridAnnounceCurrentCell(GridWindow& grid);
// The grid takes the focus: the current cell comes into view and its editor gets the focus.
void gridTakeFocus(GridWindow& grid);
// The grid window took the focus: it goes on to the editor, its whole text selected.
void gridFocusIn(GridWindow& grid);
// Selects the whole text of an edit-based editor (nothing for a check box or a menu).
void gridSelectEditorText(GridWindow& grid);
// The editor took the focus, or lost it (toInside: to a part of the grid; sameWindow: to another
// place of the grid's window, where a number editor may refuse to let it go).
void gridEditorFocusIn(GridWindow& grid, bool fromInside);
void gridEditorFocusOut(GridWindow& grid, bool toInside, bool sameWindow);

}  // namespace orva
