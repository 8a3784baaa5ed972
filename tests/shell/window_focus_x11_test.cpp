// The step keys pressed in the root window of the program on an X server, where the keyboard focus
// is where the window system puts it: Home opens the first sounding of the open profile and leaves
// the profile open; then Calculate > Forward in the profile window closes the sounding window and
// says so in the profile window's status bar, photographed (tests/support/x_server.h). Skipped where
// Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::fileContent;

constexpr const char* kFocusFolderVariable = "ORVA_X11_WINDOW_FOCUS";

TEST(WindowFocusOnX11, HomeAndTheArrowsInTheRootWindowStepThroughTheOpenProfile) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "WindowFocusOnX11.HomeAndTheArrowsInTheRootWindowStepThroughTheOpenProfile", kFocusFolderVariable,
      folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0);
  EXPECT_EQ(fileContent(folder.path() / "report.txt"),
            "Home: profile 1 position 1\n"
            "Right: profile 1 position 2\n"
            "Home: profile 1 position 1\n"
            "Forward: sounding window 0\n");
  const std::filesystem::path screenshot = folder.path() / "profile_run_status.png";
  ASSERT_TRUE(std::filesystem::exists(screenshot));
  EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes);
  testing_support::keepScreenshot(screenshot);
}

// The child half: the keys pressed where the root window's focus is, what each left written down.
int pressTheStepKeys(const std::filesystem::path& folder) {
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  std::ofstream report(folder / "report.txt");
  const std::pair<const char*, platform::SimulatedKey> keys[] = {{"Home", platform::SimulatedKey::Home},
                                                                 {"Right", platform::SimulatedKey::Right},
                                                                 {"Home", platform::SimulatedKey::Home}};
  for (const auto& [name, key] : keys) {
    platform::simulateKeyAtFocus(*windowSlot(kRootWindow).native, key);
    shell.HandleWaitingMessages();
    testing_support::letTheServerPaint();
    report << name << ": profile " << stateCommon().OpenProfile << " position " << shell.ProfilePosition << "\n";
  }
  if (!platform::simulateMenuChoice(*windowSlot(stateCommon().ProfileWindow).native, testing_support::kForwardCommand)) {
    return 2;
  }
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  report << "Forward: sounding window " << (stateCommon().SoundingWindow > 0) << "\n";
  report.close();
  const bool photographed = testing_support::photograph(folder / "profile_run_status.png");
  shell.ExitProgram();
  return photographed ? 0 : 3;
}

[[maybe_unused]] ::testing::Environment* const kFocusChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kFocusFolderVariable, pressTheStepKeys));

}  // namespace
}  // namespace orva
