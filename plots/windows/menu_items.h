#pragma once
// Check marks, enable states and deletions of the menu items and toolbar buttons of the window
// the toolkit's item routines act on (the current window when it has a menu or a toolbar, else the
// root window), done only where that window carries the command: a window's menu set differs by
// data type and mode, and a command it does not carry is no toolkit error to report (the menus of
// one window kind are not all alike, and the reduced menus leave whole groups out).

namespace orva {

// The menu window's menu or one of its toolbars carries the command.
bool menuCarries(int command);
// Checks or unchecks, enables or greys the command's items and buttons.
void setMenuCheck(int command, bool checked);
void setMenuEnabled(int command, bool enabled);
// Deletes the command's item from the menu.
void deleteMenuItem(int command);
// Greys the toolbar buttons that create, open or import data (New Sounding, Open, ASCII Data File):
// the reduced mode's menus leave those commands out, and its toolbars offer none of them either.
void greyDataEntryButtons();

}  // namespace orva
