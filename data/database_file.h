#pragma once
// Writing and reading the records of the profile database file at an open file's position (the
// command routine ProfileFileIO opens, names and closes the file).

#include "data/sounding_database.h"
#include "data/sounding_file_reader.h"
#include "data/sounding_file_types.h"
#include "util/plot_labels.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kDatabaseMagic = "OVProfil";

// The database name a file gives: its name without folders ("/" or "\"), up to its first "." (the
// whole name when "." is missing or first), cut to 24 bytes; a UTF-8 name (as the file system
// spells it) keeps its bytes and is cut before a character the cut would split.
Name24 databaseNameOfFile(std::string_view fileName);

// Writes the whole file from the magic word to "ENDFILE " and sends the last of it to the file.
// Stops at the first failed write, after its message, which names the file wherever the failure
// happened: "WRITE ERROR IN FILE " + fileName (trimmed) + " AT BYTE " + position (I8) + ": " +
// the system's reason (reportFileWriteError, data/record_sink.h). Answers whether the end record
// was written and everything reached the file.
bool writeDatabaseFile(std::int32_t file, SoundingDatabase& database, const PlotFrame& mapFrame,
                       const InversionControls& controls, std::string_view fileName);

// What a database file holds, read aside: the open document takes it only once the reading is
// done (takeDatabaseFileContent), so a reading writes nothing of the document or of any
// process-wide record.
struct DatabaseFileContent {
  // The database named after the file: its head, soundings, frames and names; its profiles
  // 1..NumProfiles in a list of their own with room for all the file declares, which the
  // document's profile storage takes.
  SoundingDatabase database;
  PlotFrame mapFrame{};
  InversionControls controls{};   // those of the last sounding read
  PlotLabels labels;
  std::int32_t openSounding = 0;  // a sounding of the database, or 0
  std::int32_t openProfile = 0;   // a profile of the database, or 0
  LastFemGeometry femGeometry;    // that of the last frequency-EM coil sounding read
  bool soundingsRead = false;     // the soundings record was read: the file is the last file
  // What of the file was not read, in words ("soundings 2 to 5"; parts joined by "; "); empty when
  // the reading did not stop short of anything.
  std::string notRead;
};

// What a reading starts from: the document's words that a file may leave out or fill only in part
// (the database head, the starting IP value, the stored model-on-data switch, the map frame, the
// inversion controls, the labels' arrays and pens, the last FEM geometry), no labels and nothing
// open, no soundings or profiles.
DatabaseFileContent databaseFileContentFor(const SoundingDatabase& database, const PlotFrame& mapFrame,
                                           const InversionControls& controls);

enum class DatabaseReadResult {
  kNotDatabaseFile,  // the magic word was wrong or unreadable (message shown)
  kIncomplete,       // a failure was shown; what was read before it is in the content
  kComplete,         // read to "ENDFILE " without a failure
};

// Whether the file holds the database file's magic word at its position: when not, the message
// of readDatabaseFile has been shown. The position is left as it was.
bool isDatabaseFile(std::int32_t file, std::string_view fileName);

// Reads the whole file into the content, whose database is named after the file (the stored name
// is not kept). A head record ("DATAHEAD") gives up what was read before it, labels and open
// numbers included, also when it is of a newer version. The content stays consistent after every
// record: its counts never exceed its storage, and the open numbers name existing entries or are 0.
// Every profile the file declares is read, as many as its bytes can hold. A sounding image that
// cannot be read ends the soundings with one message, which names the sounding and its fault; the
// images after it are passed over by their records' lengths, so that the profiles and labels after
// them are still read (when they cannot be passed over, nothing after them is).
DatabaseReadResult readDatabaseFile(std::int32_t file, std::string_view fileName, DatabaseFileContent& content);

// Makes the content the document: the database (the profiles moved into the database's own
// storage, whose room stays, grown to the file's profiles when they need more), the map frame, the inversion controls, the plot labels, the open
// numbers, the last FEM geometry and, when soundings were read, the last-file name. Nothing is
// copied that can be moved. The caller has emptied the database first (ClearDatabase, which
// closes the windows that show it); the content is spent (moved from) afterwards.
void takeDatabaseFileContent(DatabaseFileContent& content, SoundingDatabase& database, PlotFrame& mapFrame,
                             InversionControls& controls);

}  // namespace orva
