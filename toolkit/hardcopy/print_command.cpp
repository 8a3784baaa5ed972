/*
 * Prepares a spool file for a hardcopy and later hands it to an outside print command. YYSpoolFile
 * puts the file's name into the shared hardcopy state; YYPrintPending takes the command from the
 * same state, has printCommandWords split it and YYPRNCMD run it, and then forgets both. The name
 * has to stay in the state until YYPRNCMD returns, because a failure report reads it from there.
 */
#include "toolkit/hardcopy/print_command.h"

#include "platform/file_system.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/window/events.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace orva {

namespace {

constexpr std::string_view kSpoolPrefix = "plot";
constexpr std::string_view kSpoolSuffix = ".plt";
constexpr std::string_view kSpoolWord = "@";

void reportCommandFailure(const std::string& reason) {
  toolkitErrors().reportDetail = reason + "; the output is kept in " + hardcopyState().SpoolFileName;
  WErrorReport(kErrorOperatingSystem, "YYPRNCMD");
}

}  // namespace

// Splits in one pass, with quotes switching blanks between separator and text. With the spool file
// /tmp/a.plt, the command lp -d "lab 2" @ gives lp, -d, lab 2 and /tmp/a.plt. An "@" inside a
// longer word is kept, and an unclosed quote takes the rest of the command into its word.
std::vector<std::string> printCommandWords(std::string_view command, const std::string& spoolFile) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;      // inside double quotes
  bool wasQuoted = false;   // the word had quotes: "@" in quotes stays "@"
  const auto endWord = [&] {
    if (inWord) words.push_back(!wasQuoted && word == kSpoolWord ? spoolFile : word);
    word.clear();
    inWord = wasQuoted = false;
  };
  for (const char c : command) {
    if (c == '"') {
      quoted = !quoted;
      // A quote starts a word by itself, so an empty pair of quotes still yields an empty
      // argument.
      inWord = wasQuoted = true;
    } else if (c == ' ' && !quoted) {
      endWord();
    } else {
      word += c;
      inWord = true;
    }
  }
  endWord();
  return words;
}

bool YYSpoolFile() {
  HardcopyState& hardcopy = hardcopyState();
  // A spool file already made is used again, but only while it still exists on disk; otherwise a
  // new one replaces the name.
  if (!hardcopy.SpoolFileName.empty() && platform::nameExists(hardcopy.SpoolFileName)) return true;
  std::string path;
  const int error = platform::createPrivateFile(toolkitState().temporaryDirectory.empty() ? "/tmp"
                                                                                          : toolkitState().temporaryDirectory,
                                                std::string(kSpoolPrefix), std::string(kSpoolSuffix), path);
  if (error != 0) {
    toolkitErrors().errorSource = kErrorSourceSystem;
    toolkitErrors().fileErrorValue = error;
    WErrorReport(kErrorOpeningFile, routineName().str());
    return false;
  }
  hardcopy.SpoolFileName = path;
  return true;
}

bool YYPRNCMD(const std::vector<std::string>& words) {
  int status = 0;
  // Two results are kept apart: error says that the program could not be run or was cancelled,
  // status is what the program itself ended with. Status is looked at only when error is 0.
  const int error = YYRunProcess(words, [] { return takeEscapeKey(); }, status);
  const std::string program = words.empty() ? std::string() : words.front();
  if (error == ECANCELED) {
    reportCommandFailure(program + " was cancelled");
  } else if (error != 0) {
    reportCommandFailure(program + ": " + std::strerror(error));
  } else if (status != 0) {
    reportCommandFailure(program + " ended with status " + std::to_string(status));
  }
  return error == 0 && status == 0;
}

void YYPrintPending() {
  HardcopyState& hardcopy = hardcopyState();
  if (hardcopy.PrintCommand.empty()) return;
  // The command is taken out of the state before it runs, so a further call during the wait finds
  // nothing to print and a failed command is not run again.
  const std::string command = std::exchange(hardcopy.PrintCommand, {});
  if (YYPRNCMD(printCommandWords(command, hardcopy.SpoolFileName))) platform::deleteFile(hardcopy.SpoolFileName);
  // A failed print's output stays where its report said; the next print gets a spool file of its own.
  hardcopy.SpoolFileName.clear();
}

}  // namespace orva
