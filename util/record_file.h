#pragma once
// The binary data files (".OVR", ".OVP", ".WLX"): thin, stateless routines over the toolkit's
// binary files that every writer and reader of these files uses. They hide the toolkit's argument
// forms and turn transfer counts into one result, the shortfall: n minus the bytes transferred.
// 0 is success, a positive value a short transfer (the end of the file when reading), and n + 1
// a transfer the operating system refused (the toolkit has then reported it). Callers treat every
// nonzero shortfall as failure.
//
// The files are memory images in little-endian order: 4-byte integers, IEEE reals and booleans
// (true -1), blank-padded text. A file is a magic word of 8 characters and a sequence of
// TaggedRecords, each an 8-character blank-padded tag, three int32 (version, index, body length in
// bytes) and the body; an end record of length 0 closes it. Lengths are signed 32-bit values;
// positions are 64-bit, so a file may pass 2 GiB (the 32-bit forms of SeekBinary and SkipBinary
// refuse positions beyond 2^31 - 1). A handle is the toolkit's; a negative handle means the open
// failed.
//
// The open routines give buffered handles (toolkit/core/binary_file.h): every routine keeps its
// meaning, but written bytes reach the file in large blocks. A writer ends with FlushBinary, which
// tells whether the last of them got there; CloseBinaryFile sends what is still held.

#include "base/fixed_text.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace orva {

// The files are memory images in little-endian order; the program is built for such machines only.
static_assert(std::endian::native == std::endian::little, "binary files are little-endian memory images");

using RecordTag = FixedText<8>;

inline constexpr int kRecordHeaderBytes = 20;  // tag (8) and three int32

// Opens an existing file for reading (leading and trailing blanks of the name are ignored).
std::int32_t OpenBinaryRead(std::string_view fileName);
// Creates the file, or truncates an existing one, for writing.
std::int32_t OpenBinaryCreate(std::string_view fileName);
// Opens an existing file for reading and writing; fails on a read-only file.
std::int32_t OpenBinaryUpdate(std::string_view fileName);
// Sends what the handle holds for writing; 0, or when the system refused (the toolkit has
// reported it) the shortfall of the held transfer it stopped in, n + 1 for its n bytes: the result
// that transfer would have given on an unbuffered handle, whose failure the position (SkipBinary
// by 0) then shows as an unbuffered write leaves it.
int FlushBinary(std::int32_t handle);
// Closes the handle after sending what it holds; 0, or FlushBinary's shortfall.
int CloseBinaryFile(std::int32_t handle);

// Reads n bytes into the buffer; the shortfall. A buffer shorter than n is never overrun: the
// bytes it cannot hold count as not transferred.
int ReadBinaryChars(std::int32_t handle, std::span<char> buffer, std::int32_t n);
// As ReadBinaryChars, a negative n counting as 0.
int ReadBinaryText(std::int32_t handle, std::span<char> buffer, std::int32_t n);
int ReadBinaryBytes(std::int32_t handle, std::span<std::byte> buffer, std::int32_t n);
// Reads n bytes into items of any 4-byte or other plain type, as they lie in the file.
template <class T>
  requires std::is_trivially_copyable_v<T>
int ReadBinaryBytes(std::int32_t handle, std::span<T> items, std::int32_t n) {
  return ReadBinaryBytes(handle, std::as_writable_bytes(items), n);
}

// Sets the absolute position; 0 when it is 0 or positive, else the negative position (-1 on
// failure).
int SeekBinary(std::int32_t handle, std::int32_t position);
int SeekBinary(std::int32_t handle, std::int64_t position);
// Moves by a signed distance from the current position and returns the new absolute position in
// newPosition (a distance of 0 yields the current position); 0, or the negative new position.
int SkipBinary(std::int32_t handle, std::int32_t distance, std::int32_t& newPosition);
int SkipBinary(std::int32_t handle, std::int64_t distance, std::int64_t& newPosition);

// Writes the tag as 8 characters (blank-padded or cut) and then version, index and length as
// 4 bytes each, stopping at the first failure; 0 or that transfer's shortfall.
int WriteRecordHeader(std::int32_t handle, std::string_view tag, std::int32_t version, std::int32_t index,
                      std::int32_t length);
int WriteBinaryBytes(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t n);
template <class T>
  requires std::is_trivially_copyable_v<T>
int WriteBinaryBytes(std::int32_t handle, std::span<const T> items, std::int32_t n) {
  return WriteBinaryBytes(handle, std::as_bytes(items), n);
}
// Writes n bytes of the text.
int WriteBinaryChars(std::int32_t handle, std::string_view text, std::int32_t n);

// One whole record: the header with the body's length, then the body. 0 or the first nonzero
// shortfall.
int writeTaggedRecord(std::int32_t handle, std::string_view tag, std::int32_t version, std::int32_t index,
                      std::span<const std::byte> body);

// Shows "WRITE ERROR AT BYTE " + the current position (I8) + ": " + the shortfall (I8), the
// message of a writer that stops at a failed transfer.
void reportWriteError(std::int32_t handle, int shortfall);

// Byte order: reverse the bytes of each of the first n items (n <= 0 leaves them untouched).
void SwapBytes2(std::span<std::uint16_t> items, int n);
void SwapBytes4(std::span<std::int32_t> items, int n);
void SwapBytes4(std::span<float> items, int n);
void SwapBytes8(std::span<std::int64_t> items, int n);
void SwapBytes8(std::span<double> items, int n);

// The four signed 4-bit values (-8..7) of two bytes: low and high half of byte1, then of byte2.
void UnpackNibbles(std::uint8_t byte1, std::uint8_t byte2, int& out1, int& out2, int& out3, int& out4);

}  // namespace orva
