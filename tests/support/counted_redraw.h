#pragma once
// A sounding-window redraw installed for a test's lifetime (data/sounding_window_redraw.h): it
// counts its calls and reports the status the test chooses; nothing is drawn.

#include "data/sounding_window_redraw.h"

namespace orva::testing_support {

class CountedRedraw {
 public:
  CountedRedraw() {
    state() = {};
    installSoundingRedraw(&redraw);
  }
  ~CountedRedraw() { installSoundingRedraw(nullptr); }
  CountedRedraw(const CountedRedraw&) = delete;
  CountedRedraw& operator=(const CountedRedraw&) = delete;

  int calls() const { return state().calls; }
  void reset() { state() = {}; }
  // The status the following redraws report.
  void reportStatus(int status) { state().status = status; }

 private:
  struct State {
    int calls = 0;
    int status = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static void redraw(SoundingRecord&, SmoothTwin&, std::span<PlotFrame>, std::span<PlotFrame>, int& status) {
    ++state().calls;
    status = state().status;
  }
};

}  // namespace orva::testing_support
