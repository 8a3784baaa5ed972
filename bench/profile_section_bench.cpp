// The pseudosection of a profile of 1,000 land TEM soundings (20 gates from 0.01 to 10 ms each, their
// apparent resistivities varying along the line) drawn by PlotSection into a 1000 x 700 window
// through the screen driver on Qt's offscreen platform: as a colour grid (style 4) and as filled
// contours (style 2), each with its colour bar. Target: under a 60 Hz frame (16.7 ms); the counter
// "of_60Hz_frame" gives each draw's time as a ratio to that frame in the same run. Beside it,
// BuildProfile of the 1,000 stations (sorting, deep copies of the pairs, ranges and frames).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/section_window.h"
#include "data/data_type.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "plots/profile/profile_building.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/section_plot.h"
#include "util/penplot/pen_plotter.h"

namespace orva {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kStations = 1000;
constexpr int kGates = 20;
constexpr double kFrameMs = 1000.0 / 60.0;

// Station k: a coincident-loop sounding whose voltages fall as t^-2.5, scaled along the line.
SoundingRecord stationOf(int k) {
  SoundingRecord s;
  s.DataType = kCoincidentLoopTEM;
  s.Easting = 10.0f * static_cast<float>(k);
  s.NumPoints = kGates;
  s.NumAbscissae = 1;
  s.NumComponents = 1;
  s.NumSweeps = 1;
  s.LoopSizeX = s.LoopSizeY = 50.0f;
  s.TIME.allocate(kGates, 1);
  s.VOLTS.allocate(kGates, 1);
  s.NSET.allocate(1);
  s.NSET(1) = kGates;
  s.AMPS.allocate(1);
  s.AMPS(1) = 1.0f;
  s.LOGDAT.allocate(1);
  s.LOGDAT(1) = kTrue;
  const float scale = 1.0f + 0.5f * std::sin(0.01f * static_cast<float>(k));
  for (int i = 1; i <= kGates; ++i) {
    const float t = 0.01f * std::pow(10.0f, 3.0f * static_cast<float>(i - 1) / (kGates - 1));
    s.TIME(i, 1) = t;
    s.VOLTS(i, 1) = scale * 1e-3f * std::pow(t, -2.5f);
  }
  return s;
}

struct TemLine {
  SoundingDatabase database;
  std::vector<std::int32_t> selection;
  std::vector<float> distances;
  TemLine() {
    allocateProfileStorage(database);
    int status = 0;
    GrowDatabase(database, kStations, status);
    for (int k = 1; k <= kStations; ++k) {
      database.Soundings(k) = stationOf(k);
      selection.push_back(k);
      distances.push_back(10.0f * static_cast<float>(k));
    }
    database.NumProfiles = 1;
  }
  ProfileRecord& build() {
    ProfileRecord& p = database.Profiles(1);
    p = ProfileRecord{};
    p.ProfileDataType.assign(kCoincidentLoopTEM);
    p.DataPaneMode.assign("SECS");
    p.ModelPaneMode.assign("NONE");
    stateCommon().StationCoordinateChoice = 3;
    BuildProfile(database, p, distances, selection, kStations);
    return p;
  }
};

void buildProfile(benchmark::State& state) {
  TemLine line;
  for (auto _ : state) benchmark::DoNotOptimize(line.build().SoundingCount);
}

void plotSection(benchmark::State& state, int style) {
  openSectionWindow(kWidth, kHeight);
  TemLine line;
  ProfileRecord& p = line.build();
  p.SectionStyle = style;
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PlotPen(1.0f, 0.0f, kPenInitialise);
    PlotFrame frame = p.PseudosectionFrame[0];
    PlotSection(p, 1, 1e20f, -1e20f, frame);
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["of_60Hz_frame"] = total / static_cast<double>(state.iterations()) / kFrameMs;
}

BENCHMARK(buildProfile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plotSection, colour_grid_1000_stations, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plotSection, filled_contours_1000_stations, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orva
