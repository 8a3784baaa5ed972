// The root window of each menu mode on an X server, photographed (tests/support/x_server.h): the
// program started with the mode's option on the example database, its map, menu bar and toolbar,
// the profile window over it; then the floating menu of the toolbar's New Sounding button (greyed in
// the reduced mode). Skipped where Xvfb is not installed; ORVA_X11_KEEP names a folder
// that keeps the screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/core/menu_mode_option.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/x_server.h"
#include "toolkit/graphics/destination.h"

namespace orva {
namespace {

constexpr const char* kModesScreenshotVariable = "ORVA_X11_MENU_MODES_SCREENSHOTS";
constexpr MenuMode kModes[] = {MenuMode::Land, MenuMode::Marine, MenuMode::SurfaceToBorehole, MenuMode::Tem,
                               MenuMode::Reduced};

std::string modeScreenshot(std::string_view what, MenuMode mode) {
  const std::string_view option = menuModeOption(mode);
  return std::string(what) + "_" + (option.empty() ? std::string("land") : std::string(option.substr(2))) + ".png";
}

TEST(MenuModesOnX11, TheRootWindowOfEachModeIsPhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "MenuModesOnX11.TheRootWindowOfEachModeIsPhotographed", kModesScreenshotVariable,
      {"root_window_land.png", "root_window_marine.png", "root_window_borehole.png", "root_window_tem.png",
       "root_window_reduced.png", "new_sounding_land.png", "new_sounding_marine.png", "new_sounding_borehole.png",
       "new_sounding_tem.png"});
}

// The child half; its status names the mode (10 and up) and the step (+0 the start, +20 the root
// window's photograph, +40 the floating menu's) that failed.
int photographEachMode(const std::filesystem::path& folder) {
  int status = 10;
  for (const MenuMode mode : kModes) {
    const auto session = testing_support::startExampleSession(0, mode);
    if (session == nullptr) return status;
    testing_support::letTheServerPaint();
    testing_support::paintTheScreen();
    if (!testing_support::photograph(folder / modeScreenshot("root_window", mode))) return status + 20;
    if (mode != MenuMode::Reduced) {
      WindowChoose(kRootWindow);
      const testing_support::PopupPhotograph popup(folder / modeScreenshot("new_sounding", mode));
      if (!session->click(testing_support::kNewSoundingButton, kRootWindow) || !popup.taken()) return status + 40;
    }
    ++status;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kMenuModesChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kModesScreenshotVariable, photographEachMode));

}  // namespace
}  // namespace orva
