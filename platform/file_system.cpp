#include "platform/file_system.h"

#include "platform/file_io.h"
#include "platform/file_replace.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <span>
#include <system_error>
#include <vector>

namespace orva::platform {

namespace {

namespace fs = std::filesystem;

// Permissions of new folders before the user's umask.
constexpr mode_t kNewFolderPermissions = 0777;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Seconds from 1601-01-01 to 1970-01-01, and 100-ns units per second and per nanosecond step.
constexpr std::int64_t kEpochDifferenceSeconds = 11'644'473'600;
constexpr std::int64_t kUnitsPerSecond = 10'000'000;
constexpr std::int64_t kNanosecondsPerUnit = 100;

std::int64_t toFileTime(const timespec& moment) {
  return (moment.tv_sec + kEpochDifferenceSeconds) * kUnitsPerSecond + moment.tv_nsec / kNanosecondsPerUnit;
}

timespec fromFileTime(std::int64_t units) {
  timespec moment{};
  moment.tv_sec = static_cast<time_t>(units / kUnitsPerSecond - kEpochDifferenceSeconds);
  moment.tv_nsec = static_cast<long>((units % kUnitsPerSecond) * kNanosecondsPerUnit);
  return moment;
}

int errorOf(const std::error_code& error) { return error ? error.value() : 0; }

// Writes the source's bytes from its position on into the target, to their end; 0 or the system's
// error number of the read or write that failed (ENOSPC when the disk is full).
int copyBytes(int source, int target) {
  constexpr std::size_t kChunk = 1 << 16;
  std::vector<std::byte> buffer(kChunk);
  for (;;) {
    std::int32_t count = 0;
    if (const int error = readFile(source, buffer, count); error != 0) return error;
    if (count == 0) return 0;
    std::int32_t written = 0;
    if (const int error = writeFile(target, std::span<const std::byte>(buffer.data(), static_cast<std::size_t>(count)), written);
        error != 0) {
      return error;
    }
  }
}

// Copies the file whole into a new work file beside secondName (hidden, ".<second name>.orva-<pid>-
// XXXXXX", with the file's permissions as the file mask allows, as createOpenWorkFile makes it),
// flushed to disk, and only then gives the copy secondName (fails with EEXIST when that name
// exists): no name a user would open ever holds a part of a copy, and a copy whose writer was
// killed is a work file the next save or open of the folder's database removes. The copy is locked
// until it bears secondName (closed only after the rename), so that no other writer's clean-up,
// from a process namespace that cannot see this process, takes it for a leftover. 0 or the
// system's error number of the step that failed; the work file is removed then.
int copyUnderSecondName(const std::string& file, const std::string& secondName) {
  int source = -1;
  if (const int error = openFile(file, FileOpenMode::Read, source); error != 0) return error;
  struct stat facts {};
  if (fileSystemCalls().fstat(source, &facts) != 0) {
    const int error = errno;
    closeFile(source);
    return error;
  }
  std::string work;
  int target = -1;
  int error = createOpenWorkFile(secondName, static_cast<int>(facts.st_mode & 0777), false, work, target);
  if (error == 0) {
    error = copyBytes(source, target);
    if (error == 0) error = flushFileToDisk(target);
    if (error == 0) error = nameCompleteWorkFile(work, secondName);
    if (fileSystemCalls().close(target) != 0 && error == 0) error = errno;
  }
  closeFile(source);
  if (work.empty()) return error;
  // The copy goes on a failure, under the work name or, when only the folder's flush failed after
  // the rename, under the second name, which then may not last.
  if (error != 0) ::unlink((nameExists(work) ? work : secondName).c_str());
  return error;
}

}  // namespace

int fileFacts(const std::string& name, FileFacts& facts) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return errno;
  facts.isFolder = S_ISDIR(status.st_mode);
  facts.isReadOnly = ::access(name.c_str(), W_OK) != 0;
  facts.size = static_cast<std::int64_t>(status.st_size);
  facts.modified = localTimeOf(status.st_mtim.tv_sec);
  return 0;
}

int fileIdentity(const std::string& name, FileIdentity& identity) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return errno;
  identity.device = static_cast<std::uint64_t>(status.st_dev);
  identity.inode = static_cast<std::uint64_t>(status.st_ino);
  identity.size = static_cast<std::int64_t>(status.st_size);
  identity.changedSeconds = static_cast<std::int64_t>(status.st_ctim.tv_sec);
  identity.changedNanoseconds = static_cast<std::int64_t>(status.st_ctim.tv_nsec);
  return 0;
}

