#pragma once
// Writing and reading the records of the profile database file at an open file's position (the
// command routine ProfileFileIO opens, names and closes the file).

#include "data/document_view.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"
#include "base/logical.h"

#include <cstdint>
#include <string_view>

namespace orva {

inline constexpr std::string_view kDatabaseMagic = "OVProfil";

// The database name a file gives: its name without folders ("/" or "\"), up to its first "." (the
// whole name when "." is missing or first), cut to 24 characters.
Name24 databaseNameOfFile(std::string_view fileName);

// The model-on-data switch stored in every embedded sounding image: a word of the database file's
// own, 0 until a database is read and then the value of the last sounding read.
Logical& databaseModelOnData();

// Writes the whole file from the magic word to "ENDFILE " and sends the last of it to the file.
// Stops at the first failed write, after its message, which names the file wherever the failure
// happened: "WRITE ERROR IN FILE " + fileName (trimmed) + " AT BYTE " + position (I8) + ": " +
// shortfall (I8). Answers whether the end record was written and everything reached the file.
bool writeDatabaseFile(std::int32_t file, SoundingDatabase& database, const PlotFrame& mapFrame,
                       const InversionControls& controls, std::string_view fileName);

enum class DatabaseReadResult {
  kNotDatabaseFile,  // the magic word was wrong (message shown); the database is untouched
  kIncomplete,       // a failure was shown; what was read before it stays, not `Saved`
  kComplete,         // read to "ENDFILE " without a failure; `Saved`
};

// Reads the whole file into the database (emptied first through ClearDatabase and the view), the map frame, the inversion controls, the plot labels
// and the open-sounding and open-profile numbers. The database in memory stays consistent after
// every record: its counts never exceed its storage, and the open numbers name existing entries
// or are 0.
DatabaseReadResult readDatabaseFile(DocumentView& view, std::int32_t file, SoundingDatabase& database,
                                    PlotFrame& mapFrame, InversionControls& controls, std::string_view fileName);

}  // namespace orva
