/*
 * Serves file access in two layers. The YYFile functions pass a request to the platform calls and
 * return the error number; the IFile functions check and trim the caller's arguments, call that
 * layer and turn a nonzero error into a report and a -1. Opening, seeking and transferring each
 * have one shared helper for that second step. Byte reversal sits in the lower layer, after a read
 * and before a write. IFileReadHeld, IFileWriteRoom and IFileHoldFilled go straight to the
 * platform's buffer and report nothing.
 */
#include "toolkit/core/binary_file.h"

#include "platform/buffered_file.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/text_fields.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <vector>

namespace orva {

namespace {

// An unlisted number falls to Read, the mode that neither creates nor truncates a file. The IFile
// opens refuse such a number in openFile, so the fallback matters only to direct callers of
// YYFileOpen.
platform::FileOpenMode openMode(int mode) {
  switch (mode) {
    case kFileWrite: return platform::FileOpenMode::Write;
    case kFileReadWrite: return platform::FileOpenMode::ReadWrite;
    default: return platform::FileOpenMode::Read;
  }
}

platform::SeekOrigin seekOrigin(int origin) {
  switch (origin) {
    case kFromCurrent: return platform::SeekOrigin::Current;
    case kFromEnd: return platform::SeekOrigin::End;
    default: return platform::SeekOrigin::Start;
  }
}

// Relies on the origins being consecutive. A new one must extend this range and the switch in
// seekOrigin together.
bool isKnownOrigin(int origin) { return origin >= kFromStart && origin <= kFromEnd; }

// Records a failure of a file routine for the reporter and reports it.
void reportFileError(int code, int systemError, std::string_view routine) {
  toolkitErrors().errorSource = kErrorSourceSystem;
  toolkitErrors().fileErrorValue = systemError;
  WErrorReport(code, routine);
}

// A failure replaces only a count of 0 with -1. Were a transfer to fail and leave 512, the caller
// would get 512 along with the report.
void finishTransfer(int error, std::int32_t& count, std::string_view routine) {
  if (error == 0) return;
  reportFileError(kErrorReadingWritingFile, error, routine);
  if (count == 0) count = -1;
}

// Compares in 64 bits so that a buffer size beyond the int32 range does not wrap. A request of 10
// for 4 available bytes gives 4, and a request of -3 gives 0. The result is never negative, which
// the callers' casts to size_t rely on.
std::int32_t usableBytes(std::int32_t requested, std::size_t available) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(requested, 0, static_cast<std::int64_t>(available)));
}

}  // namespace

void reverseElements(std::span<std::byte> buffer, std::int32_t count, std::int32_t elementSize) {
  if (elementSize <= 1) return;
  const auto size = static_cast<std::size_t>(elementSize);
  for (std::size_t start = 0; start < static_cast<std::size_t>(std::max(count, 0)); start += size) {
    // The last group may reach past count but not past the buffer. With count 6, element size 4
    // and an 8-byte buffer, bytes 4 to 7 are reversed as well; with a 6-byte buffer, bytes 4 and 5
    // stay as they are.
    if (start + size > buffer.size()) break;
    std::reverse(buffer.begin() + static_cast<std::ptrdiff_t>(start),
                 buffer.begin() + static_cast<std::ptrdiff_t>(start + size));
  }
}

int YYFileOpen(const std::string& name, int mode, std::int32_t& handle, bool buffered) {
  int descriptor = -1;
  const std::string path = platform::nativePath(name);
  const int error = buffered ? platform::openBufferedFile(path, openMode(mode), descriptor)
                             : platform::openFile(path, openMode(mode), descriptor);
  handle = descriptor;
  return error;
}

void YYFileClose(std::int32_t handle) { platform::closeFile(handle); }

int YYFileRead(std::int32_t handle, std::span<std::byte> buffer, std::int32_t& nread) {
  return platform::readFile(handle, buffer, nread);
}

int YYFileReadSwapped(std::int32_t handle, std::span<std::byte> buffer, std::int32_t& nread, std::int32_t elementSize) {
  const int error = YYFileRead(handle, buffer, nread);
  // Needs the count the read has just set. After a failed read the buffer is left in file order.
  if (error == 0) reverseElements(buffer, nread, elementSize);
  return error;
}

int YYFileWrite(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t& nwritten) {
  return platform::writeFile(handle, buffer, nwritten);
}

int YYFileWriteSwapped(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t& nwritten,
                       std::int32_t elementSize) {
  if (elementSize <= 1) return YYFileWrite(handle, buffer, nwritten);
  // The caller's bytes are const, so a copy of the whole transfer is reversed. Element sizes of 1
  // or less skip this cost, as reversal would change nothing.
  std::vector<std::byte> reversed(buffer.begin(), buffer.end());
  reverseElements(reversed, static_cast<std::int32_t>(reversed.size()), elementSize);
  return YYFileWrite(handle, reversed, nwritten);
}

int YYFileSeek(std::int32_t handle, std::int32_t& position, int origin) {
  return platform::seekFile(handle, position, seekOrigin(origin), position);
}

