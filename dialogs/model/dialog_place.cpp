// The model dialogs' place on the screen (see dialog_place.h).

#include "dialogs/model/dialog_place.h"

#include "data/state_common.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"

#include <algorithm>

namespace orva {
namespace {

// Fits a remembered dialog position to the present screen and readies the grid and the messages
// for a model dialog's own loop. The size used is that of the current dialog.
constexpr int kScreenWidthQuery = 1;
constexpr int kScreenHeightQuery = 2;
constexpr int kDialogWidthInfo = 8;
constexpr int kDialogHeightInfo = 9;

// The upper bound is held at 0 because std::clamp needs it no lower than the lower one. With 1920
// pixels across, a dialog 600 wide saved at 1500 moves to 1320.
int clampOnto(int value, int screen, int size) { return value < 0 ? -1 : std::clamp(value, 0, std::max(screen - size, 0)); }

}  // namespace

DialogPlace placeOnScreen(int x, int y) {
  return {clampOnto(x, WScreenQuery(kScreenWidthQuery), WDialogInfo(kDialogWidthInfo)),
          clampOnto(y, WScreenQuery(kScreenHeightQuery), WDialogInfo(kDialogHeightInfo))};
}

void beginModelDialogLoop(int dialog, int grid, int column, int row) {
  const int window = stateCommon().SoundingWindow;
  if (window > 0) {
    WMenu(0, window);
    WMenuToolbar(0, window);
  }
  WDialogSelect(dialog);
  WGridSetCell(grid, column, row);
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvButton, 1);
}

}  // namespace orva
