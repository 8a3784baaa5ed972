// The data-point popup on an X server (tests/support/x_server.h): Mawlamyine 1 with its first five
// points masked from the popup, and the popup open over a point, photographed. Skipped where Xvfb
// is not installed; ORVA_X11_KEEP names a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "data/state_common.h"
#include "platform/qt/gui_application.h"
#include "plots/tem_plotted_values.h"
#include "shell/shell.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/menus.h"

namespace orva {
namespace {

constexpr const char* kPointPopupFolderVariable = "ORVA_X11_POINT_POPUP";
constexpr const char* kPhotograph = "point_popup_masked.png";

TEST(PointPopupOnX11, MaskedPointsAndThePointPopupArePhotographed) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "PointPopupOnX11.MaskedPointsAndThePointPopupArePhotographed", kPointPopupFolderVariable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "a step failed (its number)";
  const std::filesystem::path screenshot = folder.path() / kPhotograph;
  ASSERT_TRUE(std::filesystem::exists(screenshot));
  EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes);
  testing_support::keepScreenshot(screenshot);
}

// The child half: 0 when the masked points and the popup were photographed, else the failed step.
int photographThePointPopup(const std::filesystem::path& folder) {
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  testing_support::sendMessage(shell, EvClose, stateCommon().ProfileWindow);
  stateCommon().OpenSounding = 1;  // Mawlamyine 1
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  const int window = stateCommon().SoundingWindow;
  SoundingRecord& s = shell.WorkSounding;
  std::vector<float> shown(static_cast<std::size_t>(s.NumPoints));
  TemApparentRes(shown, s.VOLTS.values(), s.NumPoints, 1, s);
  const auto point = [&](int p) {
    return testing_support::pagePointOf(s.TIME(p, 1), shown[static_cast<std::size_t>(p - 1)], shell.DataFrames[0]);
  };
  {
    FloatingMenuScript menus;
    menus.choose(40223);  // MaskPoints Begin to Here
    testing_support::rightClickAt(shell, window, point(5), 1000);
  }
  for (int p = 1; p <= 5; ++p) {
    if (!isTrue(s.LMASK(p, 1))) return 2;
  }
  // The popup over point 8, photographed while it is open, then closed.
  bool photographed = false;
  int passes = 0;
  std::function<void()> photographThePopup = [&] {
    if (!platform::closeShownPopupAfter([&] {
          testing_support::letTheServerPaint();
          photographed = testing_support::photograph(folder / kPhotograph);
        })) {
      if (++passes < 1000) platform::runInEventLoop(photographThePopup);
    }
  };
  platform::runInEventLoop(photographThePopup);
  testing_support::rightClickAt(shell, window, point(8), 3000);
  if (!photographed) return 3;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kPointPopupChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kPointPopupFolderVariable, photographThePointPopup));

}  // namespace
}  // namespace orva
