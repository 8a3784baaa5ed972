#include "platform/file_replace.h"

#include "platform/file_io.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orva::platform {
namespace {

std::string folderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

std::string baseOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Flushes the file or folder of the name, opened for reading with the extra flags given; 0 or the
// system's error number.
int flushNamed(const std::string& name, int flags) {
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (descriptor < 0) return errno;
  const int error = flushFileToDisk(descriptor);
  ::close(descriptor);
  return error;
}

// A rename is durable only once the folder's entries are on disk too. 0 or the system's error
// number; a folder its file system cannot flush (EINVAL, as some network file systems answer) has
// nothing more to do.
int flushFolder(const std::string& folder) {
  const int error = flushNamed(folder, O_DIRECTORY);
  return error == EINVAL ? 0 : error;
}

// What stands between a work file's target name and its writer's process number.
constexpr std::string_view kWorkFileMark = ".orva-";

// A work file's name for target up to its writer's process number: ".<target name>.orva-" (the
// folder's part of the name aside). The whole name, ".<target name>.orva-<pid>-<six characters>",
// is one only this program makes, so its leftovers are known as its own.
std::string workFileStem(const std::string& target) { return "." + baseOf(target) + std::string(kWorkFileMark); }

// The folder's part of a work file's name for target ("" in the current folder).
std::string workFileFolder(const std::string& target) {
  const std::string folder = folderOf(target);
  return folder == "." && target.find('/') == std::string::npos ? std::string() : folder + "/";
}

constexpr std::size_t kWorkFileUniqueCharacters = 6;
constexpr std::string_view kWorkFileLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A work file's name taken apart: the bare name of the file it was to become, and its writer's
// process number (0 when the name is none this program makes).
struct WorkFileName {
  std::string_view file;
  pid_t writer = 0;
};

// The parts of a name as this program makes a work file's, ".<file name>.orva-<pid>-<six
// characters>": the process number as a process number is written (no leading zero), the six
// characters letters or digits. The process number and the six characters hold no ".", so the
// last mark is the one before them.
WorkFileName workFileNameParts(std::string_view name) {
  const std::size_t mark = name.rfind(kWorkFileMark);
  if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return {};
  std::string_view rest = name.substr(mark + kWorkFileMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != kWorkFileUniqueCharacters ||
      rest.front() == '0') {
    return {};
  }
  pid_t pid = 0;
  for (const char c : rest.substr(0, dash)) {
    if (c < '0' || c > '9' || pid > (INT_MAX - 9) / 10) return {};
    pid = pid * 10 + (c - '0');
  }
  for (const char c : rest.substr(dash + 1)) {
    if (kWorkFileLetters.find(c) == std::string_view::npos) return {};
  }
  return {name.substr(1, mark - 1), pid};
}

// Whether the process that wrote a work file is gone: no process of that number here, and no
// writer anywhere holds the file's lock (a writer of another machine or process namespace sharing
// the folder keeps it). Only a regular file of this user with no other name can be a work file
// (each has one name, its own); a file this process cannot open is left alone.
bool writerIsGone(int folder, const char* name, pid_t pid) {
  if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) return false;
  const int descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  struct stat facts {};
  const bool gone = ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_uid == ::geteuid() &&
                    facts.st_nlink == 1 && ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
  ::close(descriptor);
  return gone;
}

// The names of the work files of any file that a folder holds (read through the file seam).
std::vector<std::string> workFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* entries = fileSystemCalls().openFolder(folder.c_str());
  if (entries == nullptr) return names;
  while (const dirent* entry = ::readdir(entries)) {
    if (workFileNameParts(entry->d_name).writer > 0) names.emplace_back(entry->d_name);
  }
  ::closedir(entries);
  return names;
}

