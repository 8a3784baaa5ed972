#pragma once
// Status-bar help of menu items: while a menu is open, the text of the item under the pointer
// fills the window's status bar (simple mode); when the menu closes the parts come back.

namespace orva {

void showMenuHelp(int window, int command);
void endMenuHelp(int window);

}  // namespace orva
