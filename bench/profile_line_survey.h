#pragma once
// The profile the profile-window benches draw: a line of 1,000 central-loop TEM stations 5 m apart,
// each with 16 gates and a three-layer model in thicknesses (100 ohm-m over a conductor of
// 5..15 ohm-m at 20..40 m over 300 ohm-m, its depth and resistivity drifting along the line), built
// into a database of its own with the given pane modes and its ranges laid out.

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "plots/profile/profile_building.h"
#include "plots/profile/profile_ranges.h"

namespace orva::bench_support {

constexpr int kLineStations = 1000;
constexpr int kLineStationGates = 16;
constexpr float kLineStationSpacing = 5.0f;  // m

// Station k: late-time voltages of a half-space whose resistivity drifts along the line, and its
// model.
inline SoundingRecord lineStation(int k) {
  const float drift = std::sin(0.006f * static_cast<float>(k));
  SoundingRecord s;
  s.DataType = kCentralLoopTEM;
  s.Easting = kLineStationSpacing * static_cast<float>(k);
  s.NumPoints = kLineStationGates;
  s.NumAbscissae = 1;
  s.NumComponents = 1;
  s.NumSweeps = 1;
  s.LoopSizeX = s.LoopSizeY = 40.0f;
  s.TIME.allocate(kLineStationGates, 1);
  s.VOLTS.allocate(kLineStationGates, 1);
  s.NSET.allocate(1);
  s.NSET(1) = kLineStationGates;
  s.AMPS.allocate(1);
  s.AMPS(1) = 2.0f;
  s.LOGDAT.allocate(1);
  s.LOGDAT(1) = kTrue;
  for (int g = 1; g <= kLineStationGates; ++g) {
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

// The database of the line, its one profile built with the data and model pane modes given.
inline void buildLineSurvey(SoundingDatabase& database, std::string_view dataPane, std::string_view modelPane) {
  allocateProfileStorage(database);
  int status = 0;
  GrowDatabase(database, kLineStations, status);
  std::vector<std::int32_t> positions;
  std::vector<float> along;
  for (int k = 1; k <= kLineStations; ++k) {
    database.Soundings(k) = lineStation(k);
    positions.push_back(k);
    along.push_back(kLineStationSpacing * static_cast<float>(k));
  }
  database.NumProfiles = 1;
  ProfileRecord& p = database.Profiles(1);
  p.ProfileDataType.assign(kCentralLoopTEM);
  p.DataPaneMode.assign(dataPane);
  p.ModelPaneMode.assign(modelPane);
  p.SectionStyle = 4;
  p.ModelSectionStyle = 4;
  stateCommon().StationCoordinateChoice = 3;
  settingsCommon().LSMOOTHP = false;
  BuildProfile(database, p, along, positions, kLineStations);
  ProfileAxisRanges(p);
  ProfileValueRange(p);
}

}  // namespace orva::bench_support
