// The mouse on an X server (tests/support/x_server.h): a model drag in progress in the sounding
// window (the dragged boundary and the press-time response in exclusive-or), a clicked polygon
// being drawn on the station map, the layer popup open over the sounding window, and a text label
// placed on the map with New Label, highlighted under the pointer. Skipped where
// Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "data/state_common.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

constexpr const char* kPointerFolderVariable = "ORVA_X11_POINTER";
constexpr const char* kPhotographs[] = {"drag_in_progress.png", "polygon_band.png", "layer_popup.png",
                                        "map_label.png"};

TEST(PointerOnX11, ADragAPolygonAndAPopupArePhotographed) {
  testing_support::expectScreenshotsFromXServer("PointerOnX11.ADragAPolygonAndAPopupArePhotographed",
                                                kPointerFolderVariable,
                                                {kPhotographs[0], kPhotographs[1], kPhotographs[2], kPhotographs[3]});
}

// A pointer event at the page point (inches) of the window, handled at once.
void mouse(Shell& shell, int window, platform::SimulatedMouse action, int button, float pageX, float pageY,
           unsigned long time) {
  testing_support::pointerAt(shell, window, action, button, {pageX, pageY}, time);
}

// The child half: 0 when all four were photographed, else the step that failed.
int photographThePointer(const std::filesystem::path& folder) {
  testing_support::MawlamyineOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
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

  // The layer popup of the first resistivity, photographed while it is open, then closed.
  const testing_support::PopupPhotograph popup(folder / kPhotographs[2]);
  const float resistivityX = model.XOrigin + DataToPaperX(s.PAR(1), model);
  const float layerY = model.YOrigin + DataToPaperY(0.5f * s.PAR(b), model);
  mouse(shell, sounding, SimulatedMouse::Move, 0, resistivityX, layerY, t + 1000);
  mouse(shell, sounding, SimulatedMouse::Press, 3, resistivityX, layerY, t + 1010);
  mouse(shell, sounding, SimulatedMouse::Release, 3, resistivityX, layerY, t + 1100);
  if (!popup.taken()) return 6;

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
