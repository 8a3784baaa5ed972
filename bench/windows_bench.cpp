// The toolbar selectors and the well-log window on Qt's offscreen platform, against a 60 Hz frame
// (16.7 ms): FillSoundingSelector over a database of 10,000 soundings and 100 profiles in the root
// window's toolbar (both lists, the profile list, the sounding list), and PlotWellLog of a
// 50,000-sample log of 20 layers into a well-log window of 1000 x 700 pixels with every view
// switch on.
//
// Counter: frames, the mean time of one call as a fraction of a 60 Hz frame, measured in the run.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <chrono>
#include <string>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/welllog/well_log_window.h"
#include "plots/windows/toolbar_selectors.h"
#include "tests/plots/welllog/layered_log.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr double kFrameSeconds = 1.0 / 60.0;

// The root window with the land menu, its toolbar and the selectors, and a well-log window;
// opened once for all rows.
int openWindowsOnce() {
  static const int wellLogWindow = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    installResources(programResources());
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, kWidth, kHeight, 30011, {}, 0, "ORVA");
    WMenuToolbar(30107);
    for (const int selector : {kSoundingSelector, kProfileSelector, kSoundingProfileSelector}) WDialogLoad(selector);
    int window = -1;
    WindowOpenChild(window, kDefaultWindowFlags, 0, 0, kWidth, kHeight, 30009, {}, 0, "Well log");
    return window;
  }();
  return wellLogWindow;
}

// The time of each call, as a fraction of a 60 Hz frame on average.
class FrameClock {
 public:
  void start() { begun_ = std::chrono::steady_clock::now(); }
  void stop() { seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun_).count(); }
  void report(benchmark::State& state) const {
    state.counters["frames"] = seconds_ / static_cast<double>(state.iterations()) / kFrameSeconds;
  }

 private:
  std::chrono::steady_clock::time_point begun_;
  double seconds_ = 0.0;
};

SoundingDatabase& largeDatabase() {
  static SoundingDatabase database = [] {
    SoundingDatabase d;
    allocateProfileStorage(d);
    d.NumSoundings = 10000;
    d.SoundingNames.allocate(d.NumSoundings);
    for (int k = 1; k <= d.NumSoundings; ++k) d.SoundingNames(k).assign("Station " + std::to_string(k));
    d.NumProfiles = 100;
    for (int k = 1; k <= d.NumProfiles; ++k) d.ProfileNames(k).assign("Line " + std::to_string(k));
    return d;
  }();
  return database;
}

void fillSelector(benchmark::State& state, int openSounding, int openProfile) {
  openWindowsOnce();
  SoundingDatabase& database = largeDatabase();
  stateCommon().OpenSounding = openSounding;
  stateCommon().OpenProfile = openProfile;
  int shown = 0;
  FrameClock clock;
  for (auto _ : state) {
    clock.start();
    FillSoundingSelector(database, shown);
    clock.stop();
  }
  clock.report(state);
  if (shown == 0) state.SkipWithError("no selector shown");
}

void FillSoundingSelectorBothLists(benchmark::State& state) { fillSelector(state, 0, 0); }
void FillSoundingSelectorProfiles(benchmark::State& state) { fillSelector(state, 0, 50); }
void FillSoundingSelectorSoundings(benchmark::State& state) { fillSelector(state, 5000, 0); }

// A log of 20 layers over 50,000 samples, 0.01 m apart.
WellLogRecord longLog() {
  constexpr float kStep = 0.01f;
  constexpr int kSamplesPerLayer = 2500;
  std::vector<testing_support::LogLayer> layers;
  for (int k = 1; k <= 20; ++k) {
    const float rho = k % 2 == 0 ? 10.0f * static_cast<float>(k) : 500.0f / static_cast<float>(k);
    const int lastSample = k == 20 ? 20 * kSamplesPerLayer - 1 : k * kSamplesPerLayer;
    layers.push_back({rho, 2.0f * rho, kStep * static_cast<float>(lastSample)});
  }
  return testing_support::layeredLog(layers, kStep, true);
}

void PlotWellLog50000(benchmark::State& state) {
  const int window = openWindowsOnce();
  stateCommon().MarineMode = true;
  WellLogRecord log = longLog();
  if (log.SampleCount != 50000 || log.BoundaryCount != 21) state.SkipWithError("not the log of 20 layers and 50,000 samples");
  WellLogFrames frames{};
  ScaleWellLog(frames, log);
  WindowChoose(window);
  FrameClock clock;
  for (auto _ : state) {
    clock.start();
    PlotWellLog(log, frames);
    clock.stop();
  }
  clock.report(state);
  state.counters["samples"] = log.SampleCount;
}

BENCHMARK(FillSoundingSelectorBothLists)->Unit(benchmark::kMillisecond);
BENCHMARK(FillSoundingSelectorProfiles)->Unit(benchmark::kMillisecond);
BENCHMARK(FillSoundingSelectorSoundings)->Unit(benchmark::kMillisecond);
BENCHMARK(PlotWellLog50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
