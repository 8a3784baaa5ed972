#pragma once
// The sounding window under test: soundings made in code with a fitted model and its response (a
// 3-layer Schlumberger sounding, a central-loop TEM sounding), a root window holding a sounding
// window on Qt's platform, and the pair's frames laid out and the window redrawn as the program
// does it.

#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "forward/calc_dc.h"
#include "forward/calc_tem.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"
#include "toolkit/core/error_report.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

#include <array>
#include <cmath>
#include <string_view>

namespace orva::testing_support {

// Data scattered by a few percent about their values, the same every run.
inline void scatterData(SoundingRecord& s, float percent) {
  for (int i = 1; i <= s.NumPoints; ++i) {
    s.VOLTS(i, 1) *= 1.0f + 0.01f * percent * std::sin(1.7f * static_cast<float>(i));
    s.UVOLTS(i, 1) = percent;
  }
}

// Data of the truth model, scattered, with error bars of that size, one masked point; the model
// near the truth with its response.
inline SoundingRecord schlumbergerSounding(int points = 40) {
  const testing_support::CollectingContext context;
  SoundingRecord s = makeSyntheticDcSounding(
      {.type = kSchlumbergerArray, .spacings = logSpacings(points, 10.0), .par = {105.0f, 9.0f, 950.0f, 5.5f, 19.0f},
       .layers = 3},
      {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f});
  s.SoundingName.assign("VES 12");
  s.NumGraphs = 1;
  s.NumSweeps = 0;
  scatterData(s, 4.0f);
  if (points >= 31) s.LMASK(31, 1) = kTrue;
  CalcDC(s, context);
  return s;
}

inline SoundingRecord centralLoopTemSounding(int gates = 20) {
  const testing_support::CollectingContext context;
  SoundingRecord truth = makeTemSounding(
      {.gatesMs = logGates(0.01, 10.0, gates), .rho = {100.0f, 10.0f, 300.0f}, .thickness = {40.0f, 80.0f}});
  CalcTEM(truth, context);
  SoundingRecord s = makeTemSounding(
      {.gatesMs = logGates(0.01, 10.0, gates), .rho = {110.0f, 12.0f, 280.0f}, .thickness = {45.0f, 70.0f}});
  for (int i = 1; i <= gates; ++i) s.VOLTS(i, 1) = truth.SVOLT(i, 1);
  s.SoundingName.assign("TEM 7");
  s.NumGraphs = 1;
  scatterData(s, 5.0f);
  CalcTEM(s, context);
  return s;
}

// The root window and in it the sounding window with a client area of width x height pixels and
// the window flags given (StateCommon::SoundingWindow); closed with the object.
class SoundingWindow {
 public:
  static constexpr int kRootWidth = 200;
  static constexpr int kRootHeight = 100;

  SoundingWindow(int width, int height, int flags = kDefaultWindowFlags) {
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 0, 0, kRootWidth, kRootHeight, 0, {}, 0, "ORVA");
    WindowOpenChild(number_, flags, 10, 10, width, height, 0, {}, 0, "Sounding");
    stateCommon().SoundingWindow = number_;
  }
  ~SoundingWindow() {
    stateCommon().SoundingWindow = 0;
    WindowShutdown();
  }
  SoundingWindow(const SoundingWindow&) = delete;
  SoundingWindow& operator=(const SoundingWindow&) = delete;

  // The window opened, also after a fresh state has cleared StateCommon::SoundingWindow.
  int number() const { return number_; }

 private:
  int number_ = -1;
};

// A sounding pair as the window shows it: the twin shares the sounding's data.
struct ShownPair {
  explicit ShownPair(SoundingRecord record) : sounding(std::move(record)) { shareSoundingData(twin, sounding); }

  // Lays the frames out for the pair and redraws the window; the redraw's status.
  int redraw() {
    SetDataFrames(sounding, twin, dataFrames, modelFrames);
    SetModelFrames(sounding, twin, dataFrames, modelFrames);
    return redrawAsLaidOut();
  }
  // Redraws the window from the frames as they stand; the redraw's status. The title routine
  // handed down counts the calls that title this pair.
  int redrawAsLaidOut() {
    int status = -1;
    RedrawSounding(sounding, twin, dataFrames, modelFrames, status,
                   [this](const SoundingRecord& titled, const SmoothTwin& titledTwin) {
                     if (&titled == &sounding && &titledTwin == &twin) ++titles;
                   });
    return status;
  }

  SoundingRecord sounding;
  SmoothTwin twin;
  std::array<PlotFrame, 2> dataFrames{};
  std::array<PlotFrame, 2> modelFrames{};
  int titles = 0;  // the title routine's calls for this pair
};

// The view switches of a fresh program as the shell sets them, with the layered model shown and
// TEM data as late-time apparent resistivity.
inline void showLayeredViews() {
  StateCommon& state = stateCommon();
  const int window = state.SoundingWindow;
  state = StateCommon{};
  state.SoundingWindow = window;
  state.LAYERED = true;
  state.LEQUIV = true;
  state.LateRhoa = true;
}

}  // namespace orva::testing_support
