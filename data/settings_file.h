#pragma once
// The settings file: read once at start-up into SettingsCommon and StateCommon, written in full
// once at exit. A text file of key lines ("Window X=  466") under eight section lines, each line
// ended by CR LF; the keys, their layouts and their two orders are the key table
// (data/settings_keys.h), its place data/settings_location.h.
//
// Reading: a line is taken into 256 characters (a longer line is cut; a CR before the LF is
// dropped, so LF-only files read the same). A line that begins with a key of the general key chain
// is that key's; any other line containing the text of a key is taken by the first such key of
// the chain. [Windows] keys are read only in order right after "[Windows]", "LastDir=" only right
// after "[Directories]". A value that fails to convert passes its line over (the field keeps its
// value) and the reading goes on; the lines passed over are noted for the debug log. A key met
// twice takes its later value.
//
// Writing: every value is written so that the reader takes it back. A value too wide for its
// layout is written at its own width (an integer of more than five digits, a real in exponent
// form with the digits a float needs), never as asterisks; a value that no text gives back is
// held to the nearest one that does (an integer below -999999999 to that, an infinite real to the
// largest float) or, not being a number, written as the key's start value. In a list (KCALC=,
// VParam=) every value is set off by a blank.
//
// The file goes through the work file ".INW" (toolkit/core/file_replacement.h), made afresh beside
// the file the settings path leads to (through a link, the linked file's folder), written
// completely, flushed to disk and then renamed over the settings file in one step: the old file is
// never lost to a failed write. A write that fails is reported in the debug log.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings_keys.h"
#include "data/settings_location.h"
#include "base/fixed_text.h"

namespace orva {

// What a reading of the settings file leaves the caller to tell.
struct SettingsReading {
  // The debug log's lines about the lines passed over ("Settings file " + path + ", line " + number
  // + " passed over, its value does not convert: " + the line), which the shell writes once the log
  // is open (its place and mode are settings).
  std::vector<std::string> notes;
  // Why nothing was read from a settings file that is there, for the user: empty when nothing was
  // refused. A name that names no file (a named pipe, whose open would wait for a writer for ever,
  // a device such as /dev/zero, which never ends, a socket, a folder) is refused before it is
  // opened, as every reader refuses one: "CANNOT OPEN FILE: " + path, CR LF, "IT IS A NAMED PIPE,
  // NOT A FILE" (or what it names), CR LF and "The program starts with its built-in settings;
  // they are not saved when it ends." A file that is there and does not open says why in the
  // system's words in place of the second line ("Permission denied" for a file the user may not
  // read; "It is a link to " + where it leads + ": No such file or directory" for a link that leads
  // nowhere, unless a work file a failed rename left where it leads is read instead;
  // openFailureReason of toolkit/core/file_kind.h). SettingsWritable is then false: nothing is
  // written over it.
  std::string refusal;
};

// Reads the settings file of the running program into the process-wide records, and the value of
// "Last File=" into lastFile (blanked once a file opened; left as passed when none opens). Sets
// SettingsWritable: true when the settings file opened or when nothing of its name or its work
// file's is there, false when only a work file left behind by a failed rename opened (it is read
// but not written over) or a file was refused.
SettingsReading ReadSettings(Name24& lastFile);

// When SettingsWritable is true, writes every key of the process-wide records and lastFile to the
// settings file of the running program, making the per-user settings folder when missing. A
// failure leaves the old file as it was; the user is told nothing, the debug log gets the line
// "Settings file " + path + " not written: " + what failed and the system's reason.
void WriteSettings(const Name24& lastFile);

// The same two on given records and places.
SettingsReading readSettingsAt(const SettingsPlaces& places, SettingsRecords records, Name24& lastFile);
void writeSettingsAt(const SettingsPlaces& places, const SettingsCommon& settings, const StateCommon& state,
                     const Name24& lastFile);

// A line the reader passed over: its value does not convert.
struct SettingsLinePassedOver {
  int number = 0;    // from 1
  std::string text;  // as read (at most 256 characters), trailing blanks cut
  bool operator==(const SettingsLinePassedOver&) const = default;
};

// The line loop of the reader over an open file: sets the fields of the key lines it finds and
// lastFile (blanked first); gives the lines passed over.
std::vector<SettingsLinePassedOver> readSettingsLines(std::istream& file, SettingsRecords records, Name24& lastFile);

// The complete file text, CR LF line ends; "LastDir=" appears only for a working directory that
// is not blank.
std::string settingsFileText(const SettingsCommon& settings, const StateCommon& state, const Name24& lastFile,
                             std::string_view workingDirectory);

}  // namespace orva
