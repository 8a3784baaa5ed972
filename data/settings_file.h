#pragma once
// The settings file: read once at start-up into SettingsCommon and StateCommon, written in full
// once at exit. A text file of key lines ("Window X=  466") under eight section lines, each line
// ended by CR LF; the keys, their layouts and their two orders are the key table
// (data/settings_keys.h), its place data/settings_location.h.
//
// Reading: a line is taken into 256 characters (a longer line is cut; a CR before the LF is
// dropped, so LF-only files read the same). A line containing the text of a key anywhere is taken
// by the first such key of the general key chain; [Windows] keys are read only in order right
// after "[Windows]", "LastDir=" only right after "[Directories]". A value that fails to convert
// ends the reading silently: earlier lines keep their effect, later lines are ignored. A key met
// twice takes its later value.
//
// Writing goes through the work file ".INW" (toolkit/core/file_replacement.h), made afresh,
// written completely, flushed to disk and then renamed over the settings file in one step: the
// old file is never lost to a failed write.

#include <istream>
#include <string>
#include <string_view>

#include "data/settings_keys.h"
#include "data/settings_location.h"
#include "base/fixed_text.h"

namespace orva {

// Reads the settings file of the running program into the process-wide records, and the value of
// "Last File=" into lastFile (blanked once a file opened; left as passed when none opens). Sets
// SettingsWritable: true when the settings file opened or when no file opened, false when only a
// work file left behind by a failed rename opened (it is read but not written over).
void ReadSettings(Name24& lastFile);

// When SettingsWritable is true, writes every key of the process-wide records and lastFile to the
// settings file of the running program, making the per-user settings folder when missing. A
// folder that cannot be written leaves the old file as it was, silently.
void WriteSettings(const Name24& lastFile);

// The same two on given records and places.
void readSettingsAt(const SettingsPlaces& places, SettingsRecords records, Name24& lastFile);
void writeSettingsAt(const SettingsPlaces& places, const SettingsCommon& settings, const StateCommon& state,
                     const Name24& lastFile);

// The line loop of the reader over an open file: sets the fields of the key lines it finds and
// lastFile (blanked first).
void readSettingsLines(std::istream& file, SettingsRecords records, Name24& lastFile);

// The complete file text, CR LF line ends; "LastDir=" appears only for a working directory that
// is not blank.
std::string settingsFileText(const SettingsCommon& settings, const StateCommon& state, const Name24& lastFile,
                             std::string_view workingDirectory);

}  // namespace orva
