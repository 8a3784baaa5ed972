// The modeless dialogs on an X server: the root window with the toolbar selector 185 (the soundings
// and the profiles of the example database, once its profile window is closed), and the model table
// shown modeless beside the sounding window after its Forward button computed the grid's model
// (tests/support/x_server.h). Skipped where Xvfb is not installed; ORVA_X11_KEEP names a folder that
// keeps the screenshots.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/settings_common.h"
#include "data/settings_file.h"
#include "data/settings_location.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/model_grid.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr const char* kModelessFolderVariable = "ORVA_X11_MODELESS_DIALOGS";

TEST(ModelessDialogsOnX11, TheSelectorAndTheModelTableAfterForwardArePhotographed) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "ModelessDialogsOnX11.TheSelectorAndTheModelTableAfterForwardArePhotographed", kModelessFolderVariable,
      folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "a dialog was not shown or not photographed (the step's number)";
  for (const char* name : {"selector_185.png", "model_table_forward.png"}) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes);
    testing_support::keepScreenshot(screenshot);
  }
}

// The child half: 0 when both were photographed, else the step that failed.
int photographTheModelessDialogs(const std::filesystem::path& folder) {
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  // A root window wide enough for its toolbar's buttons and both lists.
  SettingsCommon settings;
  settings.WindowW = 780;
  const std::filesystem::path settingsFile =
      folder / "config" / "Tavrolen" / settingsFileName(currentSettingsPlaces().programPath);
  std::filesystem::create_directories(settingsFile.parent_path());
  testing_support::writeWholeFile(settingsFile, settingsFileText(settings, StateCommon{}, {}, ""));
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  int failed = 0;
  testing_support::sendMessage(shell, EvClose, stateCommon().ProfileWindow);
  const LoadedDialog* selector = loadedDialog(kSoundingProfileSelector);
  if (shell.SoundingSelectorId != kSoundingProfileSelector || selector == nullptr || !selector->native->isShown()) {
    failed = 2;
  } else {
    testing_support::letTheServerPaint();
    if (!testing_support::photograph(folder / "selector_185.png")) failed = 3;
  }
  if (failed == 0) {
    stateCommon().OpenSounding = 1;  // Mawlamyine 1
    shell.ShowDatabaseSounding(true, true);
    shell.HandleWaitingMessages();
    WDialogLoad(kModelDialog);
    ModelToGrid(kModelGrid, shell.WorkSounding);
    WDialogShow(-1, -1, 0, kDialogModeless);
    EventRecord forward;
    forward.Window = kModelDialog;
    forward.Value1 = kForwardButton;
    queueEvent(EvButton, forward);
    shell.HandleWaitingMessages();
    testing_support::letTheServerPaint();
    if (!isTrue(shell.WorkSounding.ResponseValid)) {
      failed = 4;
    } else if (!testing_support::photograph(folder / "model_table_forward.png")) {
      failed = 5;
    }
  }
  shell.ExitProgram();
  return failed;
}

[[maybe_unused]] ::testing::Environment* const kModelessChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kModelessFolderVariable, photographTheModelessDialogs));

}  // namespace
}  // namespace orva
