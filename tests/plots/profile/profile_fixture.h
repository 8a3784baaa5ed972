#pragma once
// Profiles built in code for the profile tests: soundings at stations along a line, built into a
// profile through BuildProfile, with the map's and profile window's switches of a fresh program.

#include "data/data_type.h"
#include "data/state_common.h"
#include "plots/profile/profile_building.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace orva::testing_support
