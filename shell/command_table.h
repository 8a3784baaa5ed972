#pragma once
// The command table: every menu-command identifier the program knows, the text of its menu item
// (its menu path) and its command body. An identifier means the same command in every window; the
// body looks at the window the message came from. One identifier (File > Export > Export Station
// Locations, on no menu any window shows) has no body.

#include "shell/shell.h"

#include <span>
#include <string_view>

namespace orva {

using CommandBody = void (Shell::*)();

struct CommandEntry {
  int id = 0;
  std::string_view itemText;      // the menu path, such as "File > Exit"
  CommandBody body = nullptr;     // nullptr: choosing it does nothing
};

// The table, in increasing identifier order.
std::span<const CommandEntry> commandTable();

// The entry of an identifier, nullptr for one the table does not hold (such as the Cancel items of
// the popup menus, 2 and 40140): choosing those does nothing.
const CommandEntry* findCommand(int id);

}  // namespace orva
