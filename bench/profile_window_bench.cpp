// The whole profile window redrawn by DrawProfileWindow into a 1000 x 700 window through the screen
// driver on Qt's offscreen platform: a line of 1,000 central-loop TEM stations 5 m apart, each with
// 16 gates and a three-layer model in thicknesses (a conductive layer whose depth and resistivity
// drift along the line), shown as a pseudosection of apparent resistivity above a depth section of
// the models (two 500 x 250 grids, coloured cells with their colour bars). Target: under a 60 Hz
// frame (16.7 ms); the counter "of_60Hz_frame" gives the redraw's time as a ratio to that frame in
// the same run. Beside it the depth section alone, for its share.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/section_window.h"
#include "bench/tem_line_survey.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "plots/profile/profile_window.h"

namespace orva {
namespace {

constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
constexpr double kSixtyHertzMs = 1000.0 / 60.0;

void drawProfileWindow(benchmark::State& state, const char* dataPane) {
  openSectionWindow(kWindowWidth, kWindowHeight);
  SoundingDatabase database;
  settingsCommon().LSMOOTHP = false;
  ProfileRecord& p = bench_support::buildStationLine(database, dataPane);
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DrawProfileWindow(p, 0);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_60Hz_frame"] = total / static_cast<double>(state.iterations()) / kSixtyHertzMs;
}

BENCHMARK_CAPTURE(drawProfileWindow, pseudosection_over_depth_section, "SECS")->Unit(benchmark::kMillisecond);
// The depth section alone, in a pane of the full height, for its share.
BENCHMARK_CAPTURE(drawProfileWindow, depth_section_alone, "NONE")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
