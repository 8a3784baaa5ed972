// The system response on an X server: Xvfb is started, this test program runs again on it (its child
// half, below), shows the entry dialog 298 filled with a ramp response and photographs it, then runs
// the System Response window on that response, moves its first pick and its DC line with the mouse
// and photographs the window with its curve, picks, DC line and titles before Cancel ends it.
// Skipped where Xvfb is not installed (tools/setup installs it).

#include "dialogs/dataentry/edit_sys_response.h"
#include "plots/sysresp/system_window.h"

#include "data/state_common.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace orva {
namespace {

constexpr const char* kSystemResponseScreenshotVariable = "ORVA_X11_SYSTEM_RESPONSE_SCREENSHOTS";
constexpr const char* kEntryScreenshot = "system_response_298.png";
constexpr const char* kWindowScreenshot = "system_response_window.png";

TEST(SystemResponseOnX11, TheEntryDialogAndTheWindowArePhotographed) {
  testing_support::expectScreenshotsFromXServer("SystemResponseOnX11.TheEntryDialogAndTheWindowArePhotographed",
                                                kSystemResponseScreenshotVariable, {kEntryScreenshot, kWindowScreenshot},
                                                5000);
}

// A ramp of 3 us seen through a low-pass of 0.5 us, 60 samples 0.1 us apart.
SoundingRecord rampResponse() {
  SoundingRecord s;
  s.DataType.assign(kCentralLoopTEM);
  s.SoundingName.assign("RAMP");
  std::vector<float> times;
  std::vector<float> values;
  for (int i = 1; i <= 60; ++i) {
    const double t = 1e-4 * i;
    const double rising = 1.0 - std::exp(-std::min(t, 3e-3) / 5e-4);
    times.push_back(static_cast<float>(t));
    values.push_back(static_cast<float>(t <= 3e-3 ? rising : rising * std::exp(-(t - 3e-3) / 5e-4)));
  }
  testing_support::putSystemResponse(s, times, values);
  return s;
}

int showAndPhotograph(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 300, 100, 30011, {}, 0, "Tavrolen Sounding Inversion");
  if (!windowIsOpen(kRootWindow)) return 1;
  SoundingRecord s = rampResponse();
  const bool entryCancelled = testing_support::photographWhileShown(kSysResponseDialog, folder / kEntryScreenshot, [&] {
    bool cancel = false;
    EditSysResponse(s, cancel);
    return cancel;
  });
  if (!entryCancelled) return 2;

  settingsCommon().SystemX = 20;
  settingsCommon().SystemY = 20;
  settingsCommon().SystemW = 900;
  stateCommon().SystemH = 640;
  PlotFrame frame;
  const auto pixelOf = [&frame](float t, float v) {
    const platform::NativeWindow& client = *windowSlot(stateCommon().SystemWindow).native;
    const float pageX = frame.XOrigin + DataToPaperX(t, frame);
    const float pageY = frame.YOrigin + DataToPaperY(v, frame);
    return std::pair<int, int>{static_cast<int>(std::lround(pageX / 10.0f * static_cast<float>(client.clientWidth()))),
                               static_cast<int>(std::lround((1.0f - pageY / 8.0f) * static_cast<float>(client.clientHeight())))};
  };
  const auto drag = [](platform::NativeWindow& w, std::pair<int, int> from, std::pair<int, int> to, unsigned long time) {
    platform::simulateMouse(w, platform::SimulatedMouse::Move, 0, from.first, from.second, false, false, time);
    platform::simulateMouse(w, platform::SimulatedMouse::Press, 1, from.first, from.second, false, false, time + 10);
    platform::simulateMouse(w, platform::SimulatedMouse::Move, 0, to.first, to.second, false, false, time + 20);
    platform::simulateMouse(w, platform::SimulatedMouse::Release, 1, to.first, to.second, false, false, time + 30);
  };
  bool photographed = false;
  testing_support::whenSystemWindowShows([&](platform::NativeWindow& w) {
    drag(w, pixelOf(s.TSYSTEM(1), 0.5f), pixelOf(s.TSYSTEM(8) - 2e-5f, 0.5f), 1000);
    drag(w, pixelOf(s.TSYSTEM(45), 0.005f), pixelOf(s.TSYSTEM(45), 0.1f), 2000);
    return true;
  });
  int passes = 0;
  testing_support::whenSystemWindowShows([&](platform::NativeWindow& w) {
    if (++passes < 10) return false;  // the drags are handled first
    testing_support::letTheServerPaint();
    photographed = testing_support::photograph(folder / kWindowScreenshot);
    return platform::simulateToolbarClick(w, 40140);
  });
  int window = 0;
  bool cancelled = false;
  SystemResponseWindow(
      s, window, "RAMP.SYS", frame, cancelled, [](std::string_view, int&, bool& cancel) { cancel = true; },
      [](float&, float, int&, int, bool&, bool& cancel) { cancel = true; });
  if (!photographed) return 3;
  if (s.NumSystem != 0) return 4;
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kSystemResponseChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSystemResponseScreenshotVariable, showAndPhotograph));

}  // namespace
}  // namespace orva
