#pragma once
// Input put to a grid field as a person gives it, through Qt's own handlers of its parts, and what
// its parts show, for scripts and tests. Header without Qt.

#include "platform/qt/input_simulation.h"
#include "platform/qt/native_grid.h"
#include "platform/qt/widget_picture.h"

#include <vector>

namespace orva::platform {

// A scroll bar as the toolkit's scroll bars count: range 0..maximum, a page, a position.
struct ScrollBarState {
  int maximum = 0;
  int page = 0;
  int position = 0;
  bool enabled = false;
};
// The grid's vertical or horizontal scroll bar; all 0 when it has none.
ScrollBarState gridScrollBar(NativeGrid& grid, bool vertical);
// A scroll bar's arrow or page area clicked, or its thumb dragged to the position and let go.
void simulateGridScroll(NativeGrid& grid, bool vertical, ScrollAction action, int position = 0);
// The mouse wheel turned over the grid by delta (120 a notch, forward positive).
void simulateGridWheel(NativeGrid& grid, int delta);

// The heading strip's items as shown (none without a heading strip).
std::vector<HeaderItem> gridHeadingItems(NativeGrid& grid);
// The divider at the right of a heading item pressed, dragged by dx pixels and let go.
void simulateHeadingDrag(NativeGrid& grid, int item, int dx);
// A click on a heading item (-1 strip: the heading strip; k: row-label strip k), Shift held or not.
void simulateHeaderClick(NativeGrid& grid, int strip, int item, bool shift);
// The texts of the row-label strips shown (hidden strips give no text), top to bottom.
std::vector<std::string> gridRowLabelsShown(NativeGrid& grid);

// The grid's window is made active, and its editor takes the focus as by Tab from another field.
void simulateGridFocus(NativeGrid& grid);
// A key pressed where the focus is in the grid (its editor when nothing in it has the focus).
void simulateGridKey(NativeGrid& grid, GridKey key, bool shift = false, bool ctrl = false);
// A key pressed and let go as the window system gives a person's key: queued for the grid's window,
// which Qt's loop, when it next runs, hands to the widget that has the focus then.
void postGridKey(NativeGrid& grid, GridKey key, bool shift = false, bool ctrl = false);
// The widgets inside the grid (its parts, editors, and those closed but not yet deleted).
int gridWidgetCount(NativeGrid& grid);
// The widget that takes the grid's keys (its editor when it has one), for simulateKeyOn.
void* gridKeyTarget(NativeGrid& grid);
// The text typed into the editor where its caret is.
void simulateGridTyping(NativeGrid& grid, std::string_view text);
// The mouse on the cell area at its pixel (x, y): button 1 left, 3 right; a right press also asks
// for the context menu there. Shift held as given.
void simulateCellMouse(NativeGrid& grid, SimulatedMouse action, int button, int x, int y, bool shift = false);
// The menu editor's option chosen by the user.
void simulateEditorChoice(NativeGrid& grid, int item);
// One click on the up (or down) arrow of a spin editor.
void simulateEditorArrow(NativeGrid& grid, bool up);

// The cell area's pixels as it paints itself.
WidgetPicture grabGridCells(NativeGrid& grid);

}  // namespace orva::platform