int YYFileSeek(std::int32_t handle, std::int64_t& position, int origin) {
  return platform::seekFile(handle, position, seekOrigin(origin), position);
}

int YYFileFlush(std::int32_t handle, std::int32_t& nbytes) { return platform::flushFile(handle, nbytes); }

namespace {

void openFile(std::string_view name, int mode, std::int32_t& handle, bool buffered) {
  handle = kNoFile;
  const int first = YYFirstNonBlank(name);
  const int last = textLength(name);
  // Bad arguments are reported with system error 0, since no system call was made. The test on
  // first also keeps first - 1 from wrapping around in the substr below.
  if (mode < kFileRead || mode > kFileReadWrite || first == 0 || first > last) {
    reportFileError(kErrorOpeningFile, 0, "IFileOpen");
    return;
  }
  // Both positions count from 1. For "  data.bin " first is 3 and last is 10, so 8 characters are
  // taken from index 2, giving "data.bin".
  const std::string trimmed(name.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
  const int error = YYFileOpen(trimmed, mode, handle, buffered);
  if (error != 0) {
    handle = kNoFile;
    reportFileError(kErrorOpeningFile, error, "IFileOpen");
  }
}

template <class Position>
void seekFile(std::int32_t handle, Position& position, int origin) {
  // Must come before the seek, because seekOrigin would turn an unknown origin into the start of
  // the file. position keeps the caller's value and no error is reported.
  if (!isKnownOrigin(origin)) return;
  const int error = YYFileSeek(handle, position, origin);
  if (error != 0) {
    position = -1;
    reportFileError(kErrorReadingWritingFile, error, "IFileSeek");
  }
}

}  // namespace

void IFileOpen(std::string_view name, int mode, std::int32_t& handle) { openFile(name, mode, handle, false); }

void IFileOpenBuffered(std::string_view name, int mode, std::int32_t& handle) { openFile(name, mode, handle, true); }

void IFileClose(std::int32_t handle) { YYFileClose(handle); }

void IFileFlush(std::int32_t handle, std::int32_t& nbytes, std::int32_t& nwritten) {
  // A flush returns no byte count here, so starting from 0 is what lets finishTransfer turn a
  // failure into -1.
  nwritten = 0;
  finishTransfer(YYFileFlush(handle, nbytes), nwritten, "IFileFlush");
}

void IFileRead(std::int32_t handle, std::span<std::byte> buffer, std::int32_t nbytes, std::int32_t& nread,
               std::int32_t elementSize) {
  const std::int32_t count = usableBytes(nbytes, buffer.size());
  const int error = YYFileReadSwapped(handle, buffer.first(static_cast<std::size_t>(count)), nread, elementSize);
  finishTransfer(error, nread, "IFileRead");
}

bool IFileReadHeld(std::int32_t handle, std::span<std::byte> buffer) { return platform::takeReadAhead(handle, buffer); }

void IFileReadChar(std::int32_t handle, std::span<char> text, std::int32_t nchars, std::int32_t& nread) {
  const std::int32_t count = usableBytes(nchars, text.size());
  const int error = YYFileRead(handle, std::as_writable_bytes(text.first(static_cast<std::size_t>(count))), nread);
  finishTransfer(error, nread, "IFileReadChar");
}

void IFileWrite(std::int32_t handle, std::span<const std::byte> buffer, std::int32_t nbytes, std::int32_t& nwritten,
                std::int32_t elementSize) {
  const std::int32_t count = usableBytes(nbytes, buffer.size());
  const int error = YYFileWriteSwapped(handle, buffer.first(static_cast<std::size_t>(count)), nwritten, elementSize);
  finishTransfer(error, nwritten, "IFileWrite");
}

std::span<std::byte> IFileWriteRoom(std::int32_t handle, std::int32_t nbytes) {
  platform::BufferedFile* file = platform::bufferedFile(handle);
  // A negative count must be stopped before the cast, where -1 would become a huge size_t.
  if (file == nullptr || nbytes <= 0) return {};
  return file->roomToFill(static_cast<std::size_t>(nbytes));
}

void IFileHoldFilled(std::int32_t handle, std::span<const std::int32_t> transfers) {
  if (platform::BufferedFile* file = platform::bufferedFile(handle); file != nullptr) file->holdFilled(transfers);
}

void IFileWriteChar(std::int32_t handle, std::string_view text, std::int32_t nchars, std::int32_t& nwritten) {
  const std::int32_t count = usableBytes(nchars, text.size());
  const int error = YYFileWrite(handle, std::as_bytes(std::span<const char>(text.data(), static_cast<std::size_t>(count))),
                                nwritten);
  finishTransfer(error, nwritten, "IFileWriteChar");
}

void IFileSeek(std::int32_t handle, std::int32_t& position, int origin) { seekFile(handle, position, origin); }

void IFileSeek(std::int32_t handle, std::int64_t& position, int origin) { seekFile(handle, position, origin); }

}  // namespace orva
