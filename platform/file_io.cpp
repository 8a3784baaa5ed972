#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace orva::platform {

namespace {

// Permissions of a newly created file before the user's umask: read and write for all, as
// programs normally create their data files.
constexpr mode_t kNewFilePermissions = 0666;

int openFlags(FileOpenMode mode) {
  switch (mode) {
    case FileOpenMode::Read: return O_RDONLY;
    case FileOpenMode::Write: return O_WRONLY | O_CREAT | O_TRUNC;
    case FileOpenMode::ReadWrite: return O_RDWR;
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

int openFile(const std::string& name, FileOpenMode mode, int& handle) {
  handle = -1;
  // A folder must not be truncated or opened: refuse it before the open for writing modes.
  struct stat facts {};
  if (::stat(name.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode)) return EISDIR;
  int descriptor = -1;
  do {
    descriptor = ::open(name.c_str(), openFlags(mode) | O_CLOEXEC, kNewFilePermissions);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno;
  handle = descriptor;
  return 0;
}

void closeFile(int handle) {
  if (handle >= 0) ::close(handle);
}

int readFile(int handle, std::span<std::byte> buffer, std::int32_t& count) {
  count = 0;
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = ::read(handle, buffer.data() + done, buffer.size() - done);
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
  count = 0;
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t put = ::write(handle, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(put);
  }
  count = static_cast<std::int32_t>(done);
  return 0;
}

int seekFile(int handle, std::int32_t offset, SeekOrigin origin, std::int32_t& position) {
  const off_t here = ::lseek(handle, 0, SEEK_CUR);
  if (here < 0) return errno;
  const off_t moved = ::lseek(handle, offset, whence(origin));
  if (moved < 0) return errno;
  if (moved > INT32_MAX) {
    ::lseek(handle, here, SEEK_SET);
    return EOVERFLOW;
  }
  position = static_cast<std::int32_t>(moved);
  return 0;
}

}  // namespace orva::platform
