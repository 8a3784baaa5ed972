#pragma once
// Names that name no file, for the tests of the routes that read or write a file the user names
// and of the logs the program names itself: a named pipe (whose open would wait for the other end
// for ever), a device and a folder, each made under a stem of its own; and the line a route's
// report gives for one such name.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orva::testing_support {

struct NotAFileKind {
  std::string_view stem;
  std::string_view what;  // as the refusal says it
};

// The device is a link to /dev/null (making a device needs more than a test may have).
inline constexpr NotAFileKind kNotAFileKinds[] = {
    {"PIPE", "A NAMED PIPE"}, {"DEVICE", "A DEVICE"}, {"FOLDER", "A FOLDER"}};

inline bool makeNotAFile(const NotAFileKind& kind, const std::filesystem::path& name) {
  if (kind.stem == "PIPE") return ::mkfifo(name.c_str(), 0600) == 0;
  std::error_code error;
  if (kind.stem == "DEVICE") std::filesystem::create_symlink("/dev/null", name, error);
  if (kind.stem == "FOLDER") std::filesystem::create_directory(name, error);
  return !error;
}

// Whether the name still names what makeNotAFile made: the pipe, the link to /dev/null, the empty
// folder.
inline bool stillNotAFile(const NotAFileKind& kind, const std::filesystem::path& name) {
  std::error_code error;
  if (kind.stem == "PIPE") return std::filesystem::is_fifo(std::filesystem::symlink_status(name, error));
  if (kind.stem == "DEVICE") {
    return std::filesystem::is_symlink(std::filesystem::symlink_status(name, error)) &&
           std::filesystem::read_symlink(name, error) == "/dev/null";
  }
  return std::filesystem::is_directory(name, error) && std::filesystem::is_empty(name, error);
}

// The end of every refusal of such a name: a line break and what the name names.
inline std::string notAFileReasonOf(const NotAFileKind& kind) {
  return "\r\nIT IS " + std::string(kind.what) + ", NOT A FILE";
}

// A line of a routes test's report: the route and kind, and what it showed, line breaks written as
// "\r" "\n".
inline std::string notAFileReportLine(std::string_view item, std::string_view stem, const std::string& shown) {
  std::string line = std::string(item) + " [" + std::string(stem) + "] ";
  for (const char c : shown) {
    if (c == '\r') {
      line += "\\r";
    } else if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace orva::testing_support
