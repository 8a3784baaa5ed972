#pragma once
// The program's debug log "ORVA.dbg": one process-wide text file that the shell opens at start-up
// and closes at exit, and that the calculation routines (forward modelling, inversion) append
// whole lines to. Nothing the program writes there is read back.
//
// - Opened in the folder the shell gives (the per-user state folder), appended to (created when missing) when the Debug setting is
//   on, started afresh (earlier content dropped) when it is off.
// - Every line ends with CR LF and is flushed at once, so the log survives a crash.
// - A log that cannot be opened, or is not open, drops lines silently: writing to it never
//   fails visibly and never stops a calculation.
// - Calculations running on several threads at once may write to it: each line is written whole,
//   one after the other (the shell opens and closes the log while no calculation runs).

#include <filesystem>
#include <string_view>

namespace orva {

inline constexpr std::string_view kDebugLogFileName = "ORVA.dbg";

// Opens the debug log `folder`/ORVA.dbg (an empty folder means the current folder), closing any
// log already open. appendToEarlier: keep earlier content and add to it (the Debug setting on);
// otherwise start afresh. Returns false when the file cannot be opened, or names no file (a named
// pipe, whose open would wait for ever, a device, a folder); the log is then closed.
bool openDebugLog(bool appendToEarlier, const std::filesystem::path& folder = {});

// Closes the debug log; later lines are dropped until it is opened again.
void closeDebugLog();

bool isDebugLogOpen();

// Appends `line` as one line (CR LF added). Nothing happens while the log is closed.
void writeDebugLogLine(std::string_view line);

// Appends the line "ERROR: " followed by the status, as calculation and drawing routines report
// a nonzero status.
void writeDebugLogError(int status);

}  // namespace orva
