// Marine FEM data no model fits, on an X server (tests/support/x_server.h): the program in its marine
// menus imports raw broadside field amplitudes (1e-11 to 6e-16, where its amplitude is the normalised
// 2 pi r^3 |E|) by File > Import > ASCII Data File > Marine FEM Data. Photographed: the sounding
// window after Calculate > Inverse... > Multiple Iterations (the seabed driven to about 1e-20 ohm-m,
// on its model axis), and after a 1 ohm-m model typed through File > New > Isotropic Model and
// Calculate > Forward (its response eleven decades above the data, inside the data's axes, its RMS in
// the status bar). Skipped where Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the
// screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "plots/sounding_frames.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/marine_fem_far_data.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr const char* kFarDataVariable = "ORVA_X11_MARINE_FEM_FAR_DATA";
constexpr const char* kFittedScreenshot = "marine_fem_far_data_fitted.png";
constexpr const char* kForwardScreenshot = "marine_fem_far_data_forward.png";
constexpr int kFarDataNewModel = 40034;
constexpr int kFarDataFitPart = 3;

TEST(MarineFemFarDataOnX11, TheFittedModelAndTheForwardResponseArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "MarineFemFarDataOnX11.TheFittedModelAndTheForwardResponseArePhotographed", kFarDataVariable,
      {kFittedScreenshot, kForwardScreenshot});
}

// The child half: 0 when both windows were drawn as expected and photographed, else the step that
// failed.
int photographTheFarData(const std::filesystem::path& folder) {
  testing_support::ScriptedSession session{{std::string(menuModeOption(MenuMode::Marine))}};
  if (!session.start()) return 1;
  Shell& shell = session.shell();
  if (!testing_support::importMarineFem(session, testing_support::kRawFieldAmplitudes,
                                        testing_support::kMarineFemBroadsideButton)) {
    return 2;
  }
  const int window = stateCommon().SoundingWindow;
  if (!session.choose(testing_support::kMultipleIterationsCommand, window)) return 3;
  const PlotFrame& model = shell.ModelFrames[0];
  if (!testing_support::onLogAxis(shell.WorkSounding.PAR(1), model.XDecadeOrMinor, model.XDivisions)) return 4;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kFittedScreenshot)) return 5;
  {
    DialogScript typed;
    typed.whileShown(kModelDialog).cell(kModelGrid, 2, 1, "1").moveTo(kModelGrid, 2, 2).press(kDialogButtonOk);
    if (!session.choose(kFarDataNewModel, window) || shell.WorkSounding.PAR(1) != 1.0f) return 6;
  }
  if (!session.choose(testing_support::kForwardCommand, window) || !isTrue(shell.WorkSounding.ResponseValid)) return 7;
  if (syntheticOutsideDataFrames(shell.WorkSounding, shell.DataFrames)) return 8;
  if (windowSlot(window).native->statusText(kFarDataFitPart).find("E+14% RMS") == std::string::npos) return 9;
  if (!session.boxTexts().empty()) return 10;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kForwardScreenshot)) return 11;
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kFarDataChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kFarDataVariable, photographTheFarData));

}  // namespace
}  // namespace orva
