#pragma once
// The sounding window's drawing recorded, for the tests that count what a command draws: every
// redraw of the whole window (RedrawSounding) sets the window's title once (ShowTitle), and every
// model drawn writes the model plot's heading (the report title, one character here, drawn as a
// text of its own). RecordedSoundingWindow also opens the window (Qt's offscreen platform) with
// its seven status-bar parts, for the tests that run a command without the program's loop.

#include <string>
#include <string_view>
#include <vector>

#include "data/state_common.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/recording_device.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

namespace orva::testing_support {

// The drawings of the sounding window open now (the program's own, stateCommon().SoundingWindow),
// or of the window a derived class opens and watches.
class SoundingWindowDrawings {
 public:
  static constexpr std::string_view kHeading = "~";

  SoundingWindowDrawings() {
    stateCommon().PreparedForTitle.assign(kHeading);
    const int window = stateCommon().SoundingWindow;
    if (window >= 1 && windowIsOpen(window)) watch(window);
    forget();
  }
  ~SoundingWindowDrawings() { stateCommon().PreparedForTitle.assign(""); }
  SoundingWindowDrawings(const SoundingWindowDrawings&) = delete;
  SoundingWindowDrawings& operator=(const SoundingWindowDrawings&) = delete;

  // Redraws of the whole window since forget().
  int redraws() const { return titlesSet() - titlesBefore_; }
  // Models drawn, by a redraw or by an inversion's iteration.
  int modelsDrawn() const {
    int n = 0;
    for (const RecordedCommand& text : devices_.screen.withOpcode(kOpText)) {
      n += text.params.text.view().starts_with(kHeading) ? 1 : 0;
    }
    return n;
  }
  // The texts drawn since forget(), in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> drawn;
    for (const RecordedCommand& text : devices_.screen.withOpcode(kOpText)) drawn.emplace_back(text.params.text.trimmed());
    return drawn;
  }
  // Forgets what was drawn and the stand-ins' record.
  void forget() {
    devices_.clear();
    titlesBefore_ = titlesSet();
  }

 protected:
  void watch(int window) { watched_ = window; }

 private:
  RecordingDevices devices_;
  int watched_ = 0;
  int titlesBefore_ = 0;

  int titlesSet() const { return watched_ >= 1 && windowIsOpen(watched_) ? windowSlot(watched_).native->titlesSet() : 0; }
};

class RecordedSoundingWindow : public SoundingWindowDrawings {
 public:
  RecordedSoundingWindow() : window_(400, 300, kDefaultWindowFlags | kWindowStatusBar) {
    const int widths[] = {40, 40, 120, 60, 120, 40, -1};  // pixels; the last part stretches
    WindowChoose(window_.number());
    WindowStatusParts(7, widths, nullptr, 1);
    PlotPen(1.0f, 0.0f, kPenInitialise);  // the plotting page, as the program starts it
    watch(window_.number());
    forget();
  }

  int number() const { return window_.number(); }
  // Gives the window the sounding menu of DC soundings (30013) with "&Layered" (40026) unchecked,
  // so that a test can read back from the real menu whether a command set the check marks.
  void giveSoundingMenu() {
    WMenu(30013, window_.number());
    WindowChoose(window_.number());
    WMenuSetState(40026, 2, 0);
  }
  bool layeredChecked() const { return windowSlot(window_.number()).menu->state(40026)->checked; }
  std::string statusText(int part) const { return windowSlot(window_.number()).native->statusText(part); }

 private:
  SoundingWindow window_;
};

}  // namespace orva::testing_support