// Removes from the folder those of its work files named whose file owners accepts and whose writer
// is gone; they leave the list too.
void removeOwnedLeftovers(const std::string& folder, std::vector<std::string>& names, const WorkFileOwners& owners) {
  int descriptor = -1;
  std::erase_if(names, [&](const std::string& name) {
    const WorkFileName parts = workFileNameParts(name);
    if (!owners(parts.file)) return false;
    if (descriptor < 0) descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor >= 0 && writerIsGone(descriptor, name.c_str(), parts.writer) &&
           ::unlinkat(descriptor, name.c_str(), 0) == 0;
  });
  if (descriptor >= 0) ::close(descriptor);
}

// A folder read for work files while sweep scopes are open: which folder (device and inode) and
// the work files it held then that are still to be looked at.
struct SweptFolder {
  dev_t device = 0;
  ino_t inode = 0;
  std::vector<std::string> workFiles;
};

// The folders read while sweep scopes are open, and how many are open; writers on several threads
// share it.
struct SweptFolders {
  std::mutex lock;
  int openScopes = 0;
  std::vector<SweptFolder> folders;
};

SweptFolders& sweptFolders() {
  static SweptFolders swept;
  return swept;
}

// The work files of the folder to look at: read now while no sweep scope is open, else read the
// first time only (a folder that cannot be looked at has none). Called under the lock.
std::vector<std::string>& workFilesToLookAt(SweptFolders& swept, const std::string& folder,
                                            std::vector<std::string>& readNow) {
  struct stat facts {};
  if (swept.openScopes == 0 || ::stat(folder.c_str(), &facts) != 0) return readNow = workFilesIn(folder);
  const auto known = std::find_if(swept.folders.begin(), swept.folders.end(), [&facts](const SweptFolder& read) {
    return read.device == facts.st_dev && read.inode == facts.st_ino;
  });
  if (known != swept.folders.end()) return known->workFiles;
  return swept.folders.emplace_back(SweptFolder{facts.st_dev, facts.st_ino, workFilesIn(folder)}).workFiles;
}

// Holds a lock on the work file for as long as its descriptor is open: the system lets it go when
// the writer ends in any way, and a later save leaves a locked work file alone.
void lockWorkFile(int descriptor) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ::fcntl(descriptor, F_OFD_SETLK, &lock);  // without locks the writer's process number still tells
}

// The file a rename replaces gives back its pages and its disk blocks when its last name and
// descriptor go, which for a large file takes a good part of the time its writing took. Above
// this size a descriptor held across the rename hands that work to a thread of its own, and the
// caller goes on at once.
constexpr off_t kReleasedInBackgroundBytes = off_t{8} << 20;

// A descriptor of the file at name when it is one that large; -1 otherwise (none there, or not
// readable: then the rename releases it).
int holdLargeReplacedFile(const std::string& name) {
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat facts {};
  if (::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size >= kReleasedInBackgroundBytes) {
    return descriptor;
  }
  ::close(descriptor);
  return -1;
}

// Closes the last descriptor of a replaced file on a thread of its own (here when none can be had).
void releaseInBackground(int descriptor) {
  try {
    std::thread([descriptor] { ::close(descriptor); }).detach();
  } catch (const std::system_error&) {
    ::close(descriptor);
  }
}

// The complete work file takes the target's place in one step, made durable with the folder.
ReplacementOutcome renameIntoPlace(const std::string& workName, const std::string& target) {
  const int replaced = holdLargeReplacedFile(target);
  if (::rename(workName.c_str(), target.c_str()) != 0) {
    const int error = errno;
    if (replaced >= 0) ::close(replaced);
    return {error, false};
  }
  const int error = flushFolder(folderOf(target));
  if (replaced >= 0) releaseInBackground(replaced);
  return {error, true};
}

// The name of a work file for target with a random ending of six characters.
std::string workFileName(const std::string& target) {
  thread_local std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ (static_cast<long long>(::getpid()) << 16)));
  std::string name = workFileFolder(target) + workFileStem(target) + std::to_string(::getpid()) + "-";
  std::uniform_int_distribution<std::size_t> letter(0, kWorkFileLetters.size() - 1);
  for (std::size_t i = 0; i < kWorkFileUniqueCharacters; ++i) name += kWorkFileLetters[letter(generator)];
  return name;
}

