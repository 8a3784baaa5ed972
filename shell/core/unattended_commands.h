#pragma once
// The command line's words as the program reads them: what argument 1 names, the commands of an
// unattended run, the values of SMOOTH and the lines of the run log. Pure text routines: they read
// and make text and touch nothing else.

#include "base/fixed_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva {

// What argument 1 names, by the first of these its upper-cased text holds anywhere: ".OVP" a profile
// database, ".USF" a USF file, ".EDI" an EDI file; anything else (or nothing) is none of them.
enum class FirstArgument { Database, UsfFile, EdiFile, Other };
FirstArgument firstArgumentKind(std::string_view argument);

// Whether the command line asks for an unattended run: argument 2 is not blank and argument 1 is no
// EDI file (whose import is always interactive). Argument 1 then names a database or a USF file, or
// a database without its extension (databaseNameWithExtension), or the run cannot start. arguments:
// the words after the program's path.
bool asksForUnattendedRun(const std::vector<std::string>& arguments);

// A database named as the Open command takes a typed name: a file name without an extension gets
// ".OVP". Empty when the name has an extension (or no file name): it names no database.
std::string databaseNameWithExtension(std::string_view argument);

// A command word of an unattended run as the program reads it: control characters and "," become
// blanks, letters a..z upper case.
std::string unattendedWord(std::string_view argument);

// The command of such a word, by the first test it passes: blank or holding "EXIT" ends the run
// (the database written); "EXPORTSMOOTH" writes the smooth models; "BATCH" does nothing; "SMOOTH"
// fits smooth models; anything else is unknown.
enum class UnattendedCommand { Exit, ExportSmooth, Batch, Smooth, Unknown };
UnattendedCommand unattendedCommandOf(std::string_view word);

// SMOOTH's four values: the smooth layer count and the starting models' least and greatest depth
// and starting resistivity (the database's SmoothCount, SmoothSetting1, 2 and 3).
struct SmoothValues {
  int layers = 0;
  float minimumDepth = 0.0f;
  float maximumDepth = 0.0f;
  float startingValue = 0.0f;
};

// Reads them from a SMOOTH word: its first six characters passed over, then four blank-separated
// words, each read whole, the first as an integer, the others as reals. False when a word is
// missing or cannot be read (values then as far as read).
bool readSmoothValues(std::string_view word, SmoothValues& values);

// Valid: a positive layer count and three positive reals.
bool smoothValuesValid(const SmoothValues& values);

// The run log's line of BATCH, which starts no batch process: why there is nothing to do, with how
// many of the database's soundings carry a batch flag, and what marks soundings and runs them.
std::string batchNothingToDoLine(int flaggedSoundings, int soundings);

// The run log's lines (without their line end): "Unknown command string: " + the word as 256
// characters; "INVALID SMOOTH PARAMETER:" + the count (I5) + the three reals (F11.2).
std::string unknownCommandLine(std::string_view word);
std::string invalidSmoothLine(const SmoothValues& values);

struct DatabaseSave;

// The run log's line of a database save (data/profile_file.h), "written" only for a file that has
// taken the old one's place: "Database written: " + the file, with ", but it could not be made
// safe on disk (" + why + "): a power loss may still lose it" when its place was not made durable
// and "; the other database of its name kept as " + the backup when one was kept; else "The
// database could not be written: " + why. A database file left as it is, the database written
// beside it, is named with what became of it: "Database written: DB.new.OVP, beside DB.OVP, which
// another program changed during the run (another file took its place) and which was left as it
// is", or, its name unable to take the database, "Database written: DB.new.OVP, beside DB.OVP,
// which could not take it (" + why + ")". When nothing beside it could be written either, every
// place tried: "The database was written nowhere. Tried: DB.OVP (" + why + "); DB.new.OVP (" + why
// + ")".
std::string databaseSaveLine(const DatabaseSave& save);

}  // namespace orva
