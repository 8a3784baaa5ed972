#pragma once
// A profile database file for the shell tests, written into the current folder through the
// program's own writer: soundings S1..S5 (the data tests' fixture pairs, each with a little data of
// its own), the profile "LINE" over all five in order, and the open sounding and profile the file
// keeps.

#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "tests/data/database_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace orva::testing_support {

inline constexpr int kFixtureSoundings = 5;

// Writes <name>.OVP; openSounding and openProfile are the numbers the file keeps.
inline void writeFixtureDatabase(const std::string& name, int openSounding, int openProfile) {
  SoundingDatabase database;
  resetDocumentState(database);
  addNamedSoundings(database, {"S1", "S2", "S3", "S4", "S5"});
  addProfile(database, "LINE", {1, 2, 3, 4, 5});
  database.DatabaseName.assign(name);
  stateCommon().OpenSounding = openSounding;
  stateCommon().OpenProfile = openProfile;
  PlotFrame mapFrame;
  InversionControls controls{0.98f, 1.0f, 9};
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", {}, cancel);
  ASSERT_FALSE(cancel);
  stateCommon() = StateCommon{};
}

}  // namespace orva::testing_support
