// The mouse on an X server (tests/support/x_server.h): a model drag in progress in the sounding
// window (the dragged boundary and the press-time response in exclusive-or), a clicked polygon
// being drawn on the station map, the layer popup open over the sounding window, and a text label
// placed on the map with New Label, highlighted under the pointer. Skipped where
// Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "data/state_common.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

constexpr const char* kPointerFolderVariable = "ORVA_X11_POINTER";
constexpr const char* kPhotographs[] = {"drag_in_progress.png", "polygon_band.png", "layer_popup.png",
                                        "map_label.png"};

TEST(PointerOnX11, ADragAPolygonAndAPopupArePhotographed) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  testing_support::TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
      "PointerOnX11.ADragAPolygonAndAPopupArePhotographed", kPointerFolderVariable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "a step failed (its number)";
  for (const char* name : kPhotographs) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), testing_support::kLeastScreenshotBytes);
    testing_support::keepScreenshot(screenshot);
  }
}

// A pointer event at the page point (inches) of the window, handled at once.
void mouse(Shell& shell, int window, platform::SimulatedMouse action, int button, float pageX, float pageY,
           unsigned long time) {
  platform::NativeWindow& client = *windowSlot(window).native;
  const int x = static_cast<int>(std::lround(pageX / 10.0f * static_cast<float>(client.clientWidth()) - 0.5f));
  const int y = static_cast<int>(std::lround((1.0f - pageY / 8.0f) * static_cast<float>(client.clientHeight()) - 0.5f));
  platform::simulateMouse(client, action, action == platform::SimulatedMouse::Move ? 0 : button, x, y, false, false,
                          time);
  shell.HandleWaitingMessages();
}

// The child half: 0 when all four were photographed, else the step that failed.
int photographThePointer(const std::filesystem::path& folder) {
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
  const int sounding = stateCommon().SoundingWindow;
  const SoundingRecord& s = shell.WorkSounding;
  const PlotFrame& model = shell.ModelFrames[0];
  const int b = s.NumLayers * s.PropsPerLayer + 1;
  const float depth = s.PAR(b);
  const float x = model.XOrigin + DataToPaperX(std::sqrt(s.PAR(1) * s.PAR(2)), model);
  const float y = model.YOrigin + DataToPaperY(depth, model);
  const float deeper = model.YOrigin + DataToPaperY(2.0f * depth, model);
  using platform::SimulatedMouse;
  mouse(shell, sounding, SimulatedMouse::Move, 0, x, y, 1000);
  mouse(shell, sounding, SimulatedMouse::Press, 1, x, y, 1010);
  mouse(shell, sounding, SimulatedMouse::Move, 1, x, deeper, 1100);
  if (!stateCommon().DragInProgress) return 2;
  platform::processPendingEvents();
  if (!testing_support::photograph(folder / kPhotographs[0])) return 3;
  mouse(shell, sounding, SimulatedMouse::Release, 1, x, deeper, 1200);

  // A clicked polygon of three vertices on the map, its band running on to the pointer.
  testing_support::sendMessage(shell, EvMenu, kRootWindow, 40116);
  const float corners[][2] = {{3.0f, 2.0f}, {7.0f, 2.5f}, {6.5f, 6.0f}};
  unsigned long t = 2000;
  for (const auto& corner : corners) {
    mouse(shell, kRootWindow, SimulatedMouse::Move, 0, corner[0], corner[1], t);
    mouse(shell, kRootWindow, SimulatedMouse::Press, 1, corner[0], corner[1], t + 10);
    mouse(shell, kRootWindow, SimulatedMouse::Release, 1, corner[0], corner[1], t + 100);
    t += 1000;
  }
  mouse(shell, kRootWindow, SimulatedMouse::Move, 0, 3.5f, 5.5f, t);
  if (!shell.SegmentBandShown || !shell.LineBandShown) return 4;
  platform::processPendingEvents();
  if (!testing_support::photograph(folder / kPhotographs[1])) return 5;

  // The layer popup of the first resistivity, photographed while it is open, then closed. The step
  // runs at every pass of the loop until the popup's own loop shows it.
  bool photographed = false;
  int passes = 0;
  std::function<void()> photographThePopup = [&] {
    if (!platform::closeShownPopupAfter([&] {
          testing_support::letTheServerPaint();
          photographed = testing_support::photograph(folder / kPhotographs[2]);
        })) {
      if (++passes < 1000) platform::runInEventLoop(photographThePopup);
    }
  };
  platform::runInEventLoop(photographThePopup);
  const float resistivityX = model.XOrigin + DataToPaperX(s.PAR(1), model);
  const float layerY = model.YOrigin + DataToPaperY(0.5f * s.PAR(b), model);
  mouse(shell, sounding, SimulatedMouse::Move, 0, resistivityX, layerY, t + 1000);
  mouse(shell, sounding, SimulatedMouse::Press, 3, resistivityX, layerY, t + 1010);
  mouse(shell, sounding, SimulatedMouse::Release, 3, resistivityX, layerY, t + 1100);
  if (!photographed) return 6;

  // A label placed on the map in line mode, the pointer resting on it.
  testing_support::sendMessage(shell, EvMenu, kRootWindow, 40115);
  DialogScript dialogs;
  dialogs.next().type(1136, "Lake shore").press(kDialogButtonOk);
  mouse(shell, kRootWindow, SimulatedMouse::Move, 0, 5.0f, 4.5f, t + 2000);
  testing_support::sendMessage(shell, EvMenu, kRootWindow, 40244);
  mouse(shell, kRootWindow, SimulatedMouse::Move, 0, 5.0f, 4.5f, t + 3000);
  if (shell.LabelUnderCursor != 1) return 7;
  platform::processPendingEvents();
  if (!testing_support::photograph(folder / kPhotographs[3])) return 8;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kPointerChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kPointerFolderVariable, photographThePointer));

}  // namespace
}  // namespace orva
