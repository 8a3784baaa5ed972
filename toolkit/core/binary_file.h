#pragma once
// Byte-exact file access through operating-system handles: no record structure, no text
// conversion. A failure is reported once through WErrorReport under the routine's own name (code 1
// for an open, 2 for a transfer, seek or flush) after the system's error number is put where the
// reporter finds it; the caller also sees it in the out-arguments (handle -1, count -1, position -1).
//
// Handles from IFileOpen are unbuffered: every transfer is one system call and other readers see
// each write at once. Handles from IFileOpenBuffered read and write through a buffer in large
// blocks with the same meaning of every transfer, position and count (platform/buffered_file.h):
// written bytes reach the file when the buffer is full, at a seek elsewhere or a read, and at
// IFileFlush or IFileClose; a failure to send them is reported by the call that sent them. The
// toolkit keeps a buffer for each open buffered handle and nothing for the others.
//
// Open modes: 0 read an existing file; 1 create, or truncate an existing file, for writing;
// 2 read and write an existing file, contents kept. Other programs are not locked out on Linux.
// Seek origins: 0 start of file, 1 current position, 2 end of file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr std::int32_t kNoFile = -1;

enum FileMode : int { kFileRead = 0, kFileWrite = 1, kFileReadWrite = 2 };
enum FileOrigin : int { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };

// Opens the file named by the text between its first character that is neither blank nor NUL
// and its last non-blank. handle receives the handle, or -1.
void IFileOpen(std::string_view name, int mode, std::int32_t& handle);
// The same for a handle that reads and writes through a buffer.
void IFileOpenBuffered(std::string_view name, int mode, std::int32_t& handle);

// Closes the handle; nothing is examined or reported (a buffered handle's held bytes are sent:
// flush first to learn whether that worked).
void IFileClose(std::int32_t handle);

// Sends the bytes a buffered handle holds for writing to the file (nothing for another handle);
// nwritten receives 0, or -1 after a failure, and nbytes the byte count of the held transfer in
// which the system stopped (0 when all reached the file): the transfer an unbuffered handle would
// have failed in.
void IFileFlush(std::int32_t handle, std::int32_t& nbytes, std::int32_t& nwritten);

// Reads up to nbytes bytes (never more than the buffer holds) at the current position; nread
// receives the bytes read (short of nbytes at the end of the file, which is no error). With an
// element size s > 0 the bytes of every group of s bytes read are reversed in place.
void IFileRead(std::int32_t handle, std::span<std::byte> buffer, std::int32_t nbytes, std::int32_t& nread,
               std::int32_t elementSize = 0);
void IFileReadChar(std::int32_t handle, std::span<char> text, std::int32_t nchars, std::int32_t& nread);
// Reads the whole buffer when a buffered handle holds all its bytes read ahead already: as
// IFileRead would, but without a system call, so nothing can fail or be reported. False, with
// nothing read, otherwise (the caller then reads through IFileRead). Record readers take their
// many small transfers this way.
bool IFileReadHeld(std::int32_t handle, std::span<std::byte> buffer);

// Writes nbytes bytes (never more than the buffer holds); with an element size s > 0 each group
// of s bytes is written reversed (the caller's buffer is not changed).
void IFileWrite(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t nbytes,
                std::int32_t& nwritten, std::int32_t elementSize = 0);
// Room for nbytes bytes in a buffered handle's buffer beside what it holds, when they fit without
// sending anything (so nothing can fail or be reported now): the caller fills all of it and then
// hands it on with IFileHoldFilled; a room left unfilled writes nothing. Empty for bytes that do
// not fit and on any other handle: the caller then writes through IFileWrite. Record writers place
// their headers and bodies this way.
std::span<std::byte> IFileWriteRoom(std::int32_t handle, std::int32_t nbytes);
// Holds the bytes of the room just given as that many IFileWrite calls of the given byte counts
// (each positive, adding up to the room's size) would: a failed send later is reported as theirs.
void IFileHoldFilled(std::int32_t handle, std::span<const std::int32_t> transfers);
// Writes the first nchars characters of the text, trailing blanks included.
void IFileWriteChar(std::int32_t handle, std::string_view text, std::int32_t nchars, std::int32_t& nwritten);

// Moves the file position by position bytes from the origin; position receives the new absolute
// position. An origin outside 0..2 does nothing.
void IFileSeek(std::int32_t handle, std::int32_t& position, int origin);
// The same with 64-bit positions, for files past 2 GiB (the 32-bit form refuses a new position
// beyond 2^31 - 1 with EOVERFLOW and leaves the position).
void IFileSeek(std::int32_t handle, std::int64_t& position, int origin);

// The internal layer: thin calls of the system returning its error number (0 on success);
// nothing is reported. Failed transfers leave a count of 0.
int YYFileOpen(const std::string& name, int mode, std::int32_t& handle, bool buffered = false);
void YYFileClose(std::int32_t handle);
int YYFileRead(std::int32_t handle, std::span<std::byte> buffer, std::int32_t& nread);
int YYFileReadSwapped(std::int32_t handle, std::span<std::byte> buffer, std::int32_t& nread, std::int32_t elementSize);
int YYFileWrite(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t& nwritten);
int YYFileWriteSwapped(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t& nwritten,
                       std::int32_t elementSize);
int YYFileSeek(std::int32_t handle, std::int32_t& position, int origin);
int YYFileSeek(std::int32_t handle, std::int64_t& position, int origin);
int YYFileFlush(std::int32_t handle, std::int32_t& nbytes);

// Reverses the bytes of each whole group of elementSize bytes in the first count bytes, and of
// a last group that was only partly filled when it still fits the buffer.
void reverseElements(std::span<std::byte> buffer, std::int32_t count, std::int32_t elementSize);

}  // namespace orva
