#pragma once
// A USF file being written, and the frame every USF writer shares: opening the file, its header
// and closing it. Lines end with CR LF. The file is written as a work file that replaces the named
// file only once it is complete (toolkit/core/file_replacement.h), so a failed export never leaves
// a half-written file in place of the old one.

#include "data/sounding_file_types.h"
#include "toolkit/core/file_replacement.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orva {

class UsfOutput {
 public:
  UsfOutput() = default;
  ~UsfOutput();  // a file still open is abandoned: the old file stays
  UsfOutput(const UsfOutput&) = delete;
  UsfOutput& operator=(const UsfOutput&) = delete;

  bool isOpen() const { return handle_ >= 0; }

  // Writes the text as it stands (trailing blanks included) and CR LF. After a failed write
  // nothing more is written; UsfClose reports it.
  void writeLine(std::string_view text);

  // The values written so far that the number form could not hold (usf_sounding_writer.h). A
  // channel that is not open takes the lines of a writer without writing them: so the export
  // counts them before it writes.
  void noteUnwritableValue() { ++unwritable_; }
  int unwritableValues() const { return unwritable_; }

 private:
  friend bool UsfOpen(UsfOutput& channel, std::string_view fileName);
  friend bool UsfClose(UsfOutput& channel);
  friend void UsfSetState(UsfOutput& channel, const std::array<std::int32_t, 3>& state);
  friend void UsfGetState(const UsfOutput& channel, std::array<std::int32_t, 3>& state);

  FileNameField fileName_;
  FileReplacement replacement_;
  std::int32_t handle_ = -1;
  int shortfall_ = 0;  // of the first write that failed; 0 while none has
  int unwritable_ = 0;
  std::array<std::int32_t, 3> state_{};  // three integers a writer keeps with its channel
};

// Opens the named file for writing, an existing file to be replaced (one the user may not write is
// kept). A file that cannot be made gives false, the channel closed, after the message every writer
// shows (createCommandFile, data/file_command_steps.h): "CANNOT OPEN FILE: " + the name (trimmed)
// and, for a name that names no file, what it names ("IT IS A NAMED PIPE, NOT A FILE"); no line
// number, as no line of the file was written.
bool UsfOpen(UsfOutput& channel, std::string_view fileName);

// The file header: "//USF: Universal Sounding Format", "//SOUNDINGS: " + count (I12), "//END" and a
// line holding one blank.
void UsfWriteHeader(int count, UsfOutput& channel);

// Sends the rest of the file and puts it in the old file's place. False when a write failed ("WRITE
// ERROR IN FILE " + name + " AT BYTE " ..., the old file left as it was) or the old file could not
// be replaced ("CANNOT OPEN FILE: " + name). The channel is closed afterwards.
bool UsfClose(UsfOutput& channel);

// Keep and return three integers of writer state with the channel; opening and closing leave them.
void UsfSetState(UsfOutput& channel, const std::array<std::int32_t, 3>& state);
void UsfGetState(const UsfOutput& channel, std::array<std::int32_t, 3>& state);

}  // namespace orva
