#pragma once
// Profiles built in code for the profile tests: soundings at stations along a line, built into a
// profile through BuildProfile, with the map's and profile window's switches of a fresh program.

#include "data/data_type.h"
#include "data/state_common.h"
#include "plots/profile/profile_building.h"
#include "plots/profile/profile_ranges.h"
#include "data/profiles.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orva::testing_support {

// A Schlumberger sounding of one sweep at (easting, northing) with apparent resistivities a * spacing
// over the spacings 1, 10, 100 m (so that every interpolation between its points is exact).
inline SoundingRecord linearDcSounding(float easting, float northing, float a) {
  SoundingRecord s = soundingOf(kSchlumbergerArray, {{1.0f, 10.0f, 100.0f}}, {{a * 1.0f, a * 10.0f, a * 100.0f}});
  s.Easting = easting;
  s.Northing = northing;
  s.NumSweeps = 1;
  s.NSET.allocate(1);
  s.NSET(1) = 3;
  s.LOGDAT.allocate(1);
  s.LOGDAT(1) = kTrue;
  return s;
}

// Builds the database's profile k (made empty first) over the database positions with the
// along-line distances given, with the station coordinate choice (1 easting, 2 northing, 3 along
// the line from `start`).
inline ProfileRecord& builtProfile(SoundingDatabase& database, const std::vector<std::int32_t>& positions,
                                   const std::vector<float>& distances, int choice = 3, float start = 0.0f) {
  if (database.NumProfiles < 1) database.NumProfiles = 1;
  ProfileRecord& profile = database.Profiles(1);
  profile = ProfileRecord{};
  profile.ProfileName.assign("LINE 1");
  profile.ProfileDataType = database.Soundings(positions.front()).DataType;
  profile.DataPaneMode.assign("ZABO");
  profile.ModelPaneMode.assign("ZABO");
  stateCommon().StationCoordinateChoice = choice;
  stateCommon().ProfileStartValue = start;
  EXPECT_EQ(BuildProfile(database, profile, distances, positions, static_cast<int>(positions.size())), 0);
  return profile;
}

// The EM conductivity soundings of the cover-crop transect (fixtures/samples/coverCropTransect.csv,
// a CMD Mini-Explorer at 30 kHz on the ground): one sounding per station of the three coil
// spacings 0.32, 0.71 and 1.18 m, component 1 the horizontal dipoles (VCP), component 2 the
// vertical dipoles (HCP), in mS/m; added to the database as "CC x" with x the station's easting.
inline std::vector<std::int32_t> addCoverCropTransect(SoundingDatabase& database) {
  std::ifstream in("fixtures/samples/coverCropTransect.csv");
  std::string line;
  std::getline(in, line);  // the column names
  std::vector<std::int32_t> positions;
  while (std::getline(in, line)) {
    std::vector<float> v;
    std::stringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) v.push_back(std::stof(field));
    if (v.size() < 9) continue;
    SoundingRecord s = soundingOf(kEmConductivityData, {{30000.0f, 30000.0f, 30000.0f}, {0.32f, 0.71f, 1.18f}, {0.0f, 0.0f, 0.0f}},
                                  {{v[3], v[4], v[5]}, {v[6], v[7], v[8]}});
    s.Easting = v[0];
    s.Northing = v[1];
    s.Elevation = v[2];
    s.NumSweeps = 1;
    s.NSET.allocate(1);
    s.NSET(1) = 3;
    s.LOGDAT.allocate(2);
    s.DataUnit.assign("(mS/m)");
    positions.push_back(addStation(database, std::move(s), "CC " + std::to_string(static_cast<int>(v[0]))));
  }
  return positions;
}

// The example database's Metzabok profile opened as the profile window opens it (working copies
// made), its frames laid out for the data pane alone in the mode given.
inline ProfileRecord& openMetzabok(MapDocument& doc, std::string_view dataPane) {
  EXPECT_TRUE(doc.loadExamples());
  ProfileRecord& p = doc.database.Profiles(1);
  EXPECT_EQ(AllocProfileArrays(p, doc.database), 0);
  p.DataPaneMode.assign(dataPane);
  p.ModelPaneMode.assign("NONE");
  ProfileAxisRanges(p);
  return p;
}

}  // namespace orva::testing_support
