#pragma once
// Databases for the database, profile and database-file tests: soundings made by GrowDatabase and
// named, each with a little data so copies can be told apart, and profiles over given positions.

#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "tests/data/sounding_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace orva::testing_support {

// Start-up state: profile storage made, nothing open.
inline void resetDocumentState(SoundingDatabase& database) {
  database = SoundingDatabase{};
  ASSERT_EQ(allocateProfileStorage(database), 0);
  StateCommon& state = stateCommon();
  state.OpenSounding = 0;
  state.OpenProfile = 0;
  state.SoundingWindow = 0;
  state.ProfileWindow = 0;
}

// Appends soundings of the given names; each has the fixture's data with VOLTS(1, 1) = its
// position, and frames whose XOrigin is its position.
inline void addNamedSoundings(SoundingDatabase& database, std::initializer_list<const char*> names) {
  int status = 0;
  const int first = database.NumSoundings + 1;
  GrowDatabase(database, static_cast<int>(names.size()), status);
  ASSERT_EQ(status, 0);
  int k = first;
  for (const char* name : names) {
    SoundingRecord& sounding = database.Soundings(k);
    SmoothTwin& twin = database.Twins(k);
    ASSERT_EQ(makeFixturePair(sounding, twin), 0);
    sounding.SoundingName = name;
    sounding.VOLTS(1, 1) = static_cast<float>(k);
    database.SoundingNames(k) = name;
    for (int f = 1; f <= 2; ++f) {
      database.DataFrames(f, k).XOrigin = static_cast<float>(k);
      database.ModelFrames(f, k).YOrigin = static_cast<float>(k);
    }
    ++k;
  }
}

// Appends a profile over the given database positions, with distances 10, 20, ... in that order.
inline ProfileRecord& addProfile(SoundingDatabase& database, const char* name, std::vector<int> positions) {
  const int p = ++database.NumProfiles;
  ProfileRecord& profile = database.Profiles(p);
  profile = ProfileRecord{};
  profile.ProfileName = name;
  database.ProfileNames(p) = name;
  profile.SoundingCount = static_cast<int>(positions.size());
  EXPECT_EQ(AllocProfilePositions(profile), 0);
  for (int i = 1; i <= profile.SoundingCount; ++i) {
    const int j = positions[static_cast<std::size_t>(i - 1)];
    profile.DatabaseIndex(i) = j;
    profile.Distance(i) = 10.0f * static_cast<float>(i);
    profile.Easting(i) = 100.0f + static_cast<float>(i);
    if (j >= 1 && j <= database.NumSoundings) profile.SoundingNames(i) = database.SoundingNames(j);
  }
  return profile;
}

// The sounding names that a profile's positions show, through the database.
inline std::vector<std::string> namesShownBy(SoundingDatabase& database, const ProfileRecord& profile) {
  std::vector<std::string> names;
  for (int i = 1; i <= positionCount(profile); ++i) {
    const int j = profile.DatabaseIndex(i);
    names.push_back(isSoundingPosition(database, j) ? database.Soundings(j).SoundingName.str() : "-");
  }
  return names;
}

inline std::vector<int> indicesOf(const ProfileRecord& profile) {
  std::vector<int> indices;
  for (int i = 1; i <= positionCount(profile); ++i) indices.push_back(profile.DatabaseIndex(i));
  return indices;
}

inline std::vector<std::string> databaseNames(const SoundingDatabase& database) {
  std::vector<std::string> names;
  for (int i = 1; i <= database.NumSoundings; ++i) names.push_back(database.Soundings(i).SoundingName.str());
  return names;
}

}  // namespace orva::testing_support
