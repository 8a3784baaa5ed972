#pragma once
// Scripted sessions of the program driven by a person's input on an X server
// (tests/support/x_input.h): the dialogs and grids shown that the steps look at, clicks on their
// buttons and grid editors, and the session's own message loop run until File > Exit, chosen with
// the pointer after the steps.

#include "platform/qt/dialog_simulation.h"
#include "platform/qt/grid_simulation.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/x_input.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/grid/grid_window.h"

#include <map>
#include <string>
#include <utility>

namespace orva::testing_support {

// The dialog while it is shown, else nullptr.
inline platform::NativeDialog* dialogOnScreen(int dialog) {
  platform::NativeDialog* native = nativeDialog(dialog);
  return native != nullptr && native->isShown() ? native : nullptr;
}

// The dialog is shown where it stays: framed when a window manager frames the windows, and standing
// where it stood at the last look (a window manager places a window it frames anew).
inline bool dialogSteady(int dialog, bool framed) {
  static std::map<int, platform::ScreenPoint> lastLook;
  platform::NativeDialog* native = dialogOnScreen(dialog);
  if (native == nullptr || (framed && native->frameWidth() <= native->clientWidth())) {
    lastLook.erase(dialog);
    return false;
  }
  const platform::ScreenPoint now = platform::widgetOnScreen(native->handle());
  const auto last = lastLook.find(dialog);
  const bool still = last != lastLook.end() && last->second.x == now.x && last->second.y == now.y;
  lastLook[dialog] = now;
  return still;
}

// The grid field of the dialog while it is shown, else nullptr.
inline platform::NativeGrid* gridOnScreen(int dialog, int grid) {
  platform::NativeDialog* native = dialogOnScreen(dialog);
  return native == nullptr ? nullptr : native->fieldGrid(native->fieldIndex(grid));
}

// The grid's editor is open over its current cell.
inline bool gridEditorOpen(int dialog, int grid) {
  const platform::NativeGrid* native = gridOnScreen(dialog, grid);
  return native != nullptr && native->hasEditor();
}

// The grid's current cell (column, row), from 1; (0, 0) when the grid is not shown.
inline std::pair<int, int> gridCurrentCell(int dialog, int grid) {
  const GridWindow* window = gridWindowOf(gridOnScreen(dialog, grid));
  if (window == nullptr) return {0, 0};
  return {window->record.currentColumn + 1, window->record.currentRow + 1};
}

// The grid's editor is open over the cell (column, row, from 1).
inline bool gridEditorAt(int dialog, int grid, int column, int row) {
  return gridEditorOpen(dialog, grid) && gridCurrentCell(dialog, grid) == std::pair{column, row};
}

inline void clickDialogButton(int dialog, int button) {
  platform::NativeDialog& native = *dialogOnScreen(dialog);
  xClick(platform::fieldOnScreen(native, native.fieldIndex(button)));
}

// A click into the grid's editor, over its current cell.
inline void clickGridEditor(int dialog, int grid) {
  xClick(platform::widgetOnScreen(platform::gridKeyTarget(*gridOnScreen(dialog, grid))));
}

// The questions the session's script answered, by dialog identifier: " 103 199".
inline std::string questionsAsked(const ScriptedSession& session) {
  std::string ids;
  for (const int id : session.dialogsShown()) ids += " " + std::to_string(id);
  return ids;
}

// Runs the session's message loop on the X server, the steps played inside it, then File > Exit
// chosen with the pointer; returns when the program has ended (a program that goes on waiting after
// it counts as a step that waited in vain).
inline void runUntilFileExit(ScriptedSession& session, LoopSteps& steps) {
  steps.chooseFromMenuBar(kRootWindow, kFileExit, 1).then([] { return false; }, [] {});
  paintTheScreen();
  steps.start();
  session.shell().MessageLoop();
}

}  // namespace orva::testing_support
