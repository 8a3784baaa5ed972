#include "platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orva::platform {

namespace {
// The folder name of the program's own per-user settings.
constexpr std::string_view kUserFolderName = "Tavrolen";

std::string environmentOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}
}  // namespace

std::string nativePath(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', kPathSeparator);
  return path;
}

std::string programPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string programFolder() {
  const std::string path = programPath();
  const std::size_t slash = path.rfind(kPathSeparator);
  if (slash == std::string::npos) return {};
  return path.substr(0, slash == 0 ? 1 : slash);
}

std::string homeFolder() {
  std::string home = environmentOrEmpty("HOME");
  if (!home.empty()) return home;
  const passwd* entry = getpwuid(geteuid());
  return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

namespace {

// The program's folder under the XDG base folder the variable names, or under its default below
// the home folder when the variable is unset, empty or relative (which the XDG rules say to ignore).
std::string userFolderUnder(const char* variable, std::string_view defaultBelowHome) {
  std::string base = environmentOrEmpty(variable);
  if (!base.starts_with(kPathSeparator)) {
    const std::string home = homeFolder();
    if (home.empty()) return {};
    base = home + std::string(defaultBelowHome);
  }
  if (base.back() != kPathSeparator) base += kPathSeparator;
  return base + std::string(kUserFolderName);
}

}  // namespace

std::string userSettingsFolder() { return userFolderUnder("XDG_CONFIG_HOME", "/.config"); }

std::string userStateFolder() { return userFolderUnder("XDG_STATE_HOME", "/.local/state"); }

}  // namespace orva::platform
