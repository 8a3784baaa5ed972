#pragma once
// The windows of the program under test on Qt's offscreen platform (a screen of 800 x 800
// pixels): the program's resources, the root window with its land menu, toolbar and status bar,
// fresh view switches, and the states of menu items read back from the windows' real menus.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <optional>

namespace orva::testing_support {

inline constexpr int kLandRootMenu = 30011;
inline constexpr int kRootToolbar = 30107;

class ProgramWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 760, 300, kLandRootMenu, {}, 0, "ORVA");
    WMenuToolbar(kRootToolbar);
    toolkitErrors().lastErrorCode = 0;
  }
  void TearDown() override {
    WindowShutdown();
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }

  // The state of the first item of the command in the window's menu bar; none when it has none.
  static std::optional<platform::MenuItemState> item(int window, int command) {
    if (!windowIsOpen(window) || windowSlot(window).menu == nullptr) return std::nullopt;
    return windowSlot(window).menu->state(command);
  }
  static bool checked(int window, int command) { return item(window, command).value_or(platform::MenuItemState{}).checked; }
  static bool enabled(int window, int command) { return item(window, command).value_or(platform::MenuItemState{}).enabled; }
  static bool carries(int window, int command) { return item(window, command).has_value(); }
  static int lastToolkitError() { return toolkitErrors().lastErrorCode; }
};

}  // namespace orva::testing_support
