// The whole profile window redrawn by DrawProfileWindow into a 1000 x 700 window through the screen
// driver on Qt's offscreen platform: a line of 1,000 central-loop TEM stations 5 m apart, each with
// 16 gates and a three-layer model in thicknesses (a conductive layer whose depth and resistivity
// drift along the line), shown as a pseudosection of apparent resistivity above a depth section of
// the models (two 500 x 250 grids, coloured cells with their colour bars). Target: under a 60 Hz
// frame (16.7 ms); the counter "of_60Hz_frame" gives the redraw's time as a ratio to that frame in
// the same run. Beside it the depth section alone, for its share.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/section_window.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "plots/profile/profile_building.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"

namespace orva {
namespace {

constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
constexpr int kLineStations = 1000;
constexpr int kStationGates = 16;
constexpr float kStationSpacing = 5.0f;  // m
constexpr double kSixtyHertzMs = 1000.0 / 60.0;

// Station k: late-time voltages of a half-space whose resistivity drifts along the line, and a
// model of 100 ohm-m over a conductor of 5..15 ohm-m at 20..40 m over 300 ohm-m.
SoundingRecord modelledStation(int k) {
  const float drift = std::sin(0.006f * static_cast<float>(k));
  SoundingRecord s;
  s.DataType = kCentralLoopTEM;
  s.Easting = kStationSpacing * static_cast<float>(k);
  s.NumPoints = kStationGates;
  s.NumAbscissae = 1;
  s.NumComponents = 1;
  s.NumSweeps = 1;
  s.LoopSizeX = s.LoopSizeY = 40.0f;
  s.TIME.allocate(kStationGates, 1);
  s.VOLTS.allocate(kStationGates, 1);
  s.NSET.allocate(1);
  s.NSET(1) = kStationGates;
  s.AMPS.allocate(1);
  s.AMPS(1) = 2.0f;
  s.LOGDAT.allocate(1);
  s.LOGDAT(1) = kTrue;
  for (int g = 1; g <= kStationGates; ++g) {
    const float t = 0.02f * std::pow(1.5f, static_cast<float>(g - 1));
    s.TIME(g, 1) = t;
    s.VOLTS(g, 1) = (2.0f + drift) * 1e-3f * std::pow(t, -2.5f);
  }
  ModelRecord m;
  m.NumLayers = 3;
  m.PropsPerLayer = 1;
  m.NumParams = 5;
  m.PAR.allocate(5);
  m.PAR(1) = 100.0f;
  m.PAR(2) = 10.0f + 5.0f * drift;
  m.PAR(3) = 300.0f;
  m.PAR(4) = 30.0f + 10.0f * drift;  // thicknesses
  m.PAR(5) = 15.0f;
  PutModel(s, m);
  return s;
}

void drawProfileWindow(benchmark::State& state, const char* dataPane) {
  openSectionWindow(kWindowWidth, kWindowHeight);
  SoundingDatabase database;
  allocateProfileStorage(database);
  int status = 0;
  GrowDatabase(database, kLineStations, status);
  std::vector<std::int32_t> positions;
  std::vector<float> along;
  for (int k = 1; k <= kLineStations; ++k) {
    database.Soundings(k) = modelledStation(k);
    positions.push_back(k);
    along.push_back(kStationSpacing * static_cast<float>(k));
  }
  database.NumProfiles = 1;
  ProfileRecord& p = database.Profiles(1);
  p.ProfileDataType.assign(kCentralLoopTEM);
  p.DataPaneMode.assign(dataPane);
  p.ModelPaneMode.assign("SECS");
  p.SectionStyle = 4;
  p.ModelSectionStyle = 4;
  stateCommon().StationCoordinateChoice = 3;
  settingsCommon().LSMOOTHP = false;
  BuildProfile(database, p, along, positions, kLineStations);
  ProfileAxisRanges(p);
  ProfileValueRange(p);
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
