// The kind of file a reader is given (see file_kind_check.h).

#include "util/file_kind_check.h"

#include "toolkit/core/file_kind.h"
#include "util/library_messages.h"

#include <string>

namespace orva {

// The status is read from path while the text carries shownName, so a caller can check a full path
// and show a shorter name.
std::string notAFileRefusal(std::string_view path, std::string_view shownName) {
  const std::string_view kind = notAFileKind(path);
  if (kind.empty()) return {};
  return "CANNOT OPEN FILE: " + std::string(shownName) + "\r\n" + notAFileLine(kind);
}

bool readableAsFile(std::string_view path, std::string_view shownName) {
  const std::string refusal = notAFileRefusal(path, shownName);
  // The text doubles as the verdict: empty means no box and leave to open.
  if (refusal.empty()) return true;
  LibMessage(refusal);
  return false;
}

bool readableAsFile(std::string_view fileName) { return readableAsFile(fileName, fileName); }

}  // namespace orva
