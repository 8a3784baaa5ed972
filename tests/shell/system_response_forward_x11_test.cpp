// Calculate > Forward with an imported system response on an X server, as the issue took it: the
// example database, Home pressed in the profile window (MET1 opens), File > Import > System
// Response in the sounding window with a response a script wrote (61 samples from time 0 to
// 0.03 ms: a linear rise to 1 at 0.008 ms, then a decay with 0.004 ms), its columns as the dialog
// offers them, File > OK in the processing window, then Calculate > Forward from the window's menu
// bar. The sounding window is photographed with the synthetic drawn after the response (the gates
// inside it are not computed and told, a coincident loop's step response growing as 1/t toward time
// 0) and its fit in the status bar (tests/support/x_server.h). Skipped where Xvfb is not installed; ORVA_X11_KEEP names a folder
// that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/support/rise_and_decay_response.h"
#include "tests/support/x_server.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr const char* kResponseForwardVariable = "ORVA_X11_SYSTEM_RESPONSE_FORWARD";
constexpr const char* kResponseForwardScreenshot = "forward_with_system_response.png";
constexpr int kX11ImportSystem = 40181;
constexpr int kX11SystemColumns = 235;
constexpr int kX11ProcessingOk = 40186;
constexpr int kX11FitPart = 3;

TEST(SystemResponseForwardOnX11, TheSyntheticAndItsFitArePhotographedAfterForward) {
  testing_support::expectScreenshotsFromXServer("SystemResponseForwardOnX11.TheSyntheticAndItsFitArePhotographedAfterForward",
                                                kResponseForwardVariable, {kResponseForwardScreenshot});
}

// The child half: 0 when the forward drew a synthetic with its fit and it was photographed, else
// the step that failed.
int photographTheForward(const std::filesystem::path& folder) {
  testing_support::writeRiseAndDecay(folder / "RISE.TXT");
  testing_support::ExamplesOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  testing_support::letTheServerPaint();
  const int profile = stateCommon().ProfileWindow;
  if (profile <= 0) return 2;
  platform::simulateKey(*windowSlot(profile).native, platform::SimulatedKey::Home);
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  const int sounding = stateCommon().SoundingWindow;
  if (sounding <= 0 || shell.WorkSounding.SoundingName.trimmed() != "MET1") return 3;

  DialogScript dialogs;
  dialogs.whileShown(kX11SystemColumns).press(kDialogButtonOk);
  testing_support::whenSystemWindowShows(
      [](platform::NativeWindow& w) { return platform::simulateMenuChoice(w, kX11ProcessingOk); });
  {
    StandardDialogScript files;
    files.chooseFiles({(folder / "RISE.TXT").string()});
    if (!platform::simulateMenuChoice(*windowSlot(sounding).native, kX11ImportSystem)) return 4;
    shell.HandleWaitingMessages();
  }
  if (shell.WorkSounding.NumSystem != testing_support::kRiseAndDecaySamples) return 5;
  if (!platform::simulateMenuChoice(*windowSlot(sounding).native, testing_support::kForwardCommand)) return 6;
  shell.HandleWaitingMessages();
  testing_support::letTheServerPaint();
  const SoundingRecord& s = shell.WorkSounding;
  const auto& boxes = program.boxes().shown();
  if (boxes.size() != 1 || !boxes[0].text.starts_with("4 gates") || !isTrue(s.ResponseValid)) return 7;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const bool inside = s.TIME(i, 1) <= 0.03f;
    if (inside ? s.SVOLT(i, 1) != kMissingValue : !(s.SVOLT(i, 1) > 0.0f && s.SVOLT(i, 1) < kMissingValue)) return 8;
  }
  if (windowSlot(sounding).native->statusText(kX11FitPart).find("% RMS") == std::string::npos) return 9;
  if (!testing_support::photograph(folder / kResponseForwardScreenshot)) return 10;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kResponseForwardChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kResponseForwardVariable, photographTheForward));

}  // namespace
}  // namespace orva
