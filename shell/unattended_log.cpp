// The run log of an unattended run (see unattended_log.h).

#include "shell/unattended_log.h"

#include "base/fixed_format.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/file_kind.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace orva {

std::string runLogNumber(double value, int decimals) {
  const std::string field = formatFixed(value, 16, decimals);
  // A field of blanks alone gives npos, which substr would answer with an exception; the minimum
  // turns it into an empty result.
  return field.substr(std::min(field.find_first_not_of(' '), field.size()));
}

std::string runLogBoxLine(const MessageBoxRequest& request) {
  std::string text;
  // Set at a break and written only before the next ordinary character, so breaks at either end
  // vanish and a run of them gives one blank: "A\r\n\r\nB" becomes "A B".
  bool blank = false;  // a line break written as one blank
  for (const char c : request.text) {
    if (c == '\r' || c == '\n') {
      blank = !text.empty();
      continue;
    }
    if (blank) text += ' ';
    blank = false;
    text += c;
  }
  std::string line = "[" + request.title + "] " + text;
  // A question's line says which answer it took.
  if (buttonAnswers(request.buttons).size() > 1) {
    line += " (" + std::string(buttonName(request.buttons, unattendedAnswer(request))) + " taken: unattended run)";
  }
  return line;
}

// Both handlers capture this object, so it must stay in place while they are installed. The
// handlers they replace are kept for the destructor.
UnattendedLog::UnattendedLog(std::vector<std::string> commandLine) : commandLine_(std::move(commandLine)) {
  previousBoxes_ = setMessageBoxHandler([this](const MessageBoxRequest& request) {
    message(runLogBoxLine(request));
    return unattendedAnswer(request);
  });
  previousDialogs_ = setUnattendedDialogObserver([this](std::string_view line) { message(std::string(line)); });
}

// Puts the earlier handlers back before the members go, since the installed ones would otherwise
// call into a destroyed log.
UnattendedLog::~UnattendedLog() {
  setUnattendedDialogObserver(std::move(previousDialogs_));
  setMessageBoxHandler(std::move(previousBoxes_));
}

// The name and the cause of a failure are kept for whyNotOpened. Waiting lines stay in memory when
// opening fails, ready for abandon.
bool UnattendedLog::open(const std::string& fileName) {
  path_ = fileName;
  refusedKind_ = notAFileKind(fileName);
  if (!refusedKind_.empty()) return false;
  openError_ = file_.open(fileName);
  if (openError_ != 0) return false;
  fileName_ = std::filesystem::path(fileName).filename().string();
  std::string words = "Command line:";
  for (const std::string& word : commandLine_) words += " " + word;
  line(words);
  // The file is open by now, so line writes straight to it and does not append to the list being
  // walked.
  for (const std::string& text : waiting_) line(text);
  waiting_.clear();
  return true;
}

std::string UnattendedLog::whyNotOpened() const {
  // Tested first because a refused name never reached the system and left no error number.
  if (!refusedKind_.empty()) return notAFileLine(refusedKind_);
  return openFailureReason(path_, openError_);
}

void UnattendedLog::line(std::string_view text) {
  if (!file_.isOpen()) {
    waiting_.emplace_back(text);
    return;
  }
  file_.write(text);
}

void UnattendedLog::closingLine(std::string_view text) {
  if (!file_.isOpen()) {
    waiting_.emplace_back(text);
    return;
  }
  file_.writeClosing(text);
}

void UnattendedLog::tell(std::string_view text) const {
  std::fprintf(stderr, "orva: %.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stderr);
}

// Counts every box and dialog, even before the log opens; only those after commandsStart mark the
// run as met by commands.
void UnattendedLog::message(std::string text) {
  ++messages_;
  if (commandsStarted_) metByCommands_ = true;
  line(text);
}

double UnattendedLog::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void UnattendedLog::finish(int status, std::string_view summary) {
  // Read before the closing lines are written, so the count covers the lines up to here. With 1
  // lost, the text begins "1 line of this log was not written".
  const int notWritten = file_.linesNotWritten();
  std::string lost;
  if (notWritten > 0) {
    lost = std::to_string(notWritten) + (notWritten == 1 ? " line of this log was" : " lines of this log were") +
           " not written: " + errorText(file_.lastFailure(), kCatalogueSystem);
    closingLine(lost);
  }
  closingLine("Elapsed " + runLogNumber(elapsedSeconds(), 1) + " s, status " + std::to_string(status));
  const std::string lostNote = lost.empty() ? std::string() : " (" + lost + ")";
  std::fprintf(stderr, "orva: %.*s; %d message%s; status %d; log %s%s\n", static_cast<int>(summary.size()),
               summary.data(), messages_, messages_ == 1 ? "" : "s", status, fileName_.c_str(), lostNote.c_str());
  std::fflush(stderr);
}

// Waiting lines go out in the order they came, without the "orva: " prefix that the reason
// carries.
void UnattendedLog::abandon(std::string_view why) {
  for (const std::string& text : waiting_) std::fprintf(stderr, "%s\n", text.c_str());
  std::fprintf(stderr, "orva: %.*s\n", static_cast<int>(why.size()), why.data());
  std::fflush(stderr);
  waiting_.clear();
}

}  // namespace orva
