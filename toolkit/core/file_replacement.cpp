#include "toolkit/core/file_replacement.h"

#include "platform/buffered_file.h"
#include "platform/file_io.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_kind.h"

#include <cerrno>
#include <utility>

namespace orva {
namespace {

void reportFailure(FileReplacement& replacement, int code, int systemError) {
  replacement.systemError = systemError;
  toolkitErrors().errorSource = kErrorSourceSystem;
  toolkitErrors().fileErrorValue = systemError;
  WErrorReport(code, replacement.routine);
}

std::string_view withoutSurroundingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What replacing the name finds there (the file it replaces, links followed): 0, or the system's
// error number (EINVAL for a blank name); the file's name is empty after an error.
int followTarget(std::string_view target, platform::ReplacedFile& facts) {
  facts = {};
  const std::string_view name = withoutSurroundingBlanks(target);
  if (name.empty()) return EINVAL;
  const int error = platform::inspectReplacedFile(platform::nativePath(name), facts);
  if (error != 0) facts.file.clear();
  return error;
}

void closeWorkDescriptor(FileReplacement& replacement) {
  if (replacement.workDescriptor >= 0) platform::closeFile(std::exchange(replacement.workDescriptor, -1));
}

// Closes what an earlier replacement left open and clears it, keeping only what the caller set
// before the begin (the routine's name, whether it writes through the handle).
void startAfresh(FileReplacement& replacement) {
  closeWorkDescriptor(replacement);
  std::string routine = std::move(replacement.routine);
  const bool throughHandle = replacement.writtenThroughHandle;
  replacement = {};
  replacement.routine = std::move(routine);
  replacement.writtenThroughHandle = throughHandle;
}

// Takes the target's name, through a symbolic link to the file it points to, and what is found
// there; a blank name, links that lead nowhere, and a name that names no file to write (a pipe, a
// device, a socket; a folder unless keepWorkBesideFolder) are reported and give false.
bool takeTarget(std::string_view target, FileReplacement& replacement, platform::ReplacedFile& facts,
                bool keepWorkBesideFolder) {
  startAfresh(replacement);
  if (withoutSurroundingBlanks(target).empty()) {
    reportFailure(replacement, kErrorOpeningFile, 0);  // the caller's fault, no system error
    return false;
  }
  if (const int error = followTarget(target, facts); error != 0) {
    reportFailure(replacement, kErrorOpeningFile, error);
    return false;
  }
  replacement.target = facts.file;
  // A folder is refused where the writer names the file; a protocol that names its work file (the
  // settings file) keeps its complete work file beside a folder its rename cannot replace.
  if (facts.special || (facts.folder && !keepWorkBesideFolder)) {
    // Nothing is opened there: a pipe's open would wait for ever, a device takes no file.
    const std::string_view kind = notAFileKind(facts.file);
    replacement.notAFile = kind.empty() ? (facts.folder ? "A FOLDER" : "A DEVICE") : kind;
    toolkitErrors().errorSource = 0;  // the name's fault: no system error to tell
    WErrorReport(kErrorOpeningFile, replacement.routine);
    return false;
  }
  return true;
}

// Flushes the work file (through descriptor when it is open, by name otherwise), renames it over
// the target and flushes the folder; a failure before the rename removes the work file unless it
// is a named one.
bool commitWorkFile(FileReplacement& replacement, int descriptor) {
  if (replacement.workName.empty() && !replacement.unnamed) return false;
  platform::ReplacementOutcome outcome{EBADF, false};  // an unnamed work file whose descriptor is gone
  if (descriptor >= 0) {
    outcome = platform::replaceWithOpenWorkFile(descriptor, replacement.workName, replacement.target,
                                                replacement.targetPermissions);
  } else if (!replacement.unnamed) {
    outcome = platform::replaceWithWorkFile(replacement.workName, replacement.target);
  }
  if (outcome.replaced) {  // the work file is the target now, whatever the folder's flush gave
    replacement.workName.clear();
    replacement.unnamed = false;
  }
  if (outcome.error == 0) return true;
  replacement.replacedNotDurable = outcome.replaced;
  if (replacement.keepWorkOnFailure) {
    replacement.workName.clear();
  } else {
    abandonFileReplacement(replacement);
  }
  reportFailure(replacement, kErrorReadingWritingFile, outcome.error);
  return false;
}

}  // namespace

int replacedFile(std::string_view target, std::string& file) {
  platform::ReplacedFile facts;
  const int error = followTarget(target, facts);
  file = std::move(facts.file);
  return error;
}

OneWorkFileSweepPerFolder::OneWorkFileSweepPerFolder() { platform::openWorkFileSweepScope(); }

OneWorkFileSweepPerFolder::~OneWorkFileSweepPerFolder() { platform::closeWorkFileSweepScope(); }

std::string fileReplacementFailure(const FileReplacement& replacement) {
  if (!replacement.notAFile.empty()) return notAFileLine(replacement.notAFile);
  return replacement.systemError == 0 ? std::string() : errorText(replacement.systemError, kCatalogueSystem);
}

bool beginFileReplacement(std::string_view target, FileReplacement& replacement) {
  platform::ReplacedFile facts;
  if (!takeTarget(target, replacement, facts, false)) return false;
  if (facts.exists) replacement.targetPermissions = static_cast<int>(facts.permissions);
  if (const int error =
          platform::createOpenWorkFile(replacement.target, replacement.targetPermissions, replacement.writtenThroughHandle,
                                       replacement.workName, replacement.workDescriptor);
      error != 0) {
    reportFailure(replacement, kErrorOpeningFile, error);
    replacement.workName.clear();
    return false;
  }
  replacement.unnamed = replacement.workName.empty();
  return true;
}

bool beginNewFile(std::string_view firstName, FileReplacement& replacement) {
  startAfresh(replacement);
  replacement.target = platform::nativePath(withoutSurroundingBlanks(firstName));
  if (const int error = replacement.target.empty() ? EINVAL
                                                   : platform::createOpenWorkFile(
                                                         replacement.target, -1, replacement.writtenThroughHandle,
                                                         replacement.workName, replacement.workDescriptor);
      error != 0) {
    reportFailure(replacement, kErrorOpeningFile, error);
    replacement.workName.clear();
    return false;
  }
  replacement.unnamed = replacement.workName.empty();
  return true;
}

bool commitNewFile(FileReplacement& replacement, std::int32_t handle, const std::function<std::string(int)>& nameOf,
                   int count) {
  std::string taken;
  const platform::ReplacementOutcome outcome =
      platform::placeOpenWorkFile(handle, replacement.workName, nameOf, count, taken);
  if (outcome.replaced) {
    replacement.target = taken;
    replacement.workName.clear();
    replacement.unnamed = false;
  }
  closeWorkDescriptor(replacement);
  if (outcome.error == 0) return true;
  replacement.replacedNotDurable = outcome.replaced;
  abandonFileReplacement(replacement);
  reportFailure(replacement, kErrorReadingWritingFile, outcome.error);
  return false;
}

bool beginFileReplacement(std::string_view target, std::string_view workName, FileReplacement& replacement) {
  platform::ReplacedFile facts;
  if (!takeTarget(target, replacement, facts, true)) return false;
  const std::string work = platform::nativePath(withoutSurroundingBlanks(workName));
  if (work.empty() || work == replacement.target) {
    reportFailure(replacement, kErrorOpeningFile, EINVAL);
    return false;
  }
  platform::deleteFile(work);  // a leftover, or a link in its place; usually there is none
  if (const int error = platform::createNewFile(work); error != 0) {
    reportFailure(replacement, kErrorOpeningFile, error);
    return false;
  }
  replacement.workName = work;
  replacement.keepWorkOnFailure = true;
  return true;
}

std::int32_t takeWorkFileHandle(FileReplacement& replacement) {
  if (replacement.workDescriptor < 0) return -1;
  // Without a buffer the caller opens the work file by name instead; the descriptor stays open,
  // and with it the work file's lock, until the commit or the abandon.
  if (platform::bufferOpenFile(replacement.workDescriptor, true) != 0) return -1;
  return std::exchange(replacement.workDescriptor, -1);
}

bool commitFileReplacement(FileReplacement& replacement) {
  const bool committed = commitWorkFile(replacement, replacement.workDescriptor);
  closeWorkDescriptor(replacement);
  return committed;
}

bool commitFileReplacement(FileReplacement& replacement, std::int32_t handle) {
  const bool committed = commitWorkFile(replacement, handle);
  closeWorkDescriptor(replacement);
  return committed;
}

void abandonFileReplacement(FileReplacement& replacement) {
  closeWorkDescriptor(replacement);
  replacement.unnamed = false;  // gone with its last descriptor
  if (replacement.workName.empty()) return;
  platform::deleteFile(replacement.workName);
  replacement.workName.clear();
}

}  // namespace orva