// A work file without a name in target's folder (O_TMPFILE): the system removes it when its last
// descriptor closes, whatever ends the writer. -1 where the folder's file system has none.
int createUnnamedWorkFile(const std::string& target, mode_t permissions) {
  int descriptor = -1;
  do {
    descriptor = fileSystemCalls().open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

// Gives the unnamed file open as descriptor the name (through the process's view of its
// descriptors, or, without it, the descriptor itself); fails with EEXIST when the name exists. 0 or
// the system's error number.
int linkDescriptor(int descriptor, const std::string& name) {
  const std::string own = "/proc/self/fd/" + std::to_string(descriptor);
  int result = ::linkat(AT_FDCWD, own.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
  if (result != 0 && errno == ENOENT) result = ::linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
  return result == 0 ? 0 : errno;
}

// Gives the unnamed work file open as descriptor a fresh work file's name beside target. 0 or the
// system's error number.
int linkUnnamedWorkFile(int descriptor, const std::string& target, std::string& linkedName) {
  constexpr int kMostTries = 100;  // names taken by other writers at the same moment
  for (int tries = 0; tries < kMostTries; ++tries) {
    std::string name = workFileName(target);
    const int error = linkDescriptor(descriptor, name);
    if (error == 0) {
      linkedName = std::move(name);
      return 0;
    }
    if (error != EEXIST && error != EINTR) return error;
  }
  return EEXIST;
}

int flushFile(const std::string& name) { return flushNamed(name, O_NOFOLLOW); }

}  // namespace

int inspectReplacedFile(const std::string& name, ReplacedFile& facts) {
  constexpr int kMostLinks = 40;  // the system's own limit when it follows links in a path
  facts = ReplacedFile{};
  std::string& file = facts.file;
  file = name;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat entry {};
    if (::lstat(file.c_str(), &entry) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(entry.st_mode)) {
      facts.exists = true;
      facts.folder = S_ISDIR(entry.st_mode);
      facts.special = !S_ISREG(entry.st_mode) && !facts.folder;
      facts.permissions = entry.st_mode & 07777;
      return 0;
    }
    std::vector<char> buffer(static_cast<std::size_t>(entry.st_size > 0 ? entry.st_size : PATH_MAX) + 1);
    const ssize_t length = ::readlink(file.c_str(), buffer.data(), buffer.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= buffer.size()) return ENAMETOOLONG;  // changed while read
    const std::string pointed(buffer.data(), static_cast<std::size_t>(length));
    if (pointed.empty()) return ENOENT;
    if (pointed.front() != '/' && file.find('/') != std::string::npos) {  // relative to the link's folder
      const std::string folder = folderOf(file);
      file = (folder == "/" ? folder : folder + "/") + pointed;
    } else {
      file = pointed;
    }
  }
  return ELOOP;
}

int linkedFile(const std::string& name, std::string& file) {
  ReplacedFile facts;
  const int error = inspectReplacedFile(name, facts);
  file = std::move(facts.file);
  return error;
}

bool isSpecialFile(const std::string& name) {
  struct stat entry {};
  return ::stat(name.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISDIR(entry.st_mode);
}

void removeStaleWorkFilesIn(const std::string& folder, const WorkFileOwners& owners) {
  SweptFolders& swept = sweptFolders();
  const std::lock_guard<std::mutex> guard(swept.lock);
  std::vector<std::string> readNow;
  removeOwnedLeftovers(folder, workFilesToLookAt(swept, folder, readNow), owners);
}

void removeStaleWorkFiles(const std::string& target) {
  const std::string file = baseOf(target);
  removeStaleWorkFilesIn(folderOf(target), [&file](std::string_view owner) { return owner == file; });
}

void openWorkFileSweepScope() {
  SweptFolders& swept = sweptFolders();
  const std::lock_guard<std::mutex> guard(swept.lock);
  ++swept.openScopes;
}

void closeWorkFileSweepScope() {
  SweptFolders& swept = sweptFolders();
  const std::lock_guard<std::mutex> guard(swept.lock);
  if (swept.openScopes > 0 && --swept.openScopes == 0) swept.folders.clear();
}

int createOpenWorkFile(const std::string& target, int oldPermissions, bool mayBeUnnamed, std::string& workName,
                       int& descriptor) {
  constexpr int kMostTries = 100;  // names taken by other writers at the same moment
  const mode_t permissions = oldPermissions >= 0 ? static_cast<mode_t>(oldPermissions) & 0777 : kNewFilePermissions;
  descriptor = -1;
  workName.clear();
  removeStaleWorkFiles(target);
  if (mayBeUnnamed) {
    descriptor = createUnnamedWorkFile(target, permissions);
    if (descriptor >= 0) {
      lockWorkFile(descriptor);
      return 0;
    }
  }
  for (int tries = 0; tries < kMostTries; ++tries) {
    std::string name = workFileName(target);
    const int opened =
        fileSystemCalls().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
    if (opened >= 0) {
      lockWorkFile(opened);
      descriptor = opened;
      workName = std::move(name);
      return 0;
    }
    if (errno != EEXIST && errno != EINTR) return errno;
  }
  return EEXIST;
}

ReplacementOutcome replaceWithOpenWorkFile(int descriptor, const std::string& workName, const std::string& target,
                                           int oldPermissions) {
  if (const int error = flushFileToDisk(descriptor); error != 0) return {error, false};
  // Created within the file mask: the old file's own permissions are given back exactly.
  if (oldPermissions >= 0 && ::fchmod(descriptor, static_cast<mode_t>(oldPermissions)) != 0) return {errno, false};
  if (!workName.empty()) return renameIntoPlace(workName, target);
  // An unnamed work file cannot be linked over an existing name: it takes a work file's name of
  // its own first, which the rename then puts in the target's place in one step.
  std::string linked;
  if (const int error = linkUnnamedWorkFile(descriptor, target, linked); error != 0) return {error, false};
  const ReplacementOutcome outcome = renameIntoPlace(linked, target);
  if (!outcome.replaced) ::unlink(linked.c_str());
  return outcome;
}

int nameCompleteWorkFile(const std::string& workName, const std::string& name) {
  if (const int error = renameWithoutReplacing(workName, name); error != 0) return error;
  return flushFolder(folderOf(name));
}

ReplacementOutcome placeOpenWorkFile(int descriptor, const std::string& workName,
                                     const std::function<std::string(int)>& nameOf, int count, std::string& taken) {
  if (const int error = flushFileToDisk(descriptor); error != 0) return {error, false};
  for (int n = 1; n <= count; ++n) {
    const std::string name = nameOf(n);
    const int error = workName.empty() ? linkDescriptor(descriptor, name) : renameWithoutReplacing(workName, name);
    if (error == EEXIST) continue;
    if (error != 0) return {error, false};
    taken = name;
    return {flushFolder(folderOf(name)), true};
  }
  return {EEXIST, false};
}

ReplacementOutcome replaceWithWorkFile(const std::string& workName, const std::string& target) {
  if (const int flushed = flushFile(workName); flushed != 0) return {flushed, false};
  // The work file was made private; the new file gets the old one's permissions, or a new
  // file's usual ones.
  struct stat old {};
  mode_t permissions = 0;
  if (::stat(target.c_str(), &old) == 0) {
    permissions = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    permissions = kNewFilePermissions & ~mask;
  }
  if (::chmod(workName.c_str(), permissions) != 0) return {errno, false};
  return renameIntoPlace(workName, target);
}

}  // namespace orva::platform
