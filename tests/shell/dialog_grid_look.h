#pragma once
// A dialog's grid as a person sees it while the dialog is shown: its scroll bars and border, and,
// once the current cell has moved by the arrow keys to the last column of the first row, which
// columns are in view.

#include <string>

#include "platform/qt/window_styles.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"

namespace orva::testing_support {

// The grid field of a shown dialog, nullptr when there is none.
inline const GridWindow* shownGrid(int dialog, int grid) {
  platform::NativeDialog* native = nativeDialog(dialog);
  return native == nullptr ? nullptr : gridWindowOf(native->fieldGrid(native->fieldIndex(grid)));
}

// "a vertical bar, a border, no horizontal bar".
inline std::string gridFrameSeen(const GridWindow& grid) {
  const auto has = [&](unsigned int bit) { return grid.hasStyle(bit) ? "a " : "no "; };
  return std::string(has(platform::kWsVScroll)) + "vertical bar, " + has(platform::kWsBorder) + "border, " +
         has(platform::kWsHScroll) + "horizontal bar";
}

// "column 14 current, columns 3 to 14 in view" (from 1; the last whole column).
inline std::string gridColumnsSeen(const GridWindow& grid) {
  const GridRecord& r = grid.record;
  return "column " + std::to_string(r.currentColumn + 1) + " current, columns " +
         std::to_string(r.firstVisibleColumn + 1) + " to " + std::to_string(r.lastVisibleColumn + 1) + " in view";
}

// Script steps for the next show of the dialog: the grid looked at, the current cell moved to the
// last of its columns in row 1 and looked at again, then Cancel. What was seen goes to `seen`, one
// line each look: "frame: ...", "at the start: ...", "at the last column: ...".
inline void lookAtTheGridColumns(DialogScript& script, int dialog, int grid, int columns, std::string& seen) {
  const auto look = [dialog, grid, &seen](const char* when, bool frame) {
    return [dialog, grid, &seen, when, frame] {
      const GridWindow* shown = shownGrid(dialog, grid);
      if (shown == nullptr) {
        seen += "no grid\n";
        return;
      }
      if (frame) seen += "frame: " + gridFrameSeen(*shown) + "\n";
      seen += std::string(when) + ": " + gridColumnsSeen(*shown) + "\n";
    };
  };
  script.look(look("at the start", true)).moveTo(grid, columns, 1).look(look("at the last column", false))
      .press(kDialogButtonCancel);
}

}  // namespace orva::testing_support
