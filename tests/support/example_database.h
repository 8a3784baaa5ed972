#pragma once
// The example database (examples/EXAMPLES.OVP, made by tools/make_examples) read through the
// program's reader without windows, as the tests find it from their working folder tests/.

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"

#include <cstddef>
#include <filesystem>
#include <string>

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

// Two bytes of the example database 128 bytes apart, both 0, that another program raises by one
// in place: the file's size stays, and so would a sum of its 8-byte words in sixteen lanes (the
// checksum this program once kept, which such an edit left as it was).
inline constexpr std::size_t kExampleRaisedByte = 1032;
inline constexpr std::size_t kExampleRaisedDistance = 128;

// The shell command that raises those two bytes of the file by one in place.
inline std::string raiseTwoExampleBytesInPlace(const std::string& file) {
  std::string command;
  for (const std::size_t at : {kExampleRaisedByte, kExampleRaisedByte + kExampleRaisedDistance}) {
    command += std::string(command.empty() ? "" : " && ") + "printf '\\001' | dd of=" + file + " bs=1 seek=" +
               std::to_string(at) + " conv=notrunc status=none";
  }
  return command;
}

// The example database's bytes as that command leaves them.
inline void raiseTwoExampleBytes(std::string& bytes) {
  ++bytes[kExampleRaisedByte];
  ++bytes[kExampleRaisedByte + kExampleRaisedDistance];
}

}  // namespace orva::testing_support
