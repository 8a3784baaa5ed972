/*
 * Builds a text export line by line in a work file and passes the outcome to finishCommandFile.
 * open keeps the handle that line, close and the destructor share; below 0, line writes nothing
 * and close returns false. written_ holds a failed write until close reports it, while the
 * destructor finishes with false.
 */
#include "formats/flat/flat_text_output.h"

#include "base/fixed_format.h"
#include "data/file_command_steps.h"
#include "dialogs/file_choice.h"
#include "util/record_file.h"

#include <cmath>

namespace orva {

bool chooseFlatExportFile(std::string_view filter, std::string_view title, FileNameField& name) {
  name.clear();
  return chooseFileInDialog(filter, title, false, name) && !name.isBlank();
}

FlatTextOutput::~FlatTextOutput() {
  if (handle_ >= 0) finishCommandFile(handle_, name_, replacement_, false);
}

bool FlatTextOutput::open(const FileNameField& name) {
  name_ = name;
  written_ = true;
  handle_ = createCommandFile(name_, replacement_);
  return handle_ >= 0;
}

void FlatTextOutput::line(std::string_view text) {
  if (handle_ < 0 || !written_) return;
  std::string withEnd(text);
  withEnd += "\r\n";
  written_ = WriteBinaryChars(handle_, withEnd, static_cast<std::int32_t>(withEnd.size())) == 0;
}

bool FlatTextOutput::close() {
  if (handle_ < 0) return false;
  const std::int32_t handle = handle_;
  // Cleared before finishing, so that the destructor does not finish the same file again.
  handle_ = -1;
  return finishCommandFile(handle, name_, replacement_, written_);
}

std::string formatFiniteFixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '*');
  return formatFixed(value, width, decimals);
}

}  // namespace orva
