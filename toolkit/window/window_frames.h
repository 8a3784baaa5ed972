#pragma once
// The window layer's part in opening and closing the toolkit's windows: the frames with their
// menu, toolbars and status bar, in the window table. The public routines (WindowOpen,
// WindowOpenChild, WindowCloseChild, WindowShutdown: toolkit/session/window_open.h) add what the
// layers above keep for a window: its graphics, the dialogs inside it.

#include "toolkit/window/windows.h"

#include <string_view>
#include <vector>

namespace orva {

// Opens the root window's frame (false, and nothing done, when the root window is open) and makes
// it the current and active window; error mode 3 writes to its status bar from now on. A frame
// that cannot be made ends the program with status 1 after the fatal box.
bool openRootFrame(int flags, int x, int y, int width, int height, int menu, const ToolbarIds& toolbars,
                   std::string_view title, int background);
// Closes every window's frame (the dialogs inside them are gone already) and resets the table.
void closeAllWindowFrames();

// Opens a child window's frame as WindowOpenChild describes; its number, or -1 when all fifty are
// in use (no report) or it could not be opened (1003, 1016 or 1046 reported under WindowOpenChild).
int openChildFrame(int flags, int x, int y, int width, int height, int menu, const ToolbarIds& toolbars,
                   std::string_view title, int parent, int colour);
// Windows inside or owned by window n, at any depth, the deepest last.
std::vector<int> windowDependants(int n);
// Whether a window lives inside window n's client area.
bool hasWindowsInside(int n);
// Closes window n's frame (the dialogs inside it are gone already); the windows that return to it
// return where it returned.
void closeWindowFrame(int n);

// A new window's client size goes to the graphics layer as a change of size made outside any
// switch of windows (as the system reports a window's size when it first shows it), so that the
// clip rectangle and the text's reference sizes follow the window when it is the destination.
void reportFirstSize(int window);

// Whether a dialog is combined with the window (WindowSlot::combinedDialog).
bool windowHasCombinedDialog(int window);
// The window's client area became width x height pixels: its combined dialog fills it.
void fitCombinedDialog(int window, int width, int height);

}  // namespace orva
