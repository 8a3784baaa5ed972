#pragma once
// The System Response window run by its own loop on Qt's offscreen platform, with input put to it
// through Qt's handlers while the loop waits: a pulse of 50 samples (times 0.1 .. 5 ms, values from 0
// up to 1 and down), the window
// 700 x 560 pixels, positions given in data values and turned into the client's pixels.

#include "plots/sysresp/system_graph.h"
#include "plots/sysresp/system_window.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "tests/plots/sysresp/system_response.h"
#include "tests/plots/windows/window_fixture.h"
#include "toolkit/window/events.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva::testing_support {

inline constexpr int kSystemSamples = 50;

// Runs step in Qt's loop once the System Response window is open with its toolbar and status bar
// (its own loop waits then), and again until it reports done; a step never done closes the window.
inline void whenSystemWindowShows(std::function<bool(platform::NativeWindow&)> step, int tries = 2000) {
  platform::runInEventLoop([step, tries] {
    const int w = stateCommon().SystemWindow;
    const bool ready = w >= 1 && windowIsOpen(w) && windowSlot(w).native->hasToolbar(0) &&
                       windowSlot(w).native->statusEdges().size() == 5;
    if (ready && step(*windowSlot(w).native)) return;
    if (tries > 0) {
      whenSystemWindowShows(step, tries - 1);
    } else if (ready) {
      ADD_FAILURE() << "the step could not be done; the window is closed";
      platform::simulateCloseBox(*windowSlot(w).native);
    }
  });
}

class SystemWindowTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
    systemProcessingMemory() = SystemProcessingMemory{};
    SettingsCommon& settings = settingsCommon();
    settings.SystemX = 0;
    settings.SystemY = 0;
    settings.SystemW = 700;
    stateCommon().SystemH = 560;
    std::vector<float> times;
    std::vector<float> values;
    for (int i = 1; i <= kSystemSamples; ++i) {
      const float t = 0.1f * static_cast<float>(i);
      times.push_back(t);
      values.push_back(i == 1 ? 0.0f : t * std::exp(1.0f - t));  // a pulse from 0, at its height 1 at t = 1
    }
    putSystemResponse(data, times, values);
    original = data;
  }
  void TearDown() override {
    systemProcessingMemory() = SystemProcessingMemory{};
    ProgramWindowsTest::TearDown();
  }

  // Runs the window; the prompts answer as the test's members say.
  void run() {
    SystemResponseWindow(
        data, window, "PULSE.SYS", frame, cancelled,
        [this](std::string_view, int& value, bool& cancel) {
          value = factor;
          cancel = false;
        },
        [this](float& start, float, int& count, int, bool& logSpacing, bool& cancel) {
          if (resampleStart > 0.0f) start = resampleStart;
          if (resampleCount > 0) count = resampleCount;
          logSpacing = resampleLog;
          cancel = false;
        });
  }

  static void whenTheWindowShows(std::function<bool(platform::NativeWindow&)> step) {
    whenSystemWindowShows(std::move(step));
  }

  // The client pixel of the page point (inches).
  static std::pair<int, int> pixelOfPage(float pageX, float pageY) {
    const platform::NativeWindow& client = *windowSlot(stateCommon().SystemWindow).native;
    const int x = static_cast<int>(std::lround(pageX / 10.0f * static_cast<float>(client.clientWidth()) - 0.5f));
    const int y =
        static_cast<int>(std::lround((1.0f - pageY / 8.0f) * static_cast<float>(client.clientHeight()) - 0.5f));
    return {x, y};
  }
  // The client pixel of a data point of the graph as shown.
  std::pair<int, int> pixelOf(float t, float v) const {
    return pixelOfPage(frame.XOrigin + DataToPaperX(t, frame), frame.YOrigin + DataToPaperY(v, frame));
  }
  static void mouse(platform::NativeWindow& w, platform::SimulatedMouse action, std::pair<int, int> at,
                    unsigned long time, int button = 1) {
    platform::simulateMouse(w, action, action == platform::SimulatedMouse::Move ? 0 : button, at.first, at.second,
                            false, false, time);
  }
  float sampleTime(int i) const { return original.TSYSTEM(i); }

  SoundingData data;
  SoundingData original;
  PlotFrame frame;
  int window = 0;
  bool cancelled = false;
  int factor = 2;
  float resampleStart = 0.0f;
  int resampleCount = 0;
  bool resampleLog = false;
};

}  // namespace orva::testing_support
