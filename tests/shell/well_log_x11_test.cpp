// The sounding and well-log windows on an X server (tests/support/x_server.h), photographed: Mawlamyine
// 1 with View > Model on Data and the minor and major grids of its data and model plots; then a
// blocky log read through File > Import > Well Log File, cut into its beds by Edit > Add Segment and
// made the sounding's model by File > Set Layered Model, its window showing the segments. Skipped
// where Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/blocky_well_log.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr const char* kWellLogFolderVariable = "ORVA_X11_WELL_LOG";
constexpr const char* kSoundingPhotograph = "sounding_model_on_data.png";
constexpr const char* kWellLogPhotograph = "well_log_segments.png";

TEST(WellLogOnX11, TheModelOnDataAndTheLogsSegmentsArePhotographed) {
  testing_support::expectScreenshotsFromXServer("WellLogOnX11.TheModelOnDataAndTheLogsSegmentsArePhotographed",
                                                kWellLogFolderVariable, {kSoundingPhotograph, kWellLogPhotograph});
}

// The child half: 0 when both photographs were taken, else the failed step.
int photographTheWellLog(const std::filesystem::path& folder) {
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder / "EXAMPLES.OVP");
  testing_support::prepareProgramOnExamples(folder);
  MessageBoxScript boxes;
  DialogScript dialogs;
  Shell shell;
  if (!shell.StartUp()) return 1;
  shell.HandleWaitingMessages();
  testing_support::sendMessage(shell, EvClose, stateCommon().ProfileWindow);
  stateCommon().OpenSounding = 1;  // Mawlamyine 1
  shell.ShowDatabaseSounding(true, true);
  shell.HandleWaitingMessages();
  const int sounding = stateCommon().SoundingWindow;
  // Model on Data, Minor on Data and Minor on Model (each bringing its major grid).
  for (const int command : {40042, 40096, 40100}) testing_support::sendMessage(shell, EvMenu, sounding, command);
  const StateCommon& state = stateCommon();
  if (!state.LMODONDAT || !state.LGRIDND || !state.LGRIDJD || !state.LGRIDNM || !state.LGRIDJM) return 2;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kSoundingPhotograph)) return 3;

  const std::filesystem::path log = folder / "BLOCKS.LOG";
  testing_support::writeBlockyLog(log);
  testing_support::answerBlockyLogColumns(dialogs);
  {
    StandardDialogScript files;
    files.chooseFiles({log.string()});
    testing_support::sendMessage(shell, EvMenu, kRootWindow, testing_support::kImportWellLogCommand);
  }
  const int window = state.WellLogWindow;
  if (window <= 0) return 4;
  for (const char* depth : {"5", "15"}) {
    dialogs.next().type(1398, depth).press(kDialogButtonOk);
    testing_support::sendMessage(shell, EvMenu, window, 40166);  // Edit > Add Segment
  }
  if (shell.WellLog.BoundaryCount != 4) return 5;
  testing_support::sendMessage(shell, EvMenu, window, 40076);  // File > Set Layered Model
  if (shell.WorkSounding.NumLayers != 3 || !boxes.shown().empty()) return 6;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kWellLogPhotograph)) return 7;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kWellLogChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kWellLogFolderVariable, photographTheWellLog));

}  // namespace
}  // namespace orva
