/*
 * Opens and closes child windows while carrying their position, size and state between sessions of
 * the window. The caller passes references to its own geometry words, which opening corrects and
 * closing refreshes from the window. The window number decides the path: an open window is just
 * made current, and a closed one gets a new number from the toolkit.
 */
#include "plots/windows/child_window_geometry.h"

#include "data/settings_common.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kChildWindowFlags = 295;  // system menu, boxes, status bar, kept above the root window
constexpr int kLeastChildSize = 200;    // pixels
constexpr int kScreenWidthQuery = 1;
constexpr int kScreenHeightQuery = 2;
constexpr int kChildWidthQuery = 1;
constexpr int kChildHeightQuery = 2;
constexpr int kChildXQuery = 5;
constexpr int kChildYQuery = 6;
constexpr int kChildStateQuery = 9;

// The size at least 200 and at most the screen's (a screen smaller than that still gets 200), the
// corner where the window fits on the screen.
void holdOnScreen(ChildGeometry g) {
  const int screenWidth = WScreenQuery(kScreenWidthQuery);
  const int screenHeight = WScreenQuery(kScreenHeightQuery);
  // The upper bound is never below 200, as std::clamp needs its bounds in order.
  g.width = std::clamp(g.width, kLeastChildSize, std::max(kLeastChildSize, screenWidth));
  g.height = std::clamp(g.height, kLeastChildSize, std::max(kLeastChildSize, screenHeight));
  // The corner follows the size because its limit depends on it: on a screen 1920 wide, a window
  // 800 wide kept at x 3000 moves to 1120.
  g.x = std::clamp(g.x, 0, std::max(0, screenWidth - g.width));
  g.y = std::clamp(g.y, 0, std::max(0, screenHeight - g.height));
}

}  // namespace

bool childWindowIsOpen(int window) { return window >= 1 && windowIsOpen(window); }

bool openChildWindow(int& window, WindowDescription& description, ChildGeometry g, int menu,
                     std::string_view caption) {
  if (childWindowIsOpen(window)) {
    WindowChoose(window);
    return false;
  }
  holdOnScreen(g);
  if (g.state != kWindowStateNormal && g.state != kWindowStateMaximised) g.state = kWindowStateNormal;
  description.Flags = kChildWindowFlags;
  description.X = g.x;
  description.Y = g.y;
  description.Width = g.width;
  description.Height = g.height;
  description.MenuId = menu;
  description.Caption.assign(caption);
  WindowOpenChild(window, kChildWindowFlags, g.x, g.y, g.width, g.height, menu, {}, 0, caption);
  // A number below 1 means the window was not opened; the corrected geometry stays stored all the
  // same.
  if (window < 1) return false;
  WindowChildSettings(g.width, g.height, g.x, g.y, g.state);
  return true;
}

void closeChildWindow(int& window, ChildGeometry g, int heightAdded, int closedNumber) {
  if (childWindowIsOpen(window)) {
    WindowChoose(window);
    // The queries must precede WindowCloseChild, as they ask the window itself. A maximised window
    // leaves the old normal position and size in place for later.
    g.state = WindowQuery(kChildStateQuery);
    if (g.state == kWindowStateNormal) {
      g.x = WindowQuery(kChildXQuery);
      g.y = WindowQuery(kChildYQuery);
      g.width = WindowQuery(kChildWidthQuery);
      g.height = WindowQuery(kChildHeightQuery) + heightAdded;
    }
    WindowCloseChild(window);
  }
  // Done even when no window was open, so the caller always ends on the root window with
  // closedNumber stored.
  WindowChoose(kRootWindow);
  window = closedNumber;
}

}  // namespace orva
