#include "toolkit/core/help_openers.h"

#include "platform/process.h"
#include "platform/qt/gui_application.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"

#include <cerrno>
#include <utility>

namespace orva {

namespace {

struct RunningOpener {
  platform::WatchedProgram program;
  std::string wanted;  // the page or address handed over
};

std::vector<RunningOpener>& runningOpeners() {
  static std::vector<RunningOpener> openers;
  return openers;
}

HelpFailureReport& installedReport() {
  static HelpFailureReport report;
  return report;
}

}  // namespace

HelpFailureReport setHelpFailureReport(HelpFailureReport report) {
  return std::exchange(installedReport(), std::move(report));
}

int YYStartHelpOpener(const std::vector<std::string>& words) {
  RunningOpener opener;
  if (const int error = platform::startWatchedProgram(words, opener.program); error != 0) return error;
  opener.wanted = words.back();
  // Its end wakes the wait for messages, which then looks at it; where nothing can watch it, the
  // wait looks whenever something else wakes it.
  if (opener.program.endDescriptor >= 0 && platform::wakeWhenReadable(opener.program.endDescriptor)) {
    opener.program.endDescriptor = -1;
  }
  runningOpeners().push_back(std::move(opener));
  return 0;
}

bool YYTellEndedHelpOpeners() {
  std::vector<std::string> failed;
  std::vector<RunningOpener>& openers = runningOpeners();
  for (auto it = openers.begin(); it != openers.end();) {
    int status = 0;
    if (platform::watchedProgramEnded(it->program, status) == EAGAIN) {
      ++it;
      continue;
    }
    if (status != 0) failed.push_back(it->wanted);
    it = openers.erase(it);
  }
  // Told once the list is settled: a report may run a loop of its own (a box's).
  for (const std::string& wanted : failed) {
    if (installedReport()) installedReport()(kErrorHelpViewer, wanted);
    else WErrorReport(kErrorHelpViewer, "WHelpFile");
  }
  return !failed.empty();
}

}  // namespace orva
