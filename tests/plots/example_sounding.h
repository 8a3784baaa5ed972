#pragma once
// A sounding of the example database (examples/EXAMPLES.OVP, field data with fitted models), read
// through the program's reader; the tests run in tests/.

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace orva::testing_support {

// The example database's sounding of that name; an empty record (and a test failure) when the
// file or the sounding cannot be had.
inline SoundingRecord exampleSounding(std::string_view name) {
  const std::filesystem::path file = std::filesystem::absolute("../examples/EXAMPLES.OVP");
  SoundingDatabase database;
  if (allocateProfileStorage(database) != 0) return {};
  PlotFrame mapFrame;
  InversionControls controls;
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", file.string(), cancel);
  EXPECT_FALSE(cancel) << file;
  for (int k = 1; !cancel && k <= database.NumSoundings; ++k) {
    if (database.Soundings(k).SoundingName.trimmed() == name) return database.Soundings(k);
  }
  ADD_FAILURE() << "no sounding " << name << " in " << file;
  return {};
}

}  // namespace orva::testing_support
