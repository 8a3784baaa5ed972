/*
 * Asks for an output file and writes lines to it through a replacement step. Once
 * createCommandFile succeeds, each way out of writeXyzTextFile passes through finishCommandFile,
 * whose last argument tells whether the text is complete.
 */
#include "formats/xyz/xyz_text_file.h"

#include "base/fixed_format.h"
#include "data/file_command_steps.h"
#include "dialogs/file_choice.h"
#include "util/library_messages.h"
#include "util/record_file.h"

namespace orva {

bool chooseXyzOutputFile(std::string_view filter, std::string_view title, FileNameField& fileName) {
  return chooseFileInDialog(filter, title, false, fileName) && !fileName.isBlank();
}

bool writeXyzTextFile(const FileNameField& fileName, std::span<const std::string> lines) {
  FileReplacement replacement;
  const std::int32_t handle = createCommandFile(fileName, replacement);
  if (handle < 0) return false;
  int lineNumber = 0;
  for (const std::string& text : lines) {
    // Counted before the write, so a failure message names the failing line, starting from 1.
    ++lineNumber;
    const std::string line = text + "\r\n";
    if (WriteBinaryChars(handle, line, static_cast<std::int32_t>(line.size())) != 0) {
      LibNotice("WRITE ERROR ON OUTPUT FILE LINE:" + formatInteger(lineNumber, 5));
      finishCommandFile(handle, fileName, replacement, false);
      return false;
    }
  }
  // The result of this last step is returned, so a failure here is reported even when every line
  // was written.
  return finishCommandFile(handle, fileName, replacement, true);
}

}  // namespace orva
