#pragma once
// Replacements of the platform's file calls (platform/file_io.h, fileSystemCalls) for a scope: an
// unreadable stretch of a file, as a bad disk block gives, a limit past which writes fail, as a
// full disk gives, and a count of the folders read whole. One replacement of each kind per process
// at a time.

#include "platform/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace orva::testing_support {

// Puts the given calls in place and the previous ones back at the end of the scope.
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(const platform::FileSystemCalls& calls) : saved_(platform::fileSystemCalls()) {
    platform::fileSystemCalls() = calls;
  }
  ~ScopedFileCalls() { platform::fileSystemCalls() = saved_; }
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  platform::FileSystemCalls saved_;
};

// The bytes of a transfer of count bytes at position that lie before limit; -1 with errno set to
// error when there are none.
inline ssize_t bytesBefore(std::int64_t limit, int error, std::size_t count, off_t position) {
  if (position >= limit) {
    errno = error;
    return -1;
  }
  return static_cast<ssize_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), limit - position));
}

// Every file read from byte `from` on fails with EIO; a read that starts before it delivers the
// bytes up to it.
class ScopedUnreadableFrom {
 public:
  explicit ScopedUnreadableFrom(std::int64_t from) : calls_(failingReads()) { start() = from; }

 private:
  static std::int64_t& start() {
    static std::int64_t from = 0;
    return from;
  }
  static platform::FileSystemCalls failingReads() {
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.read = [](int handle, void* buffer, size_t count) -> ssize_t {
      const ssize_t n = bytesBefore(start(), EIO, count, ::lseek(handle, 0, SEEK_CUR));
      return n < 0 ? n : ::read(handle, buffer, static_cast<std::size_t>(n));
    };
    calls.pread = [](int handle, void* buffer, size_t count, off_t position) -> ssize_t {
      const ssize_t n = bytesBefore(start(), EIO, count, position);
      return n < 0 ? n : ::pread(handle, buffer, static_cast<std::size_t>(n), position);
    };
    return calls;
  }

  ScopedFileCalls calls_;
};

// Every file write at or past byte `limit` fails with the error (EFBIG, a file grown past its
// limit; ENOSPC, a full disk); a write that starts before it writes the bytes up to it.
class ScopedWriteLimit {
 public:
  explicit ScopedWriteLimit(std::int64_t limit, int error = EFBIG) : calls_(limitedWrites()) {
    end() = limit;
    failure() = error;
  }

 private:
  static std::int64_t& end() {
    static std::int64_t limit = 0;
    return limit;
  }
  static int& failure() {
    static int error = EFBIG;
    return error;
  }
  static platform::FileSystemCalls limitedWrites() {
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.write = [](int handle, const void* data, size_t count) -> ssize_t {
      const ssize_t n = bytesBefore(end(), failure(), count, ::lseek(handle, 0, SEEK_CUR));
      return n < 0 ? n : ::write(handle, data, static_cast<std::size_t>(n));
    };
    calls.pwrite = [](int handle, const void* data, size_t count, off_t position) -> ssize_t {
      const ssize_t n = bytesBefore(end(), failure(), count, position);
      return n < 0 ? n : ::pwrite(handle, data, static_cast<std::size_t>(n), position);
    };
    return calls;
  }

  ScopedFileCalls calls_;
};

// Counts the folders read whole (their entries listed), each known by its device and inode.
class ScopedFolderReads {
 public:
  ScopedFolderReads() : calls_(countingReads()) { reads().clear(); }

  // How often the folder was read since the scope began.
  int of(const std::filesystem::path& folder) const {
    struct stat facts {};
    if (::stat(folder.c_str(), &facts) != 0) return 0;
    return static_cast<int>(std::count(reads().begin(), reads().end(), std::make_pair(facts.st_dev, facts.st_ino)));
  }

 private:
  static std::vector<std::pair<dev_t, ino_t>>& reads() {
    static std::vector<std::pair<dev_t, ino_t>> folders;
    return folders;
  }
  static platform::FileSystemCalls countingReads() {
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.openFolder = [](const char* name) {
      struct stat facts {};
      if (::stat(name, &facts) == 0) reads().emplace_back(facts.st_dev, facts.st_ino);
      return ::opendir(name);
    };
    return calls;
  }

  ScopedFileCalls calls_;
};

}  // namespace orva::testing_support
