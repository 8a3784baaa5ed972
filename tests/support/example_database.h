#pragma once
// The example database (examples/EXAMPLES.OVP: field soundings with fitted models and the profile
// it opens with) read through the program's reader, for the tests that need real soundings. The
// tests run in tests/.

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"

#include <filesystem>

namespace orva::testing_support {

// Where the example database is, from the folder the tests run in.
inline std::filesystem::path exampleDatabaseFile() { return std::filesystem::absolute("../examples/EXAMPLES.OVP"); }

// The database read from the file (the example database unless said), with its map frame and
// inversion controls; false when it could not be read whole.
struct ExampleDatabase {
  SoundingDatabase database;
  PlotFrame mapFrame;
  InversionControls controls;

  bool read(const std::filesystem::path& file = exampleDatabaseFile()) {
    if (allocateProfileStorage(database) != 0) return false;
    WindowlessView view;
    bool cancel = true;
    ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", file.string(), cancel);
    return !cancel;
  }
};

}  // namespace orva::testing_support
