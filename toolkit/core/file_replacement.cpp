#include "toolkit/core/file_replacement.h"

#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "toolkit/core/error_catalogue.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"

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

// The file that replacing the name replaces: 0, or the system's error number (EINVAL for a blank
// name).
int followTarget(std::string_view target, std::string& file) {
  file.clear();
  const std::string_view name = withoutSurroundingBlanks(target);
  if (name.empty()) return EINVAL;
  const int error = platform::linkedFile(platform::nativePath(name), file);
  if (error != 0) file.clear();
  return error;
}

// Takes the target's name, through a symbolic link to the file it points to; a blank name, or
// links that lead nowhere, are reported and give false.
bool takeTarget(std::string_view target, FileReplacement& replacement) {
  std::string routine = std::move(replacement.routine);
  replacement = {};
  replacement.routine = std::move(routine);
  if (withoutSurroundingBlanks(target).empty()) {
    reportFailure(replacement, kErrorOpeningFile, 0);  // the caller's fault, no system error
    return false;
  }
  if (const int error = followTarget(target, replacement.target); error != 0) {
    reportFailure(replacement, kErrorOpeningFile, error);
    return false;
  }
  return true;
}

}  // namespace

int replacedFile(std::string_view target, std::string& file) { return followTarget(target, file); }

std::string fileReplacementFailure(const FileReplacement& replacement) {
  return replacement.systemError == 0 ? std::string() : errorText(replacement.systemError, kCatalogueSystem);
}

bool beginFileReplacement(std::string_view target, FileReplacement& replacement) {
  if (!takeTarget(target, replacement)) return false;
  if (platform::isSpecialFile(replacement.target)) {
    replacement.workName = replacement.target;
    replacement.inPlace = true;
    return true;
  }
  if (const int error = platform::createWorkFile(replacement.target, replacement.workName); error != 0) {
    reportFailure(replacement, kErrorOpeningFile, error);
    replacement.workName.clear();
    return false;
  }
  return true;
}

bool beginFileReplacement(std::string_view target, std::string_view workName, FileReplacement& replacement) {
  if (!takeTarget(target, replacement)) return false;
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

bool commitFileReplacement(FileReplacement& replacement) {
  if (replacement.workName.empty()) return false;
  if (replacement.inPlace) {
    replacement.workName.clear();
    return true;
  }
  if (const int error = platform::replaceWithWorkFile(replacement.workName, replacement.target); error != 0) {
    if (replacement.keepWorkOnFailure) {
      replacement.workName.clear();
    } else {
      abandonFileReplacement(replacement);
    }
    reportFailure(replacement, kErrorReadingWritingFile, error);
    return false;
  }
  replacement.workName.clear();
  return true;
}

void abandonFileReplacement(FileReplacement& replacement) {
  if (replacement.workName.empty()) return;
  if (replacement.inPlace) {
    replacement.workName.clear();
    return;
  }
  platform::deleteFile(replacement.workName);
  replacement.workName.clear();
}

}  // namespace orva
