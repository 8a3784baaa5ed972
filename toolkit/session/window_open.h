#pragma once
// Opening and closing the toolkit's windows with what every layer keeps for them: the frame
// (toolkit/window/window_frames.h), the graphics state and the dialogs inside it. Opening the
// root window starts the toolkit: the layers above the window layer are joined to the layers
// below them then (the message box keeps the dialogs still, dialogs make their grid fields).

#include "toolkit/window/windows.h"

#include <string_view>

namespace orva {

// Opens the root window (nothing when it is open). Position in screen pixels (negative or absent:
// centred), client size in pixels (0, negative or absent: 80 % of the screen).
void WindowOpen(int flags = kDefaultWindowFlags, int x = -999999, int y = -999999, int width = -999999,
                int height = -999999, int menu = 0, ToolbarIds toolbars = {}, int dialog = 0,
                std::string_view title = {}, int paletteSize = kDefaultPaletteSize, int background = -1);
void WindowOpenRecord(const WindowDescription& description, int paletteSize = 0);
// Closes every window and releases what the toolkit holds; WindowOpen works again afterwards.
void WindowShutdown();
// Ends the toolkit at the program's end: every window closed with its menus and dialogs, the fonts
// and bitmap images released, then the application object deleted, so that no window-system
// object outlives it or is left to the process's exit.
void endToolkit();

// Opens a child window; child receives its number 1..50, or -1.
void WindowOpenChild(int& child, int flags = kDefaultWindowFlags, int x = -999999, int y = -999999,
                     int width = -999999, int height = -999999, int menu = 0, ToolbarIds toolbars = {},
                     int dialog = 0, std::string_view title = {}, int parent = 0, int colour = -1);
// Closes child window 1..50 with every window inside or owned by it.
void WindowCloseChild(int window);

}  // namespace orva
