#pragma once
// The sounding window's drawing recorded, for the tests that count what a command draws: every
// redraw of the whole window (RedrawSounding) shows the title and status bar (ShowTitle) once, and
// every model drawn writes the model plot's heading (the report title, one character here, drawn as
// a text of its own). RecordedSoundingWindow also opens the window (Qt's offscreen platform) with
// its seven status-bar parts, for the tests that run a command without the program's loop.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/later_subsystem_standins.h"
#include "data/state_common.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/device.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

namespace orva::testing_support {

class SoundingWindowDrawings {
 public:
  static constexpr std::string_view kHeading = "~";

  SoundingWindowDrawings() {
    stateCommon().PreparedForTitle.assign(kHeading);
    forget();
  }
  ~SoundingWindowDrawings() { stateCommon().PreparedForTitle.assign(""); }
  SoundingWindowDrawings(const SoundingWindowDrawings&) = delete;
  SoundingWindowDrawings& operator=(const SoundingWindowDrawings&) = delete;

  // Redraws of the whole window since the stand-ins' record was last cleared.
  int redraws() const {
    const std::vector<std::string>& calls = standInCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "ShowTitle"));
  }
  // Models drawn, by a redraw or by an inversion's iteration.
  int modelsDrawn() const {
    int n = 0;
    for (const RecordedCommand& text : devices_.screen.withOpcode(kOpText)) {
      n += text.params.text.view().starts_with(kHeading) ? 1 : 0;
    }
    return n;
  }
  // Forgets what was drawn and the stand-ins' record.
  void forget() {
    devices_.clear();
    clearStandInCalls();
  }

 private:
  RecordingDevices devices_;
};

class RecordedSoundingWindow : public SoundingWindowDrawings {
 public:
  RecordedSoundingWindow() : window_(400, 300, kDefaultWindowFlags | kWindowStatusBar) {
    const int widths[] = {40, 40, 120, 60, 120, 40, -1};  // pixels; the last part stretches
    WindowChoose(window_.number());
    WindowStatusParts(7, widths, nullptr, 1);
    PlotPen(1.0f, 0.0f, kPenInitialise);  // the plotting page, as the program starts it
    forget();
  }

  int number() const { return window_.number(); }
  std::string statusText(int part) const { return windowSlot(window_.number()).native->statusText(part); }

 private:
  SoundingWindow window_;
};

}  // namespace orva::testing_support
