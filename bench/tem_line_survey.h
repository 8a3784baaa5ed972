#pragma once
// The line the profile benches draw: 1,000 central-loop TEM stations 5 m apart, each with 16 gates
// and a three-layer model in thicknesses (a conductive layer whose depth and resistivity drift
// along the line), gathered into one profile of the database, its ranges set.

#include "data/data_type.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "plots/profile/profile_building.h"
#include "plots/profile/profile_ranges.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace orva::bench_support {

constexpr int kLineStations = 1000;
constexpr int kStationGates = 16;
constexpr float kLineStationSpacing = 5.0f;  // m

// Station k: late-time voltages of a half-space whose resistivity drifts along the line, and a
// model of 100 ohm-m over a conductor of 5..15 ohm-m at 20..40 m over 300 ohm-m.
inline SoundingRecord modelledStation(int k) {
  const float drift = std::sin(0.006f * static_cast<float>(k));
  SoundingRecord s;
  s.DataType = kCentralLoopTEM;
  s.Easting = kLineStationSpacing * static_cast<float>(k);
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

// The line's stations as the database's soundings and its profile 1, the data pane in the mode
// given over a depth section of the models (grid styles), its ranges set.
inline ProfileRecord& buildStationLine(SoundingDatabase& database, std::string_view dataPane) {
  allocateProfileStorage(database);
  int status = 0;
  GrowDatabase(database, kLineStations, status);
  std::vector<std::int32_t> positions;
  std::vector<float> along;
  for (int k = 1; k <= kLineStations; ++k) {
    database.Soundings(k) = modelledStation(k);
    positions.push_back(k);
    along.push_back(kLineStationSpacing * static_cast<float>(k));
  }
  database.NumProfiles = 1;
  ProfileRecord& p = database.Profiles(1);
  p.ProfileDataType.assign(kCentralLoopTEM);
  p.DataPaneMode.assign(dataPane);
  p.ModelPaneMode.assign("SECS");
  p.SectionStyle = 4;
  p.ModelSectionStyle = 4;
  stateCommon().StationCoordinateChoice = 3;
  BuildProfile(database, p, along, positions, kLineStations);
  ProfileAxisRanges(p);
  ProfileValueRange(p);
  return p;
}

}  // namespace orva::bench_support
