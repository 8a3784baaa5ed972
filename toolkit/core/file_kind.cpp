// What a name names (see file_kind.h).

#include "toolkit/core/file_kind.h"

#include <filesystem>
#include <system_error>

namespace orva {

std::string_view notAFileKind(std::string_view path) {
  std::error_code error;
  // The status of what a link leads to; asking it never opens the file, so never waits.
  const std::filesystem::file_status status = std::filesystem::status(std::string(path), error);
  if (error) return {};
  switch (status.type()) {
    case std::filesystem::file_type::fifo: return "A NAMED PIPE";
    case std::filesystem::file_type::socket: return "A SOCKET";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "A DEVICE";
    case std::filesystem::file_type::directory: return "A FOLDER";
    default: return {};
  }
}

std::string notAFileLine(std::string_view kind) {
  return kind.empty() ? std::string() : "IT IS " + std::string(kind) + ", NOT A FILE";
}

std::string notAFileReason(std::string_view kind) { return kind.empty() ? std::string() : "\r\n" + notAFileLine(kind); }

std::string notAFileReasonAt(std::string_view path) { return notAFileReason(notAFileKind(path)); }

}  // namespace orva
