/*
 * Writes debug lines to one file, shared by the three public functions through the static object
 * in debugFile. Each function prepares its text in its own way and passes it to writeLine, which
 * creates the file on the first call and keeps the handle for later ones.
 */
#include "toolkit/core/debug_file.h"

#include "platform/file_io.h"
#include "toolkit/core/text_fields.h"
#include "base/fixed_text.h"

#include <array>
#include <cstddef>
#include <string>

namespace orva {

namespace {

constexpr std::array<const char*, 3> kDebugFileNames = {"debug", "debug.txt", "debug.dat"};

struct DebugFile {
  bool opened = false;  // set at the first line, even when no file could be created
  int handle = -1;
};

DebugFile& debugFile() {
  static DebugFile file;
  return file;
}

void writeLine(std::string_view text) {
  DebugFile& file = debugFile();
  if (!file.opened) {
    // Set before the attempts, so that three failed creations are not repeated at each later line.
    file.opened = true;
    for (const char* name : kDebugFileNames) {
      if (platform::openFile(name, platform::FileOpenMode::Write, file.handle) == 0) break;
    }
  }
  if (file.handle < 0) return;
  std::string line(text);
  line += "\r\n";
  std::int32_t written = 0;
  platform::writeFile(file.handle, std::as_bytes(std::span<const char>(line)), written);
}

}  // namespace

void YYDebugLine(std::string_view text) { writeLine(trimmedText(text)); }

void YYDebugWrite(std::string_view text) { writeLine(textBeforeNul(text)); }

void YYDebugWriteValue(std::string_view name, int value) {
  writeLine(std::string(name) + "=" + std::to_string(value));
}

}  // namespace orva
