// What a name names (see file_kind.h).

#include "toolkit/core/file_kind.h"

#include "toolkit/core/error_catalogue.h"

#include <filesystem>
#include <system_error>

namespace orva {

std::string_view notAFileKind(std::string_view path) {
  std::error_code error;
  // The status of what a link leads to; asking it never opens the file, so never waits.
  const std::filesystem::file_status status = std::filesystem::status(std::string(path), error);
  // A missing name and a status that cannot be read both give an empty kind, so empty does not
  // prove that a file is there.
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

// For example, "A FOLDER" gives "IT IS A FOLDER, NOT A FILE".
std::string notAFileLine(std::string_view kind) {
  return kind.empty() ? std::string() : "IT IS " + std::string(kind) + ", NOT A FILE";
}

std::string notAFileReason(std::string_view kind) { return kind.empty() ? std::string() : "\r\n" + notAFileLine(kind); }

std::string notAFileReasonAt(std::string_view path) { return notAFileReason(notAFileKind(path)); }

std::string openFailureReason(std::string_view path, int error) {
  const std::string why = errorText(error, kCatalogueSystem);
  const std::filesystem::path name{std::string(path)};
  std::error_code linkError;
  // This looks at the link itself, so one that leads nowhere is still recognised; if the check
  // fails, the plain system text is returned.
  if (!std::filesystem::is_symlink(name, linkError)) return why;
  // Only one step of the link is read: a link to data.txt, itself missing, gives "it is a link to
  // data.txt: No such file or directory".
  return "it is a link to " + std::filesystem::read_symlink(name, linkError).string() + ": " + why;
}

}  // namespace orva
