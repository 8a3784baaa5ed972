// A full redraw of the station map (RedrawMapWindow) of a database of 10,000 soundings in 100
// profiles into a 1000 x 700 window through the screen driver, on Qt's offscreen platform: the
// window cleared, the page fit, axes and titles, the 100 profile lines with a tie from every
// station, 10,000 markers with their outlines (Schlumberger lines, central loops, coil pairs, MT
// lines in turn), the open sounding's crosshair and the open profile's highlight. Target: under a
// 60 Hz frame (16.7 ms) on the development machine.
//
// Rows: the redraw; the same with no screen device (the map's and the toolkit's own share), for
// the screen driver's share as a ratio in one run; the redraw with lines one pixel wide, for the
// share of the wide lines' strokes; the extent and page fit alone (AutoScaleMap).
// The redraw rows also count the device commands of one redraw (all, line segments, polylines).

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdlib>

#include "bench/station_map_survey.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "plots/map/station_map_window.h"
#include "toolkit/graphics/device.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

void openWindowOnce() {
  static const bool opened = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WindowOpen(kDefaultWindowFlags, 0, 0, kWidth, kHeight, 0);
    std::atexit([] { WindowShutdown(); });  // before the application object goes
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

SoundingDatabase& survey() { return bench_support::stationSurvey(); }

PlotFrame& mapFrame() { return bench_support::stationSurveyMap(); }

// Counts the device commands of a redraw by kind: line segments, polylines and all.
class CountingDevice : public GraphicsDevice {
 public:
  void execute(int opcode) override {
    ++all;
    if (opcode == kOpLine) ++lines;
    if (opcode == kOpPolyline) ++polylines;
  }
  int all = 0;
  int lines = 0;
  int polylines = 0;
};

void redraw(benchmark::State& state) {
  openWindowOnce();
  SoundingDatabase& database = survey();
  PlotFrame& frame = mapFrame();
  stateCommon().OpenSounding = 5050;
  stateCommon().OpenProfile = 50;
  for (auto _ : state) RedrawMapWindow(database, frame);

  GraphicsDevices& devices = graphicsDevices();
  GraphicsDevice* const screen = devices.screen;
  CountingDevice counter;
  devices.screen = &counter;
  RedrawMapWindow(database, frame);
  devices.screen = screen;
  state.counters["soundings"] = database.NumSoundings;
  state.counters["profiles"] = database.NumProfiles;
  state.counters["commands"] = counter.all;
  state.counters["lines"] = counter.lines;
  state.counters["polylines"] = counter.polylines;
}

void RedrawMap(benchmark::State& state) { redraw(state); }

// Baseline in the same run: the redraw with no screen device.
void RedrawMapWithoutScreenDriver(benchmark::State& state) {
  openWindowOnce();
  GraphicsDevices& devices = graphicsDevices();
  GraphicsDevice* const screen = devices.screen;
  devices.screen = nullptr;
  redraw(state);
  devices.screen = screen;
}

// The same redraw with lines one pixel wide (the line-width setting 1 in place of 2).
void RedrawMapThinLines(benchmark::State& state) {
  SettingsCommon& settings = settingsCommon();
  const int width = settings.LineWidth;
  settings.LineWidth = 1;
  redraw(state);
  settings.LineWidth = width;
}

void AutoScale(benchmark::State& state) {
  openWindowOnce();
  SoundingDatabase& database = survey();
  PlotFrame frame;
  for (auto _ : state) AutoScaleMap(database, frame);
  state.counters["soundings"] = database.NumSoundings;
}

BENCHMARK(RedrawMap)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawMapWithoutScreenDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(RedrawMapThinLines)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoScale)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
