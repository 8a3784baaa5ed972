/*
 * Wraps the toolkit's buffered file calls so that transfers and seeks report an int status, 0
 * meaning complete. Reads and writes return the bytes left over, seeks the negative position they
 * got back. A tagged record is a header followed by its body: it is placed in the handle's buffer
 * in one step where it fits, and otherwise written piece by piece, stopping at the first nonzero
 * status. The byte swapping and nibble unpacking work on memory alone and touch no file.
 */
#include "util/record_file.h"

#include "toolkit/core/binary_file.h"
#include "base/counted_span.h"
#include "base/fixed_format.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string>

namespace orva {
namespace {

// n minus the bytes transferred; a refused transfer (count -1) gives n + 1.
int shortfall(std::int32_t n, std::int32_t transferred) {
  // Subtracts in 64 bits, so that a large n with a count of -1 cannot overflow. For n = 100, 60
  // bytes moved give 40 and a refusal gives 101.
  return static_cast<int>(static_cast<std::int64_t>(n) - transferred);
}

std::int32_t openBinary(std::string_view fileName, int mode) {
  // The value the caller gets if the open call leaves the handle unset.
  std::int32_t handle = kNoFile;
  IFileOpenBuffered(fileName, mode, handle);
  return handle;
}

template <class Position>
int seekBinary(std::int32_t handle, Position position) {
  IFileSeek(handle, position, kFromStart);
  // The status is read from position after the seek; a negative value is handed on as the error.
  return position >= 0 ? 0 : static_cast<int>(position);
}

template <class Position>
int skipBinary(std::int32_t handle, Position distance, Position& newPosition) {
  // One variable carries the distance in and the resulting position out, so it must be loaded
  // before the call.
  newPosition = distance;
  IFileSeek(handle, newPosition, kFromCurrent);
  return newPosition >= 0 ? 0 : static_cast<int>(newPosition);
}

// Columns of the position and status fields in the error messages (I8).
constexpr int kPositionWidth = 8;

template <class T>
void reverseEach(std::span<T> items, int n) {
  // Works in place on the raw bytes, without converting the value: 0x12345678 becomes 0x78563412,
  // and a second pass restores it.
  for (T& item : countedElements(items, n)) {
    auto bytes = std::as_writable_bytes(std::span<T, 1>(&item, 1));
    std::reverse(bytes.begin(), bytes.end());
  }
}

// A signed 4-bit value from the low four bits of v.
int signedNibble(int v) { return v >= 8 ? v - 16 : v; }

// The header (the tag, then version, index and length) and the body placed in the handle's buffer
// at once, as the writes of the tag, of each word and of the body, where they fit beside what it
// holds; false, with nothing written, otherwise. Nothing is sent, so nothing can fail.
bool holdRecord(std::int32_t handle, std::string_view tag, std::int32_t version, std::int32_t index,
                std::int32_t length, std::span<const std::byte> body) {
  // Keeps the sum of header and body bytes within 32 bits; a longer body is left to the separate
  // writes.
  if (body.size() > INT32_MAX - kRecordHeaderBytes) return false;
  const auto bodyBytes = static_cast<std::int32_t>(body.size());
  const std::span<std::byte> room = IFileWriteRoom(handle, kRecordHeaderBytes + bodyBytes);
  // No room is not an error: the caller falls back to writing the pieces one at a time.
  if (room.empty()) return false;
  const RecordTag field(tag);
  const std::array<std::int32_t, 3> words{version, index, length};
  // The tag comes first, the three words follow directly in the machine's own byte order, and the
  // body starts at kRecordHeaderBytes.
  std::memcpy(room.data(), field.data(), RecordTag::width);
  std::memcpy(room.data() + RecordTag::width, words.data(), sizeof words);
  // An empty span may have a null data pointer, which memcpy must not be given.
  if (bodyBytes > 0) std::memcpy(room.data() + kRecordHeaderBytes, body.data(), body.size());
  const std::array<std::int32_t, 5> transfers{RecordTag::width, 4, 4, 4, bodyBytes};
  // Without a body its entry is dropped, leaving four transfers instead of a fifth of zero bytes.
  IFileHoldFilled(handle, std::span(transfers).first(bodyBytes > 0 ? 5 : 4));
  return true;
}

}  // namespace

std::int32_t OpenBinaryRead(std::string_view fileName) { return openBinary(fileName, kFileRead); }
std::int32_t OpenBinaryCreate(std::string_view fileName) { return openBinary(fileName, kFileWrite); }
std::int32_t OpenBinaryUpdate(std::string_view fileName) { return openBinary(fileName, kFileReadWrite); }

int FlushBinary(std::int32_t handle) {
  std::int32_t stopped = 0;
  std::int32_t count = 0;
  IFileFlush(handle, stopped, count);
  // A negative count turns the status into stopped - count: with stopped 512 and count -1 it is
  // 513. A count of 0 gives 0.
  return shortfall(count < 0 ? stopped : 0, count);
}

int CloseBinaryFile(std::int32_t handle) {
  // Flushed before the close so that a failure can still be reported; the handle is closed
  // whatever the status.
  const int status = FlushBinary(handle);
  IFileClose(handle);
  return status;
}

int ReadBinaryChars(std::int32_t handle, std::span<char> buffer, std::int32_t n) {
  std::int32_t count = 0;
  IFileReadChar(handle, buffer, n, count);
  return shortfall(n, count);
}

int ReadBinaryText(std::int32_t handle, std::span<char> buffer, std::int32_t n) {
  // A negative n is read as 0 here, whereas ReadBinaryChars passes it on unchanged.
  return ReadBinaryChars(handle, buffer, std::max(n, 0));
}

int ReadBinaryBytes(std::int32_t handle, std::span<std::byte> buffer, std::int32_t n) {
  std::int32_t count = 0;
  IFileRead(handle, buffer, n, count);
  return shortfall(n, count);
}

int SeekBinary(std::int32_t handle, std::int32_t position) { return seekBinary(handle, position); }
int SeekBinary(std::int32_t handle, std::int64_t position) { return seekBinary(handle, position); }

int SkipBinary(std::int32_t handle, std::int32_t distance, std::int32_t& newPosition) {
  return skipBinary(handle, distance, newPosition);
}
int SkipBinary(std::int32_t handle, std::int64_t distance, std::int64_t& newPosition) {
  return skipBinary(handle, distance, newPosition);
}

int WriteRecordHeader(std::int32_t handle, std::string_view tag, std::int32_t version, std::int32_t index,
                      std::int32_t length) {
  // With an empty body this holds the header alone; the writes below run only when it was not
  // held.
  if (holdRecord(handle, tag, version, index, length, {})) return 0;
  const RecordTag field(tag);
  // Returning at the first failure can leave part of the header written, so a nonzero status means
  // the record is incomplete.
  if (const int status = WriteBinaryChars(handle, field.view(), RecordTag::width); status != 0) return status;
  for (const std::int32_t value : {version, index, length}) {
    const std::array<std::int32_t, 1> word{value};
    if (const int status = WriteBinaryBytes(handle, std::span<const std::int32_t>(word), 4); status != 0) {
      return status;
    }
  }
  return 0;
}

int WriteBinaryBytes(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t n) {
  std::int32_t count = 0;
  IFileWrite(handle, buffer, n, count);
  return shortfall(n, count);
}

int WriteBinaryChars(std::int32_t handle, std::string_view text, std::int32_t n) {
  std::int32_t count = 0;
  IFileWriteChar(handle, text, n, count);
  return shortfall(n, count);
}

int writeTaggedRecord(std::int32_t handle, std::string_view tag, std::int32_t version, std::int32_t index,
                      std::span<const std::byte> body) {
  const auto length = static_cast<std::int32_t>(body.size());
  // An empty body goes straight to WriteRecordHeader, which makes the same attempt itself. When
  // header and body do not fit together, the header may still be held there and the body follows
  // as a write of its own.
  if (!body.empty() && holdRecord(handle, tag, version, index, length, body)) return 0;
  if (const int status = WriteRecordHeader(handle, tag, version, index, length); status != 0) return status;
  return WriteBinaryBytes(handle, body, length);
}

void reportWriteError(std::int32_t handle, int shortfallOfTransfer) {
  std::int64_t position = 0;
  // A skip of 0 bytes serves only to learn the current position for the message.
  SkipBinary(handle, 0, position);
  LibMessage("WRITE ERROR AT BYTE " + formatInteger(position, kPositionWidth) + ": " +
             formatInteger(shortfallOfTransfer, kPositionWidth));
}

void SwapBytes2(std::span<std::uint16_t> items, int n) { reverseEach(items, n); }
void SwapBytes4(std::span<std::int32_t> items, int n) { reverseEach(items, n); }
void SwapBytes4(std::span<float> items, int n) { reverseEach(items, n); }
void SwapBytes8(std::span<std::int64_t> items, int n) { reverseEach(items, n); }
void SwapBytes8(std::span<double> items, int n) { reverseEach(items, n); }

void UnpackNibbles(std::uint8_t byte1, std::uint8_t byte2, int& out1, int& out2, int& out3, int& out4) {
  constexpr int kLowFour = 0x0F;
  // The low half of each byte comes out first, as a value in -8..7: byte1 = 0xF3 gives out1 = 3
  // and out2 = 15 - 16 = -1.
  out1 = signedNibble(byte1 & kLowFour);
  out2 = signedNibble(byte1 >> 4);
  out3 = signedNibble(byte2 & kLowFour);
  out4 = signedNibble(byte2 >> 4);
}

}  // namespace orva
