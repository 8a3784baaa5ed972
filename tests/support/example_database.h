#pragma once
// The example database (examples/EXAMPLES.OVP, made by tools/make_examples) read through the
// program's reader without windows, as the tests find it from their working folder tests/.

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"

#include <filesystem>

namespace orva::testing_support {

inline std::filesystem::path exampleDatabaseFile() { return std::filesystem::absolute("../examples/EXAMPLES.OVP"); }

// Loads a database file into the database (its profile storage made by the caller) and the map
// frame; cancel as the reader leaves it.
inline void loadDatabaseFile(SoundingDatabase& database, PlotFrame& mapFrame, const std::filesystem::path& file,
                             bool& cancel) {
  InversionControls controls;
  WindowlessView view;
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", file.string(), cancel);
}

// The same for the example database.
inline void loadExampleDatabase(SoundingDatabase& database, PlotFrame& mapFrame, bool& cancel) {
  loadDatabaseFile(database, mapFrame, exampleDatabaseFile(), cancel);
}

}  // namespace orva::testing_support
