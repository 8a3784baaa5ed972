#pragma once
// Menus, toolbars, status-bar texts of menu items and floating menus of the toolkit's windows,
// built from the program's resources.

#include "base/function_ref.h"
#include "platform/qt/native_menu.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Replaces window n's menu bar by menu id (0 removes it). Window outside 0..50 or not open: 1003;
// no such menu: 1002 (the old menu stays).
void WMenu(int id, int window = 0);
// Creates the toolbar of a side (1 top, 2 left, 3 right, 4 bottom; others top) of window n from
// the resources of the id, replacing the old one; id 0 only removes it. 1003 for a window that is
// not open, 1002 when the bitmap or the button list is missing.
void WMenuToolbar(int id, int window = 0, int side = 1);
// Option 1 enables (value 1) or greys (0) the items and buttons with the command id; option 2
// checks or unchecks them. Other options and values are ignored; an id on neither: 1001.
void WMenuSetState(int command, int option, int value);
// Deletes the item with the command id (searched through all submenus); none: 1001.
void WMenuItemDelete(int command);
// Shows menu id as a pop-up at (x, y): relative units of the current window's client area, or
// screen pixels with flag bit 0. The chosen command arrives later as a menu event of the
// current window. No such menu: 1002.
void WMenuFloating(int id, int x, int y, int flag = 0);

// Creates (id 0: removes) the toolbar of side 0..3 of open window n; false when its bitmap or
// button list is missing (the old toolbar of the side is gone then).
bool YYToolbarCreate(int id, int window, int side);

// The loaded menu with its ids and greyed items, after the leading items (which keep their own
// ids); nullptr when there is no menu of that id.
std::unique_ptr<platform::NativeMenu> YYMenuLoad(int id, const std::vector<platform::MenuItemSpec>& leading = {});
// The status-bar help text of a command in menu id's texts, nullptr when there is none.
const std::string* menuStatusText(int menuId, int command);
// The window whose menu the item routines act on: the current window when it has a menu or a
// toolbar, else window 0.
int YYMenuWindow();

// Answers floating menus from a script while it lives (tests and unattended runs): each menu
// shown takes the next queued command (0: nothing chosen); with the queue empty, nothing is
// chosen. It records the ids and screen positions of the menus shown.
class FloatingMenuScript {
 public:
  struct Shown {
    int menuId;
    int screenX;
    int screenY;
  };
  FloatingMenuScript();
  ~FloatingMenuScript();
  FloatingMenuScript(const FloatingMenuScript&) = delete;
  FloatingMenuScript& operator=(const FloatingMenuScript&) = delete;

  void choose(int command) { choices_.push_back(command); }
  const std::vector<Shown>& shown() const { return shown_; }
  // Records a menu shown and returns the command chosen for it.
  int respond(int menuId, int screenX, int screenY);

 private:
  std::vector<int> choices_;
  std::size_t next_ = 0;
  std::vector<Shown> shown_;
  FloatingMenuScript* previous_;
};

// The command chosen from a floating menu: the script's answer while a FloatingMenuScript lives
// (it records menuId and the position), else, where a person can see the screen, what show
// returns (the menu shown and chosen from), else 0.
int floatingMenuChoice(int menuId, int screenX, int screenY, FunctionRef<int()> show);

// Size in bytes of the system's menu-item information record: 48 (the NT family from version 5 on,
// which the program reports itself to be).
inline constexpr int YYMenuInfoSize() { return 48; }

// The text of the string table entry, empty when there is none.
std::string_view YYStringResource(int id);

// Restores the internal state of menus (at the root window's release).
void releaseMenuState();

}  // namespace orva
