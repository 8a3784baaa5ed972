/*
 * Gives the picture scans buffered reading of a binary file, and text lines on top of it. Bytes
 * are served from one block, which fill replaces once at_ reaches size_; read, next and skip share
 * that position, so they can be mixed freely. A failed read sets failed_, after which fill gives
 * no more data, while a plain end of file leaves it clear.
 */
#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_state.h"
#include "toolkit/pictures/picture_scans.h"

#include <algorithm>
#include <cstring>

namespace orva {

SilentErrorMode::SilentErrorMode() : saved_(toolkitErrors().errorMode) { toolkitErrors().errorMode = kErrorModeSilent; }
SilentErrorMode::~SilentErrorMode() { toolkitErrors().errorMode = saved_; }

PictureStream::PictureStream(const std::string& name) {
  std::int32_t handle = kNoFile;
  // A failed open leaves handle_ at its negative default, which opened, fill and close all test.
  if (YYFileOpen(name, kFileRead, handle) == 0) handle_ = handle;
}

PictureStream::~PictureStream() { close(); }

void PictureStream::close() {
  if (handle_ >= 0) YYFileClose(handle_);
  handle_ = -1;
}

bool PictureStream::fill() {
  if (handle_ < 0 || failed_) return false;
  std::int32_t count = 0;
  if (YYFileRead(handle_, std::as_writable_bytes(std::span(block_)), count) != 0) {
    failed_ = true;
    count = 0;
  }
  at_ = 0;
  size_ = static_cast<std::size_t>(std::max(count, 0));
  return size_ > 0;
}

bool PictureStream::next(std::uint8_t& byte) {
  if (at_ >= size_ && !fill()) return false;
  byte = block_[at_++];
  return true;
}

std::size_t PictureStream::read(std::span<std::uint8_t> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    if (at_ >= size_ && !fill()) break;
    const std::size_t n = std::min(out.size() - done, size_ - at_);
    std::memcpy(out.data() + done, block_.data() + at_, n);
    at_ += n;
    done += n;
  }
  return done;
}

bool PictureStream::skip(std::int64_t count) {
  const auto held = static_cast<std::int64_t>(size_ - at_);
  if (count <= held) {
    at_ += static_cast<std::size_t>(count);
    return true;
  }
  // Past the block: seek, and see that the file goes on that far.
  std::int64_t position = count - held;
  // The held bytes lie before the target, so the block is dropped. The seek takes position as a
  // distance and hands back the absolute place, which is compared with the end below.
  at_ = size_ = 0;
  if (handle_ < 0 || YYFileSeek(handle_, position, kFromCurrent) != 0) {
    failed_ = true;
    return false;
  }
  std::int64_t end = 0;
  if (YYFileSeek(handle_, end, kFromEnd) != 0) return false;
  std::int64_t back = position;
  YYFileSeek(handle_, back, kFromStart);
  return position <= end;
}

bool TextLines::next(std::string& line) {
  line.assign(width_, ' ');
  std::size_t length = 0;
  std::uint8_t byte = 0;
  bool any = false;
  while (stream_.next(byte)) {
    any = true;
    if (byte == '\n') break;
    if (length < width_) line[length] = static_cast<char>(byte);
    ++length;
  }
  // An empty line still has its LF, so it returns true with blanks; only a call that gets no byte
  // ends the file.
  if (!any) return false;
  // A CR before the LF (or at the cut) is not text.
  const std::size_t kept = std::min(length, width_);
  if (kept > 0 && line[kept - 1] == '\r') line[kept - 1] = ' ';
  return !stream_.failed();
}

}  // namespace orva
