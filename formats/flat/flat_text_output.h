#pragma once
// A flat text file being written by the model and station exports: the save dialog, lines ended by
// CR LF, and a work file that takes the old file's place only once it is complete
// (data/file_command_steps.h), so a failed export leaves the old file as it was. A file that cannot
// be made is "CANNOT OPEN FILE: " + the name.

#include "data/sounding_file_types.h"
#include "toolkit/core/file_replacement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

// The save dialog (which asks before replacing a file) for the filter and title; false when it was
// cancelled or left the name blank.
bool chooseFlatExportFile(std::string_view filter, std::string_view title, FileNameField& name);

class FlatTextOutput {
 public:
  FlatTextOutput() = default;
  ~FlatTextOutput();  // a file still open is abandoned: the old file stays
  FlatTextOutput(const FlatTextOutput&) = delete;
  FlatTextOutput& operator=(const FlatTextOutput&) = delete;

  // False after the message.
  bool open(const FileNameField& name);
  // The text as it stands and CR LF; after a failed write nothing more is written.
  void line(std::string_view text);
  // Puts the complete file in the old one's place; false after the message.
  bool close();

 private:
  FileNameField name_;
  FileReplacement replacement_;
  std::int32_t handle_ = -1;
  bool written_ = true;
};

// Fw.d, or w asterisks for a value that is no finite number (a division by a zero thickness or
// resistivity), as for a value too wide for the field.
std::string formatFiniteFixed(double value, int width, int decimals);

}  // namespace orva
