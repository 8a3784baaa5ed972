#pragma once
// The well-log file (".WLX"): the magic word "WELLLOGX", then as tagged records the log's fixed
// fields ("WELLHEAD", 50 bytes), the three frames ("WLOGAXES", 444 bytes), the sample arrays
// ("DEPTH   ", "RHO     ", "RHOV    " and "RCUM    " when the log has vertical resistivity,
// "SCUM    "), the boundary slots ("IBOUND  ") and the end record "ENDFILE ".

#include "data/document_view.h"
#include "data/sounding_file_types.h"
#include "data/well_log_record.h"

#include <cstdint>
#include <string_view>

namespace orva {

// Writes the file layout at the file's current position; Saved becomes true after the end
// record. The first failed transfer ends the writing with "WRITE ERROR IN FILE " + fileName
// (trimmed) + " AT BYTE " + position (I8) + ": " + the system's reason (reportFileWriteError,
// data/record_sink.h), Saved left as it was. Answers whether the end record was written.
bool WriteWLX(std::int32_t file, WellLogRecord& log, WellLogFramesIn frames, std::string_view fileName);

// Reads a well-log file into the log and the frames; cancel is cleared on entry. A file without
// the magic word gives "File is not Tavrolen Well Log file: " + CR LF + fileName (256
// characters) and sets cancel; it is then read on from its first byte, whatever its first record
// is, unless it begins with the magic word of another of the program's binary files (a sounding
// or database file), which holds no well log. "WELLHEAD" frees and sizes all six arrays
// (counts that the file cannot hold are refused with "UNABLE TO ALLOCATE ARRAYS AT BYTE " ...);
// bodies are read up to their destinations and never past them. A file without vertical
// resistivity leaves RHOV and RCUM unallocated, so the log keeps the form it was saved in. A read
// error or an allocation failure sets cancel. Answers whether the end record was reached.
bool ReadWLX(std::int32_t file, WellLogRecord& log, WellLogFramesOut frames, std::string_view fileName, bool& cancel);

// The well-log file commands: "Reload" and "Save" use the log's own name (made safe, see
// safe_file_name.h) and ".WLX" in the current folder; "Open", "SaveAs" and any other word show
// the file dialog ("ORVA Well Log Binary File|*.WLX|", asked through the view). Compared ignoring case. Reading replaces
// the log and frames only after a complete read; saving writes a work file renamed over the old
// file when complete. After a completed command the log is named after the file. Messages:
// "CANNOT FIND FILE: ", "CANNOT OPEN FILE: " (a file that cannot be opened, made or replaced),
// each with the 256-character file name, and "CANNOT OPEN FILE: " + the name trimmed + CR LF +
// "FILE IS READ-ONLY!"; a name that names no file (a named pipe, a device, a folder) is refused
// before it is opened, as openCommandFileForReading says. cancel comes back false only when the
// command completed.
void WellLogFile(DocumentView& view, WellLogRecord& log, WellLogFramesOut frames, std::string_view operation, bool& cancel);

}  // namespace orva
