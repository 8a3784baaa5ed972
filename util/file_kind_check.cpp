// The kind of file a reader is given (see file_kind_check.h).

#include "util/file_kind_check.h"

#include "util/library_messages.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace orva {
namespace {

// What a name names when that is no regular file, as the refusal says it; empty for a regular
// file and for a name that names nothing.
std::string_view otherKindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::fifo: return "A NAMED PIPE";
    case std::filesystem::file_type::socket: return "A SOCKET";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "A DEVICE";
    case std::filesystem::file_type::directory: return "A FOLDER";
    default: return {};
  }
}

}  // namespace

std::string notAFileRefusal(std::string_view path, std::string_view shownName) {
  std::error_code error;
  // The status of what a link leads to; asking it never opens the file, so never waits.
  const std::filesystem::file_status status = std::filesystem::status(std::string(path), error);
  const std::string_view kind = error ? std::string_view{} : otherKindOf(status.type());
  if (kind.empty()) return {};
  return "CANNOT OPEN FILE: " + std::string(shownName) + "\r\nIT IS " + std::string(kind) + ", NOT A FILE";
}

bool readableAsFile(std::string_view path, std::string_view shownName) {
  const std::string refusal = notAFileRefusal(path, shownName);
  if (refusal.empty()) return true;
  LibMessage(refusal);
  return false;
}

bool readableAsFile(std::string_view fileName) { return readableAsFile(fileName, fileName); }

}  // namespace orva
