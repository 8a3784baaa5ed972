// The settings file's place and the operating-system services it needs, on std::filesystem and
// POSIX. The one file of the settings code that reaches the system: it moves onto the toolkit's
// operating-system routines when they stand.
#include "data/settings_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "util/fixed_text.h"
#include "util/text_edit.h"
#include "util/text_search.h"

namespace orva {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUserFolderName = "Tavrolen";
constexpr std::string_view kProgramName = "ORVA";  // when the system cannot tell the program's path
constexpr std::string_view kProgramExtension = ".EXE";
constexpr std::string_view kSettingsExtension = ".INI";
constexpr std::string_view kWorkExtension = ".INW";

// Stand-in for the toolkit's error reporter: one line on standard error.
void reportOsFailure(std::string_view routine, int code) {
  std::fprintf(stderr, "Routine:%.*s Error=%4d\n", static_cast<int>(routine.size()), routine.data(), code);
}

std::string environmentOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool folderExists(const std::string& folder) {
  std::error_code error;
  return !folder.empty() && fs::is_directory(folder, error);
}

bool fileOpensForReading(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// The part after the last "/", and the part before it ("" for a bare name).
std::string_view fileNamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
std::string_view folderPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return path.substr(0, slash == 0 ? 1 : slash);
}

std::string joined(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

// Every `from` in text replaced by `to` (both of one length), through the text routines.
void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
  const int n = static_cast<int>(text.size());
  ReplaceSubstring(std::span<char>(text), n, from, static_cast<int>(from.size()), to, static_cast<int>(to.size()));
}

bool contains(const std::string& text, std::string_view sub) {
  return FindSubstring(text, static_cast<int>(text.size()), sub, static_cast<int>(sub.size())) > 0;
}

// Writes all of data to the descriptor; false on any failure.
bool writeAll(int descriptor, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(descriptor, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Flushes a folder's entries, so that a rename in it survives a crash.
void syncFolder(std::string_view path) {
  const std::string folder(folderPart(path).empty() ? std::string_view(".") : folderPart(path));
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

SettingsPlaces currentSettingsPlaces() {
  SettingsPlaces places;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) places.programPath = program.string();

  std::string home = environmentOrEmpty("HOME");
  if (home.empty()) {
    const passwd* entry = getpwuid(geteuid());
    if (entry != nullptr && entry->pw_dir != nullptr) home = entry->pw_dir;
  }
  std::string configHome = environmentOrEmpty("XDG_CONFIG_HOME");
  if (!configHome.starts_with('/')) configHome.clear();  // a relative setting is to be ignored
  if (configHome.empty() && !home.empty()) configHome = joined(home, ".config");

  places.userProfileFolder = home.empty() ? configHome : home;
  if (!configHome.empty()) places.userSettingsFolder = joined(configHome, kUserFolderName);
  return places;
}

std::string settingsFileName(std::string_view programPath) {
  std::string name(fileNamePart(programPath));
  if (name.empty()) name = kProgramName;
  UpperCase(std::span<char>(name), static_cast<int>(name.size()));
  replaceEvery(name, kProgramExtension, kSettingsExtension);
  if (!contains(name, kSettingsExtension)) name += kSettingsExtension;
  return name;
}

std::string workFileName(std::string_view settingsPath) {
  std::string name(fileNamePart(settingsPath));
  replaceEvery(name, kSettingsExtension, kWorkExtension);
  const std::string_view folder = folderPart(settingsPath);
  return folder.empty() ? name : joined(folder, name);
}

void locateSettingsFile(const SettingsPlaces& places, bool create, std::string& path) {
  const std::string name = settingsFileName(places.programPath);
  const std::string besideProgram = joined(folderPart(places.programPath), name);
  path = besideProgram;
  if (!folderExists(places.userProfileFolder)) return;

  const std::string& folder = places.userSettingsFolder;
  const std::string inUserFolder = joined(folder, name);
  if (folderExists(folder)) {
    path = inUserFolder;
    return;
  }
  if (create) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) reportOsFailure("IOsDirMake", error.value());
    path = inUserFolder;
    return;
  }
  // A settings file beside the program serves while no per-user settings folder exists.
  path = fileOpensForReading(besideProgram) ? besideProgram : inUserFolder;
}

void FindSettingsFile(std::string& path, bool create) { locateSettingsFile(currentSettingsPlaces(), create, path); }

void FindUserFolder(std::string& folder) {
  const SettingsPlaces places = currentSettingsPlaces();
  if (!folderExists(places.userProfileFolder)) {
    folder = std::string(folderPart(places.programPath));
    return;
  }
  folder = places.userSettingsFolder;
  if (folderExists(folder)) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) reportOsFailure("IOsDirMake", error.value());
}

std::string workingDirectoryName() {
  std::error_code error;
  const fs::path current = fs::current_path(error);
  return error ? std::string() : current.string();
}

bool changeWorkingDirectory(std::string_view folder) {
  std::error_code error;
  fs::current_path(fs::path(folder), error);
  if (error) reportOsFailure("IOsDirChange", error.value());
  return !error;
}

bool replaceFileThroughWorkFile(const std::string& workPath, const std::string& path, std::string_view contents) {
  constexpr mode_t kReadWriteForAll = 0666;  // narrowed by the user's umask, as for any new file
  // A fresh work file each time: a leftover one (or a link in its place) is removed, never
  // appended to or followed.
  ::unlink(workPath.c_str());
  const int descriptor =
      ::open(workPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kReadWriteForAll);
  if (descriptor < 0) return false;  // the folder cannot be written: nothing to report
  struct stat previous {};
  if (::stat(path.c_str(), &previous) == 0) ::fchmod(descriptor, previous.st_mode & 07777);  // keep its access

  const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
  const int writeError = errno;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed) {
    ::unlink(workPath.c_str());
    reportOsFailure("IOsWriteFile", written ? errno : writeError);
    return false;
  }
  if (::rename(workPath.c_str(), path.c_str()) != 0) {
    reportOsFailure("IOsRenameFile", errno);
    return false;
  }
  syncFolder(path);
  return true;
}

}  // namespace orva
