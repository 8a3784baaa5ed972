#pragma once
// A sounding of the example database (tests/support/example_database.h).

#include "tests/support/example_database.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orva::testing_support {

// The example database's sounding of that name; an empty record (and a test failure) when the
// file or the sounding cannot be had.
inline SoundingRecord exampleSounding(std::string_view name) {
  SoundingDatabase database;
  PlotFrame mapFrame;
  bool cancel = true;
  if (allocateProfileStorage(database) == 0) loadExampleDatabase(database, mapFrame, cancel);
  if (cancel) {
    ADD_FAILURE() << "the example database cannot be read: " << exampleDatabaseFile();
    return {};
  }
  for (int k = 1; k <= database.NumSoundings; ++k) {
    if (database.Soundings(k).SoundingName.trimmed() == name) return database.Soundings(k);
  }
  ADD_FAILURE() << "no sounding " << name << " in the example database";
  return {};
}

}  // namespace orva::testing_support
