// A log file with room kept for its closing lines (see line_log_file.h).

#include "toolkit/core/line_log_file.h"

#include "platform/file_io.h"
#include "platform/file_system.h"

#include <cerrno>
#include <cstddef>
#include <span>
#include <string>

namespace orva {
namespace {

bool keepsNoRoom(int error) { return error == EOPNOTSUPP || error == ENOSYS; }

}  // namespace

LineLogFile::~LineLogFile() {
  if (!isOpen()) return;
  if (keepsRoom_ && reservedEnd_ > end_) platform::releaseFileSpace(handle_, end_, reservedEnd_ - end_);
  platform::closeFile(handle_);
}

int LineLogFile::open(const std::string& path) {
  int handle = -1;
  if (const int error = platform::openFile(path, platform::FileOpenMode::Write, handle); error != 0) return error;
  const int error = platform::reserveFileSpace(handle, 0, kClosingRoom);
  if (error != 0 && !keepsNoRoom(error)) {
    platform::closeFile(handle);
    platform::deleteFile(path);
    return error;
  }
  handle_ = handle;
  keepsRoom_ = error == 0;
  reservedEnd_ = keepsRoom_ ? kClosingRoom : 0;
  return 0;
}

void LineLogFile::write(std::string_view line) {
  const std::string text = std::string(line) + "\r\n";
  const std::int64_t needed = end_ + static_cast<std::int64_t>(text.size()) + kClosingRoom;
  if (keepsRoom_ && needed > reservedEnd_) {
    // Room for the lines to come is kept ahead while the disk has it, so that the lines of what
    // fills the disk (the box of a database that cannot be written) still find room.
    const std::int64_t ahead = needed + kRoomAhead;
    if (platform::reserveFileSpace(handle_, reservedEnd_, ahead - reservedEnd_) == 0) {
      reservedEnd_ = ahead;
    } else if (const int error = platform::reserveFileSpace(handle_, reservedEnd_, needed - reservedEnd_); error != 0) {
      passOver(error);
      return;
    } else {
      reservedEnd_ = needed;
    }
  }
  append(text);
}

void LineLogFile::writeClosing(std::string_view line) { append(std::string(line) + "\r\n"); }

bool LineLogFile::append(std::string_view bytes) {
  std::int32_t count = 0;
  const int error = platform::writeFile(handle_, std::as_bytes(std::span(bytes.data(), bytes.size())), count);
  if (error == 0) {
    end_ += static_cast<std::int64_t>(bytes.size());
    return true;
  }
  // What reached the file of this line is cut off again (and the room the cut gave back kept again),
  // and the next line is written after the last whole one.
  platform::setFileLength(handle_, end_);
  if (keepsRoom_ && reservedEnd_ > end_) platform::reserveFileSpace(handle_, end_, reservedEnd_ - end_);
  std::int64_t position = 0;
  platform::seekFile(handle_, end_, platform::SeekOrigin::Start, position);
  passOver(error);
  return false;
}

void LineLogFile::passOver(int error) {
  ++linesNotWritten_;
  lastFailure_ = error;
}

}  // namespace orva
