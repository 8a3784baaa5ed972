// Apply in the View Properties dialogs, to the redrawn window behind: the station map of 10,000
// soundings (bench/station_map_survey.h) and the sounding window with a 60-point Schlumberger
// sounding and a 30-layer model with its response, each window 1000 x 700 pixels, on Qt's
// offscreen platform. The dialogs run as the program runs them, answered by a dialog script: an
// edit of a title and Apply, again and again, then Cancel. Target: each Apply under a 60 Hz frame
// (16.7 ms).
//
// An Apply is measured in one run against the same dialog with the same edits and no Apply, so
// that the dialog's own showing and the typing are left out: the row's time is the processor time
// of one Apply (read the pages, keep the axis lengths, redraw the window); the counter `frames` is
// that time as a share of a 60 Hz frame; `wall_ms` the same Apply in wall time.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/station_map_survey.h"
#include "data/state_common.h"
#include "dialogs/view/map_view_props.h"
#include "dialogs/view/view_properties.h"
#include "plots/map/station_map_window.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kAppliesPerDialog = 20;
constexpr double kFrameSeconds = 1.0 / 60.0;

constexpr int kApply = 1090;
constexpr int kCancel = 2;
constexpr int kMapDialog = 176;
constexpr int kMapNorthingTitle = 1264;
constexpr int kSoundingDialog = 125;  // the DC soundings' dialog
constexpr int kRhoATitle = 1078;

// The root window (the station map) and the sounding window in it, both 1000 x 700, opened once.
void openWindowsOnce() {
  static const bool opened = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 0, 0, kWidth, kHeight, 0, {}, 0, "ORVA");
    installResources(programResources());
    int child = -1;
    WindowOpenChild(child, kDefaultWindowFlags, 10, 10, kWidth, kHeight, 0, {}, 0, "Sounding");
    stateCommon().SoundingWindow = child;
    std::atexit([] { WindowShutdown(); });  // before the application object goes
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

// Edits of the title field, each differing from the last, and Apply after each when asked; then
// Cancel.
void scriptEdits(DialogScript& script, int dialog, int titleField, bool apply) {
  DialogScript& steps = script.whileShown(dialog);
  for (int k = 0; k < kAppliesPerDialog; ++k) {
    steps.type(titleField, k % 2 == 0 ? "Title A" : "Title B");
    if (apply) steps.press(kApply);
  }
  steps.press(kCancel);
}

// The processor time and the wall time of a run of the dialog.
struct Spent {
  double cpu = 0.0;
  double wall = 0.0;
};

// Runs the dialog both ways and reports one Apply's share of the difference: as processor time
// (the row's time, and `frames`), and as wall time (`wall_ms`), which also holds the waits for
// the platform's next paint of the window.
template <class ShowDialog>
void measureApply(benchmark::State& state, int dialog, int titleField, ShowDialog show) {
  using Clock = std::chrono::steady_clock;
  const auto spentOn = [&](bool apply) {
    DialogScript script;
    scriptEdits(script, dialog, titleField, apply);
    const std::clock_t cpuBegan = std::clock();
    const Clock::time_point began = Clock::now();
    show();
    return Spent{static_cast<double>(std::clock() - cpuBegan) / CLOCKS_PER_SEC,
                 std::chrono::duration<double>(Clock::now() - began).count()};
  };
  Spent total;
  long runs = 0;
  for (auto _ : state) {
    const Spent with = spentOn(true);
    const Spent without = spentOn(false);
    const Spent oneApply{(with.cpu - without.cpu) / kAppliesPerDialog, (with.wall - without.wall) / kAppliesPerDialog};
    state.SetIterationTime(oneApply.cpu);
    total.cpu += oneApply.cpu;
    total.wall += oneApply.wall;
    ++runs;
  }
  const double perRun = runs > 0 ? 1.0 / static_cast<double>(runs) : 0.0;
  state.counters["frames"] = total.cpu * perRun / kFrameSeconds;
  state.counters["wall_ms"] = total.wall * perRun * 1000.0;
}

void ApplyStationMap(benchmark::State& state) {
  openWindowsOnce();
  static SoundingDatabase database = bench_support::makeStationSurvey();
  PlotFrame frame;
  AutoScaleMap(database, frame);
  WindowChoose(0);
  RedrawMapWindow(database, frame);
  measureApply(state, kMapDialog, kMapNorthingTitle, [&] {
    bool cancelled = false;
    MapViewProps(database, frame, cancelled);
  });
  state.counters["soundings"] = database.NumSoundings;
}

// A 60-point Schlumberger sounding over 30 layers (resistivities alternating about 100 ohm-m,
// layers thickening with depth), its model the truth and its response computed.
SoundingRecord thirtyLayerSounding() {
  constexpr int kLayers = 30;
  std::vector<float> par;
  for (int k = 0; k < kLayers; ++k) par.push_back(k % 2 == 0 ? 100.0f : 30.0f + static_cast<float>(k));
  for (int k = 1; k < kLayers; ++k) par.push_back(2.0f * static_cast<float>(k));
  SoundingRecord s = testing_support::makeSyntheticDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(60, 10.0), .par = par, .layers = kLayers},
      par);
  s.SoundingName.assign("VES 30");
  s.NumGraphs = 1;
  const testing_support::CollectingContext context;
  CalcDC(s, context);
  return s;
}

void ApplySoundingWindow(benchmark::State& state) {
  openWindowsOnce();
  testing_support::showLayeredViews();
  testing_support::ShownPair pair(thirtyLayerSounding());
  WindowChoose(stateCommon().SoundingWindow);
  pair.redraw();
  measureApply(state, kSoundingDialog, kRhoATitle, [&] {
    bool cancelled = false;
    ViewProperties(pair.sounding, pair.twin, pair.dataFrames, pair.modelFrames, cancelled);
  });
  state.counters["points"] = pair.sounding.NumPoints;
  state.counters["layers"] = pair.sounding.NumLayers;
}

BENCHMARK(ApplyStationMap)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ApplySoundingWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
