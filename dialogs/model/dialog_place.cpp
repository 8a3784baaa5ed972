// The model dialogs' place on the screen (see dialog_place.h).

#include "dialogs/model/dialog_place.h"

#include "toolkit/window/windows.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kScreenWidthQuery = 1;
constexpr int kScreenHeightQuery = 2;

int clampOnto(int value, int screen) { return value < 0 ? -1 : std::clamp(value, 0, std::max(screen - screen / 8, 0)); }

}  // namespace

DialogPlace placeOnScreen(int x, int y) {
  return {clampOnto(x, WScreenQuery(kScreenWidthQuery)), clampOnto(y, WScreenQuery(kScreenHeightQuery))};
}

}  // namespace orva
