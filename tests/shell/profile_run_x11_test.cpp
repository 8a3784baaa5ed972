// Dialog 183 "Batch Calculation Progress" on an X server while Multiple Iterations runs over the
// example database's profile "Metzabok": photographed when the second position has been committed
// (its number, the count, the name and the bar shown) (tests/support/x_server.h). Skipped where Xvfb
// is not installed; ORVA_X11_KEEP names a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "shell/inversion_commands.h"
#include "shell/profile_run.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "util/interrupt.h"

namespace orva {
namespace {

// Photographs the batch progress dialog from inside a running profile inversion. The test hands
// its own name, this variable and a temporary folder to runChildOnXServer, and the environment
// registered at the end of the file ties the same variable to photographTheProfileRun. That
// function starts the shell on the example database, opens the batch dialog, and lets the run's
// callbacks update it and take the picture. The two halves share only the folder, where the
// screenshot lands, and the exit status.
constexpr const char* kProfileRunFolderVariable = "ORVA_X11_PROFILE_RUN";

TEST(ProfileRunOnX11, TheProgressDialogIsPhotographedDuringTheRun) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  // The string must match this test's suite and name exactly, so a rename has to change both.
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "ProfileRunOnX11.TheProgressDialogIsPhotographedDuringTheRun", kProfileRunFolderVariable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  // 1 is a failed start-up, 2 no open profile, 3 a batch start that left cancel set, 4 a run that
  // never reported position 2, and 5 a failed photograph.
  EXPECT_EQ(run.childStatus, 0) << "the dialog was not shown or not photographed (the step's number)";
  const std::filesystem::path screenshot = folder.path() / "profile_run_183.png";
  // Asserted, not merely expected, because file_size throws when the file is missing.
  ASSERT_TRUE(std::filesystem::exists(screenshot));
  EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes);
  testing_support::keepScreenshot(screenshot);
}

// The child half: 0 when the dialog was photographed during the run, else the step that failed.
int photographTheProfileRun(const std::filesystem::path& folder) {
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  if (stateCommon().OpenProfile < 1) return 2;
  ProfileRecord& profile = shell.Database.Profiles(stateCommon().OpenProfile);
  // Starts true, so the run goes ahead only if BatchStart clears it.
  bool cancel = true;
  BatchStart(kMultipleIterationTitle, shell.View, shell.Database,
             OpenWork{shell.WorkSounding, shell.WorkTwin, shell.DataFrames, shell.ModelFrames, shell.MapFrame,
                      shell.InversionParameters},
             kBatchProgressDialog, shell.BatchPlace, cancel);
  if (cancel) return 3;
  ProfileRunInputs inputs;
  inputs.step = ProfileRunStep::MultipleIterations;
  inputs.layered = tripleOf(shell.InversionParameters);
  inputs.method = settingsCommon().Method;
  inputs.resetRanges = true;
  // Stays 4 unless the progress callback is called with k equal to 2, so a profile with a single
  // sounding would end with 4.
  int failed = 4;
  const int count = profile.SoundingCount;
  runProfile(shell.Database, profile, inputs, 0,
             ProfileRunHost{[] { return PollInterrupt(0); },
                            [count](int k, std::string_view name) {
                              BatchShowSounding(kBatchProgressDialog, k, count, name);
                            },
                            [&](int k) {
                              BatchProgress(kBatchProgressDialog, k, count);
                              if (k != 2) return;
                              // Must come before the photograph, or the picture could miss the bar
                              // just updated.
                              testing_support::letTheServerPaint();
                              failed = testing_support::photograph(folder / "profile_run_183.png") ? 0 : 5;
                            }});
  BatchEnd(shell.Database, kBatchProgressDialog, shell.BatchPlace);
  shell.ExitProgram();
  return failed;
}

// Initialised before main, so the environment is registered before the tests run; GoogleTest owns
// the object, which must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kProfileRunChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kProfileRunFolderVariable, photographTheProfileRun));

}  // namespace
}  // namespace orva
