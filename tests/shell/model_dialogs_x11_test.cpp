// The model dialogs on an X server, photographed beside the sounding window of the example
// database: Edit > Model on a Schlumberger sounding (dialog 101), on the same sounding given an IP
// model (154), and Edit > Soft Model Limits (249); each is photographed while it waits for a person,
// then left with Escape (tests/support/x_server.h). Skipped where Xvfb is not installed;
// ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "data/model_record.h"
#include "data/parameter_arrays.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/edit_soft_limits.h"
#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "plots/sounding_frames.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr const char* kModelDialogsFolderVariable = "ORVA_X11_MODEL_DIALOGS";
constexpr int kSoftLimitsCommand = 40200;

TEST(ModelDialogsOnX11, EachDialogIsPhotographedBesideTheSoundingWindow) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "ModelDialogsOnX11.EachDialogIsPhotographedBesideTheSoundingWindow", kModelDialogsFolderVariable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "a dialog was not shown or not photographed (the step's number)";
  for (const char* name : {"model_dialog_101.png", "model_dialog_154.png", "soft_limits_249.png"}) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes);
    testing_support::keepScreenshot(screenshot);
  }
}

// Once the dialog is shown and the sounding window has lost its menu bar and toolbar to it (looked
// for at every pass of the event loop), it is painted, photographed and left with Escape;
// `photographed` tells whether that worked.
void photographOnceShown(int dialogId, const std::filesystem::path& file, bool& photographed) {
  platform::runInEventLoop([dialogId, file, &photographed] {
    platform::NativeDialog* dialog = nativeDialog(dialogId);
    const WindowSlot& sounding = windowSlot(stateCommon().SoundingWindow);
    const bool barsGone = sounding.menu == nullptr && !sounding.native->hasToolbar(0);
    if (dialog == nullptr || !dialog->isShown() || !barsGone) {
      photographOnceShown(dialogId, file, photographed);
      return;
    }
    testing_support::letTheServerPaint();
    photographed = testing_support::photograph(file);
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
}

// Gives the sounding an IP model of its layers: the IP effect of layer i is 5 i.
void giveIpModel(SoundingRecord& s) {
  const int nl = s.NumLayers;
  ModelRecord ip;
  ip.NumLayers = nl;
  ip.PropsPerLayer = 2;
  ip.NumParams = 3 * nl - 1;
  if (!allocateParameterArrays(ip, ip.NumParams)) return;
  for (int i = 1; i <= nl; ++i) {
    ip.PAR(i) = s.PAR(i);
    ip.PAR(nl + i) = 5.0f * static_cast<float>(i);
  }
  for (int j = 1; j < nl; ++j) ip.PAR(2 * nl + j) = s.PAR(nl + j);
  PutModel(s, ip);
  s.ModelInt1 = 0;
  s.ModelInt2 = nl;  // every layer an IP layer
}

// The child half: the program on the example database with its first sounding in the sounding
// window, each dialog opened through its command and photographed. 0 when all were, else the step.
int photographTheModelDialogs(const std::filesystem::path& folder) {
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  stateCommon().OpenSounding = 1;  // Mawlamyine 1
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  const int window = stateCommon().SoundingWindow;
  const auto photographCommand = [&shell, window, &folder](int command, int dialog, const char* name) {
    bool photographed = false;
    photographOnceShown(dialog, folder / name, photographed);
    testing_support::sendMessage(shell, EvMenu, window, command);
    return photographed;
  };
  int failed = 0;
  if (window <= 0) {
    failed = 2;
  } else if (!photographCommand(testing_support::kEditModelCommand, kModelDialog, "model_dialog_101.png")) {
    failed = 3;
  } else if (!photographCommand(kSoftLimitsCommand, kSoftLimitsDialog, "soft_limits_249.png")) {
    failed = 4;
  } else {
    giveIpModel(shell.WorkSounding);
    SetModelFrames(shell.WorkSounding, shell.WorkTwin, shell.DataFrames, shell.ModelFrames);
    testing_support::sendMessage(shell, EvExpose, window);
    if (!photographCommand(testing_support::kEditModelCommand, kTwoPropertyModelDialog, "model_dialog_154.png")) failed = 5;
  }
  shell.ExitProgram();  // the windows closed and the toolkit shut down before the process ends
  return failed;
}

[[maybe_unused]] ::testing::Environment* const kModelDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kModelDialogsFolderVariable, photographTheModelDialogs));

}  // namespace
}  // namespace orva
