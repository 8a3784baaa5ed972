#include "platform/file_replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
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

// A rename is durable only once the folder's entries are on disk too.
void flushFolder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

int flushFile(const std::string& name) {
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int result = ::fsync(descriptor) == 0 ? 0 : errno;
  ::close(descriptor);
  return result;
}

}  // namespace

int linkedFile(const std::string& name, std::string& file) {
  constexpr int kMostLinks = 40;  // the system's own limit when it follows links in a path
  file = name;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat entry {};
    if (::lstat(file.c_str(), &entry) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(entry.st_mode)) return 0;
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

bool isSpecialFile(const std::string& name) {
  struct stat entry {};
  return ::stat(name.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISDIR(entry.st_mode);
}

int createWorkFile(const std::string& target, std::string& workName) {
  const std::string folder = folderOf(target);
  std::string pattern = (folder == "." && target.find('/') == std::string::npos ? std::string() : folder + "/") +
                        "." + baseOf(target) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int descriptor = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (descriptor < 0) return errno;
  ::close(descriptor);
  workName.assign(buffer.data());
  return 0;
}

int replaceWithWorkFile(const std::string& workName, const std::string& target) {
  if (const int flushed = flushFile(workName); flushed != 0) return flushed;
  // The work file was made private; the new file gets the old one's permissions, or a new
  // file's usual ones.
  struct stat old {};
  mode_t permissions = 0;
  if (::stat(target.c_str(), &old) == 0) {
    permissions = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    permissions = 0666 & ~mask;
  }
  if (::chmod(workName.c_str(), permissions) != 0) return errno;
  if (::rename(workName.c_str(), target.c_str()) != 0) return errno;
  flushFolder(folderOf(target));
  return 0;
}

}  // namespace orva::platform
