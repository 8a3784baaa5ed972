// The program's windows on an X server, photographed (tests/support/x_server.h): the root window
// with its toolbar selectors of the example database beside the buttons and the profile window of
// its TEM profile with its menu bar and toolbar; then the well-log window showing a log made from
// the example sounding MET1's fitted model. Skipped where Xvfb is not installed.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/child_windows.h"
#include "plots/welllog/well_log_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "tests/plots/example_sounding.h"
#include "tests/support/example_database.h"
#include "tests/plots/welllog/layered_log.h"
#include "tests/support/x_server.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

constexpr const char* kWindowsScreenshotVariable = "ORVA_X11_WINDOWS_SCREENSHOTS";
constexpr const char* kRootAndProfileScreenshot = "windows_root_and_profile.png";
constexpr const char* kWellLogScreenshot = "windows_well_log.png";

TEST(WindowsOnX11, TheRootWindowsSelectorTheProfileWindowAndTheWellLogWindowArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "WindowsOnX11.TheRootWindowsSelectorTheProfileWindowAndTheWellLogWindowArePhotographed", kWindowsScreenshotVariable,
      {kRootAndProfileScreenshot, kWellLogScreenshot});
}

// The child half: ends the process with 0 when all went as expected, else the step that failed.
int openAndPhotograph(const std::filesystem::path& folder) {
  const SoundingRecord met1 = testing_support::exampleSounding("MET1");
  if (met1.NumLayers < 2) return 2;
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 700, 330, 30011, {}, 0, "Tavrolen Sounding Inversion");
  if (!windowIsOpen(kRootWindow)) return 3;
  WMenuToolbar(30107);
  WindowStatusParts(static_cast<int>(kRootStatusWidths.size()), kRootStatusWidths.data());
  for (const int selector : {kSoundingSelector, kProfileSelector, kSoundingProfileSelector}) WDialogLoad(selector);

  SoundingDatabase database;
  PlotFrame mapFrame;
  MessageBoxScript boxes;
  bool cancel = true;
  if (allocateProfileStorage(database) == 0) testing_support::loadExampleDatabase(database, mapFrame, cancel);
  if (cancel) return 4;
  // Nothing open: both lists beside the buttons.
  stateCommon().OpenProfile = 0;
  int shown = 0;
  FillSoundingSelector(database, shown);
  if (shown != kSoundingProfileSelector) return 6;

  SettingsCommon& s = settingsCommon();
  s.ProfLineX = 0;
  s.ProfLineY = 420;
  s.ProfLineW = 700;
  s.ProfLineH = 260;
  WindowDescription description;
  OpenProfileWindow(stateCommon().ProfileWindow, description, s.ProfLineX, s.ProfLineY, s.ProfLineW, s.ProfLineH,
                    s.ProfLineState, database.Profiles(1).ProfileName, false, false, true);
  if (stateCommon().ProfileWindow < 1) return 7;
  SetProfileMenuChecks(database.Profiles(1));
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kRootAndProfileScreenshot)) return 8;

  CloseProfileWindow();
  StateCommon& common = stateCommon();
  s.WellLogX = 40;
  s.WellLogY = 20;
  common.WellLogW = 900;
  common.WellLogH = 700;
  OpenWellLogWindow();
  if (common.WellLogWindow < 1) return 9;
  SetWellLogMenuChecks();
  WellLogRecord log = testing_support::layeredLog(testing_support::modelLayers(met1), 0.25f);
  log.Name.assign("MET1");
  WellLogFrames frames{};
  ScaleWellLog(frames, log);
  WindowChoose(common.WellLogWindow);
  PlotWellLog(log, frames);
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kWellLogScreenshot)) return 10;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kWindowsChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kWindowsScreenshotVariable, openAndPhotograph));

}  // namespace
}  // namespace orva
