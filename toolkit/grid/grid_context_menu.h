#pragma once
// The context menu of a grid's cells: block commands while a block is selected, else text commands
// for the editor the menu was asked for over.

#include "platform/qt/native_menu.h"
#include "toolkit/grid/grid_window.h"

#include <vector>

namespace orva {

// Command identifiers.
inline constexpr int kGridBlockCut = 32122;
inline constexpr int kGridBlockCopy = 32123;
inline constexpr int kGridBlockPaste = 32124;
inline constexpr int kGridBlockDelete = 32125;
inline constexpr int kGridTextUndo = 32221;
inline constexpr int kGridTextCut = 32222;
inline constexpr int kGridTextCopy = 32223;
inline constexpr int kGridTextPaste = 32224;
inline constexpr int kGridTextDelete = 32225;
inline constexpr int kGridSelectAll = 32226;

// The menu's items, greyed where the command cannot be carried out; textTarget: the menu was asked
// for over an edit-based editor.
std::vector<platform::MenuItemSpec> gridContextMenu(const GridWindow& grid, bool textTarget);
// A menu asked for at (x, y) of the cell area (overEditor: over the editor): without a block the
// editor takes the focus first; the menu is shown and the command chosen carried out.
void gridContextMenuAt(GridWindow& grid, int x, int y, bool overEditor);
// Carries out a command of the menu.
void gridMenuCommand(GridWindow& grid, int command);

}  // namespace orva
