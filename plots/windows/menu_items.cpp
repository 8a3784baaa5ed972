/*
 * Guards the toolkit's item calls. The setters ask menuCarries first, which looks in the menu
 * window's menu and then in the command lists of its toolbars, and they do nothing when neither
 * holds the command.
 */
#include "plots/windows/menu_items.h"

#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

constexpr int kEnableOption = 1;
constexpr int kCheckOption = 2;
constexpr std::array<int, 3> kDataEntryButtons = {40032, 40028, 40033};

bool toolbarCarries(int toolbar, int command) {
  const auto found = resources().toolbars.find(toolbar);
  // A toolbar number the resources do not know counts as carrying nothing.
  if (found == resources().toolbars.end()) return false;
  const std::vector<int>& commands = found->second.commands;
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

}  // namespace

bool menuCarries(int command) {
  const int window = YYMenuWindow();
  // The slot is read only once the window is known to be open.
  if (!windowIsOpen(window) || command == 0) return false;
  const WindowSlot& slot = windowSlot(window);
  if (slot.menu != nullptr && slot.menu->carries(command)) return true;
  return std::any_of(slot.toolbarIds.begin(), slot.toolbarIds.end(),
                     [command](int toolbar) { return toolbar != 0 && toolbarCarries(toolbar, command); });
}

void setMenuCheck(int command, bool checked) {
  if (menuCarries(command)) WMenuSetState(command, kCheckOption, checked ? 1 : 0);
}

void setMenuEnabled(int command, bool enabled) {
  if (menuCarries(command)) WMenuSetState(command, kEnableOption, enabled ? 1 : 0);
}

void deleteMenuItem(int command) {
  const int window = YYMenuWindow();
  // The menu alone is asked here: menuCarries would also accept a command found only on a toolbar,
  // which leaves no menu item to delete.
  if (windowIsOpen(window) && windowSlot(window).menu != nullptr && windowSlot(window).menu->carries(command)) {
    WMenuItemDelete(command);
  }
}

void greyDataEntryButtons() {
  for (const int command : kDataEntryButtons) setMenuEnabled(command, false);
}

}  // namespace orva
