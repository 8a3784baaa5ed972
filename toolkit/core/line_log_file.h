#pragma once
// A log file (an unattended run's log): text appended a line at a time, each line whole or not at
// all (a write that fails is cut back to the end of the line before, so no fragment is left), and
// room kept on disk for the lines that close the log, so that a log begun on a disk that fills up
// while the run writes still ends with the lines that say how the run ended. An ordinary line is written only while
// room for it can be had beside the closing room (some room is kept ahead while the disk has it);
// one that cannot is passed over and counted. Where
// the file system keeps no room ahead, every line is written as it comes, whole or not at all.

#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

class LineLogFile {
 public:
  LineLogFile() = default;
  ~LineLogFile();  // gives back the room not used and closes the file
  LineLogFile(const LineLogFile&) = delete;
  LineLogFile& operator=(const LineLogFile&) = delete;

  // Makes the file afresh (an old one is replaced) with the closing room kept; 0, or the system's
  // error number (ENOSPC: the disk has not even that room, and the file is removed again).
  int open(const std::string& path);
  bool isOpen() const { return handle_ >= 0; }

  // A line (CR LF added), written when room can be had for it beside the closing room.
  void write(std::string_view line);
  // A line that closes the log, written into the closing room.
  void writeClosing(std::string_view line);

  // The lines passed over, and the system's error number that kept the last of them out.
  int linesNotWritten() const { return linesNotWritten_; }
  int lastFailure() const { return lastFailure_; }

  // Room kept for the closing lines (the count of lines passed over, what was written, the status),
  // and room kept ahead for the lines to come while the disk has it.
  static constexpr std::int64_t kClosingRoom = 4096;
  static constexpr std::int64_t kRoomAhead = 16384;

 private:
  // Appends the bytes whole, or leaves the file as it was; false after noting why.
  bool append(std::string_view bytes);
  void passOver(int error);

  int handle_ = -1;
  std::int64_t end_ = 0;          // the end of the last whole line
  std::int64_t reservedEnd_ = 0;  // room on disk is kept up to here
  bool keepsRoom_ = true;         // the file system keeps room ahead
  int linesNotWritten_ = 0;
  int lastFailure_ = 0;
};

}  // namespace orva
