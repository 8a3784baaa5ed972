#pragma once
// The run log of an unattended run (beside the database, named after the database file's whole
// stem: "Line1.v2.OVP" gives Line1.v2.LOG; replaced, lines ended CR LF and flushed at once). It holds the command line, every message box met from the reading of
// the command line's file on (each answered with its unattended answer, which a question's line
// names), every dialog cancelled and every question answered without being shown,
// each command's steps and results, and the run's elapsed time; standard error gets one line that
// sums the run up. Messages met before the log can be opened (while the file named on the command
// line is read, which names the log) wait in memory; a run that never opens its log (the file could
// not be read) hands them to standard error.

#include "toolkit/core/line_log_file.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/unattended_dialogs.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class UnattendedLog {
 public:
  // From now on every box and dialog is answered and logged. commandLine: the program's words.
  explicit UnattendedLog(std::vector<std::string> commandLine);
  ~UnattendedLog();
  UnattendedLog(const UnattendedLog&) = delete;
  UnattendedLog& operator=(const UnattendedLog&) = delete;

  // Opens (replaces) the log file and writes the command line and what waited; false when it cannot
  // be made (whyNotOpened says why). A name that names no file (a named pipe, whose open would wait
  // for ever, a device, a folder) is refused before it is opened. The file keeps room for its
  // closing lines (toolkit/core/line_log_file.h): a log that opens ends with the run's status, even on a
  // disk that fills up while the run writes.
  bool open(const std::string& fileName);
  // The log's name without its folder.
  const std::string& fileName() const { return fileName_; }
  // Why the log could not be opened: what the name names ("IT IS A FOLDER, NOT A FILE"), or the
  // system's words, after the file a link leads to ("it is a link to /gone/DB.LOG: No such file or
  // directory").
  std::string whyNotOpened() const;

  // What the run wrote before its log was named (a USF file's database), for a run whose log then
  // cannot be opened to say; empty while nothing.
  void noteWrittenBeforeTheLog(std::string what) { writtenBeforeTheLog_ = std::move(what); }
  const std::string& writtenBeforeTheLog() const { return writtenBeforeTheLog_; }

  // One line of the log (or of what waits for it).
  void line(std::string_view text);
  // A line that closes the log (what became of the database), written into the room kept for it.
  void closingLine(std::string_view text);
  // One line on standard error ("orva: " + text), for what a script must see at once.
  void tell(std::string_view text) const;

  // From here on a box or a dialog counts as met by the commands (see metByCommands).
  void commandsStart() { commandsStarted_ = true; }
  // A box or dialog met while the commands ran, or an unknown command word.
  bool metByCommands() const { return metByCommands_; }
  void markMetByCommands() { metByCommands_ = true; }

  // Seconds since the run began.
  double elapsedSeconds() const;

  // The last lines: how many lines were not written and why, when some were not ("<n> lines of
  // this log were not written: No space left on device"), then "Elapsed <s> s, status <n>"; and the
  // summary on standard error.
  void finish(int status, std::string_view summary);
  // A run whose log was never opened: what waited, then why, on standard error.
  void abandon(std::string_view why);

 private:
  void message(std::string text);

  std::vector<std::string> commandLine_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::string fileName_;
  std::string path_;               // the name given to open
  std::string_view refusedKind_;   // what that name named when it named no file
  int openError_ = 0;              // the system's error number of an open that failed
  std::string writtenBeforeTheLog_;
  LineLogFile file_;
  std::vector<std::string> waiting_;
  int messages_ = 0;
  bool commandsStarted_ = false;
  bool metByCommands_ = false;
  MessageBoxHandler previousBoxes_;
  UnattendedDialogObserver previousDialogs_;
};

// A number of the log: fixed point with the decimals, no leading blanks (C locale).
std::string runLogNumber(double value, int decimals);

// A box as one line of the run log: "[title] " and its text, its line breaks made blanks; a box
// with a choice of buttons ends with the answer it takes ("(No taken: unattended run)").
std::string runLogBoxLine(const MessageBoxRequest& request);

}  // namespace orva
