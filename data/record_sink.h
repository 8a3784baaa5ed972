#pragma once
// Writes the records of one binary image and stops at the first failed transfer: every later
// call does nothing, and failed() tells the writer to report it (record_file.h has the routines).

#include "util/record_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class RecordSink {
 public:
  explicit RecordSink(std::int32_t handle) : handle_(handle) {}

  bool failed() const { return shortfall_ != 0; }

  void magic(std::string_view word) {
    if (!failed()) shortfall_ = WriteBinaryChars(handle_, word, static_cast<std::int32_t>(word.size()));
  }

  // A record whose body is a fixed image.
  template <std::size_t N>
  void image(std::string_view tag, const std::array<std::byte, N>& body, std::int32_t version = kFirstVersion) {
    if (!failed()) shortfall_ = writeTaggedRecord(handle_, tag, version, 0, body);
  }

  // A record with the given body.
  void body(std::string_view tag, std::span<const std::byte> bytes) {
    if (!failed()) shortfall_ = writeTaggedRecord(handle_, tag, kFirstVersion, 0, bytes);
  }

  // A record whose body is the first count elements (4 bytes each) of values, in one transfer.
  // Elements the array does not hold are written as zeros: never read past the array.
  template <class T>
  void array(std::string_view tag, std::span<const T> values, std::int64_t count) {
    static_assert(sizeof(T) == 4);
    if (failed()) return;
    count = std::max<std::int64_t>(count, 0);
    if (count > INT32_MAX / 4) {  // no body of this size fits a file of 32-bit positions
      shortfall_ = INT32_MAX;
      noteTooLargeForTheFile();
      return;
    }
    const auto length = static_cast<std::int32_t>(4 * count);
    if (length > 0 && static_cast<std::int64_t>(values.size()) >= count) {  // header and body held at once
      shortfall_ = writeTaggedRecord(handle_, tag, kFirstVersion, 0, std::as_bytes(values.first(static_cast<std::size_t>(count))));
      return;
    }
    shortfall_ = WriteRecordHeader(handle_, tag, kFirstVersion, 0, length);
    if (failed() || length == 0) return;
    std::vector<T> padded(static_cast<std::size_t>(count), T{});
    std::copy(values.begin(), values.end(), padded.begin());
    shortfall_ = WriteBinaryBytes(handle_, std::span<const T>(padded), length);
  }

  // The end record: length 0, no body.
  void end(std::string_view tag) {
    if (!failed()) shortfall_ = WriteRecordHeader(handle_, tag, kFirstVersion, 0, 0);
  }

  static constexpr std::int32_t kFirstVersion = 1;

 private:
  static void noteTooLargeForTheFile();  // the failure's reason (EFBIG), as a failed transfer notes its own

  std::int32_t handle_;
  int shortfall_ = 0;
};

// values from element offset on (empty when the array is shorter).
template <class T>
std::span<const T> fromElement(std::span<const T> values, std::int64_t offset) {
  if (offset < 0 || offset >= static_cast<std::int64_t>(values.size())) return {};
  return values.subspan(static_cast<std::size_t>(offset));
}

// The system's words for why the last transfer failed ("No space left on device" when the disk is
// full), as the failed transfer left them for the reporter; "the write stopped short" when it
// left none. Read right after the failure.
std::string lastWriteFailure();

// "WRITE ERROR IN FILE " + the trimmed file name + " AT BYTE " + the current position (I8) +
// ": " + why (lastWriteFailure) + ".", and CR LF and what that leaves: the file was not written,
// and one of its name already there is kept as it was (every writer writes through a work file
// that replaces the old file only when complete).
void reportFileWriteError(std::int32_t handle, std::string_view fileName);

}  // namespace orva
