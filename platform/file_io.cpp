/*
 * Wraps descriptor calls so that failures come back as error numbers and partial transfers are
 * carried on to the end. Reads, writes and seeks first ask whether the handle has a buffer and
 * hand the work to it if so; otherwise they go through the replaceable call table. Reserving or
 * releasing space and setting the length call the system directly, past both. The table is one
 * object for the whole process, so a call replaced in it affects every user at once.
 */
#include "platform/file_io.h"

#include "platform/buffered_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace orva::platform {

namespace {

int openFlags(FileOpenMode mode) {
  switch (mode) {
    case FileOpenMode::Read: return O_RDONLY;
    case FileOpenMode::Write: return O_WRONLY | O_CREAT | O_TRUNC;
    case FileOpenMode::ReadWrite: return O_RDWR;
    // O_EXCL makes the check for an existing name and the creation one step, so two creators
    // cannot both succeed.
    case FileOpenMode::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

int whence(SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Start: return SEEK_SET;
    case SeekOrigin::Current: return SEEK_CUR;
    case SeekOrigin::End: return SEEK_END;
  }
  return SEEK_SET;
}

}  // namespace

FileSystemCalls systemFileCalls() {
  return {
      .open = [](const char* name, int flags, mode_t permissions) { return ::open(name, flags, permissions); },
      .close = [](int handle) { return ::close(handle); },
      .read = [](int handle, void* buffer, size_t count) { return ::read(handle, buffer, count); },
      .write = [](int handle, const void* data, size_t count) { return ::write(handle, data, count); },
      .pread = [](int handle, void* buffer, size_t count, off_t position) {
        return ::pread(handle, buffer, count, position);
      },
      .pwrite = [](int handle, const void* data, size_t count, off_t position) {
        return ::pwrite(handle, data, count, position);
      },
      .lseek = [](int handle, off_t offset, int origin) { return ::lseek(handle, offset, origin); },
      .fstat = [](int handle, struct stat* facts) { return ::fstat(handle, facts); },
      .fsync = [](int handle) { return ::fsync(handle); },
      .openFolder = [](const char* name) { return ::opendir(name); },
      .link = [](const char* file, const char* secondName) { return ::link(file, secondName); },
  };
}

FileSystemCalls& fileSystemCalls() {
  // Filled on first use and returned by reference, so an entry assigned by a caller stays in force
  // until it is put back.
  static FileSystemCalls calls = systemFileCalls();
  return calls;
}

int openFile(const std::string& name, FileOpenMode mode, int& handle) {
  handle = -1;
  // A folder must not be truncated or opened: refuse it before the open for writing modes.
  struct stat facts {};
  // A failed stat is no error here: the name may be one the open is about to create, and otherwise
  // the open reports the reason itself.
  if (::stat(name.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode)) return EISDIR;
  int descriptor = -1;
  do {
    // O_CLOEXEC keeps the descriptor from passing to programs started later.
    descriptor = fileSystemCalls().open(name.c_str(), openFlags(mode) | O_CLOEXEC, kNewFilePermissions);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno;
  handle = descriptor;
  return 0;
}

void closeFile(int handle) {
  if (handle < 0) return;
  // Comes before the close, because the system may give the same number to the next file opened,
  // which must not find the old buffer.
  forgetBufferedFile(handle);
  fileSystemCalls().close(handle);
}

int readFile(int handle, std::span<std::byte> buffer, std::int32_t& count) {
  if (BufferedFile* file = bufferedFile(handle)) return file->read(buffer, count);
  count = 0;
  std::size_t done = 0;
  // One read may return less than was asked for, so the loop goes on until the buffer is full or
  // the file ends. With room for 100 bytes and 70 left, it may get 70, then 0, and reports 70. An
  // empty buffer makes no call.
  while (done < buffer.size()) {
    const ssize_t got = fileSystemCalls().read(handle, buffer.data() + done, buffer.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  count = static_cast<std::int32_t>(done);
  return 0;
}

int writeFile(int handle, std::span<const std::byte> data, std::int32_t& count) {
  if (BufferedFile* file = bufferedFile(handle)) return file->write(data, count);
  count = 0;
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t put = fileSystemCalls().write(handle, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      // Bytes from earlier rounds may already be in the file and the position moved, although
      // count stays 0.
      return errno;
    }
    done += static_cast<std::size_t>(put);
  }
  count = static_cast<std::int32_t>(done);
  return 0;
}

int flushFileToDisk(int handle) {
  int result = 0;
  do {
    result = fileSystemCalls().fsync(handle);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

int reserveFileSpace(int handle, std::int64_t offset, std::int64_t bytes) {
  // KEEP_SIZE leaves the length alone even when the range lies past the end.
  return ::fallocate(handle, FALLOC_FL_KEEP_SIZE, offset, bytes) == 0 ? 0 : errno;
}

int releaseFileSpace(int handle, std::int64_t offset, std::int64_t bytes) {
  // The system accepts PUNCH_HOLE only together with KEEP_SIZE. Whatever the range held inside the
  // file reads as zeros afterwards.
  return ::fallocate(handle, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, bytes) == 0 ? 0 : errno;
}

int setFileLength(int handle, std::int64_t length) { return ::ftruncate(handle, length) == 0 ? 0 : errno; }

int seekFile(int handle, std::int32_t offset, SeekOrigin origin, std::int32_t& position) {
  std::int64_t here = 0;
  // Moving by 0 from the current place only asks where it is, for the way back below. The explicit
  // 64-bit zero picks the other overload; a 32-bit one would call this function again.
  if (const int error = seekFile(handle, std::int64_t{0}, SeekOrigin::Current, here); error != 0) return error;
  std::int64_t moved = 0;
  if (const int error = seekFile(handle, std::int64_t{offset}, origin, moved); error != 0) return error;
  if (moved > INT32_MAX) {
    // From 2147483000, a move of 1000 lands on 2147484000, above 2147483647: the file goes back to
    // 2147483000 and the caller's position is not written.
    seekFile(handle, here, SeekOrigin::Start, moved);
    return EOVERFLOW;
  }
  position = static_cast<std::int32_t>(moved);
  return 0;
}

int seekFile(int handle, std::int64_t offset, SeekOrigin origin, std::int64_t& position) {
  if (BufferedFile* file = bufferedFile(handle)) return file->seek(offset, origin, position);
  const off_t moved = fileSystemCalls().lseek(handle, offset, whence(origin));
  if (moved < 0) return errno;
  position = moved;
  return 0;
}

}  // namespace orva::platform