bool nameExists(const std::string& name) {
  struct stat status {};
  return ::lstat(name.c_str(), &status) == 0;
}

bool folderExists(const std::string& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int currentFolder(std::string& folder) {
  std::error_code error;
  const fs::path path = fs::current_path(error);
  if (error) return error.value();
  folder = path.string();
  return 0;
}

int changeFolder(const std::string& folder) { return ::chdir(folder.c_str()) == 0 ? 0 : errno; }

int makeFolder(const std::string& folder) {
  return ::mkdir(folder.c_str(), kNewFolderPermissions) == 0 ? 0 : errno;
}

int removeFolder(const std::string& folder) { return ::rmdir(folder.c_str()) == 0 ? 0 : errno; }

int deleteFile(const std::string& name) {
  struct stat status {};
  if (::lstat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return EISDIR;
  return ::unlink(name.c_str()) == 0 ? 0 : errno;
}

int renameWithoutReplacing(const std::string& oldName, const std::string& newName) {
  if (::renameat2(AT_FDCWD, oldName.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the no-replace rename: a hard link fails when the new name exists,
  // then the old name goes.
  if (::link(oldName.c_str(), newName.c_str()) != 0) return errno;
  return ::unlink(oldName.c_str()) == 0 ? 0 : errno;
}

int addSecondName(const std::string& file, const std::string& secondName) {
  if (fileSystemCalls().link(file.c_str(), secondName.c_str()) == 0) return 0;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV) return errno;
  return copyUnderSecondName(file, secondName);
}

int copyFileReplacing(const std::string& source, const std::string& target) {
  std::error_code error;
  fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
  return errorOf(error);
}

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

int folderEntries(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  if (error) return error.value();
  std::sort(names.begin(), names.end());
  return 0;
}

int absolutePath(const std::string& name, std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(name, error);
  if (error) return error.value();
  path = absolute.lexically_normal().string();
  return 0;
}

int freeSpace(const std::string& folder, FreeSpace& space) {
  struct statvfs facts {};
  if (::statvfs(folder.c_str(), &facts) != 0) return errno;
  space.availableBytes = static_cast<std::uint64_t>(facts.f_bavail) * facts.f_frsize;
  space.freeBytes = static_cast<std::uint64_t>(facts.f_bfree) * facts.f_frsize;
  return 0;
}

int createNewFile(const std::string& name) {
  const int handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFilePermissions);
  if (handle < 0) return errno;
  ::close(handle);
  return 0;
}

int createPrivateFile(const std::string& folder, const std::string& prefix, const std::string& suffix, std::string& path) {
  const uid_t user = ::geteuid();
  std::string own = folder;
  if (!own.empty() && own.back() != '/') own += '/';
  own += "orva-" + std::to_string(user);
  if (::mkdir(own.c_str(), S_IRWXU) != 0 && errno != EEXIST) return errno;
  struct stat entry {};
  if (::lstat(own.c_str(), &entry) != 0) return errno;
  if (!S_ISDIR(entry.st_mode) || entry.st_uid != user || (entry.st_mode & (S_IWGRP | S_IWOTH)) != 0) return EPERM;
  std::string pattern = own + "/" + prefix + "XXXXXX" + suffix;
  const int handle = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (handle < 0) return errno;
  ::close(handle);
  path = pattern;
  return 0;
}

int setReadOnly(const std::string& name, bool readOnly) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return errno;
  const mode_t mode = readOnly ? (status.st_mode & ~kWriteBits) : (status.st_mode | S_IWUSR);
  return ::chmod(name.c_str(), mode & 07777) == 0 ? 0 : errno;
}

int fileTimes(const std::string& name, FileTimes& times) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return errno;
  times.accessed = toFileTime(status.st_atim);
  times.modified = toFileTime(status.st_mtim);
  times.created = times.modified;
  return 0;
}

int setFileTimes(const std::string& name, const FileTimes& times) {
  const timespec moments[2] = {fromFileTime(times.accessed), fromFileTime(times.modified)};
  return ::utimensat(AT_FDCWD, name.c_str(), moments, 0) == 0 ? 0 : errno;
}

int loginName(std::string& name) {
  errno = 0;
  const passwd* entry = ::getpwuid(::geteuid());
  if (entry == nullptr || entry->pw_name == nullptr) return errno != 0 ? errno : ENOENT;
  name = entry->pw_name;
  return 0;
}

}  // namespace orva::platform
