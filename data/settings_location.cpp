// The settings file's place, and the folder services it needs, on the toolkit's operating-system
// routines: they report their own failures through WErrorReport.
#include "data/settings_location.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/paths.h"
#include "toolkit/core/os_services.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "util/text_edit.h"
#include "util/text_search.h"

namespace orva {

namespace {

constexpr std::string_view kProgramName = "ORVA";  // when the system cannot tell the program's path
constexpr std::string_view kProgramExtension = ".EXE";
constexpr std::string_view kSettingsExtension = ".INI";
constexpr std::string_view kWorkExtension = ".INW";
constexpr int kProfileFolderInfo = 14;  // WInfoFilename code of the user's profile (home) folder

// A text for names from the toolkit, as long as Linux's longest path (PATH_MAX), so that no
// name is cut.
using PathText = FixedText<4096>;

bool isFolder(const std::string& name) { return isTrue(IOsFileExists(name)); }

// The reader opens the file the same way.
bool opensForReading(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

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

// Makes a folder and the missing folders above it, one level at a time as IOsDirMake does. The
// first failure is reported there and ends the making. True when the folder exists.
bool makeFolderWithParents(std::string_view folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  const std::string name(folder);
  if (name.empty()) return false;
  if (isFolder(name)) return true;
  const std::string_view parent = folderPart(folder);
  if (!parent.empty() && !makeFolderWithParents(parent)) return false;
  IOsDirMake(name);
  return isFolder(name);
}

}  // namespace

SettingsPlaces currentSettingsPlaces() {
  SettingsPlaces places;
  PathText program;
  IOsCommandArg(0, program);
  places.programPath = program.str();

  PathText home;
  WInfoFilename(kProfileFolderInfo, home);
  places.userSettingsFolder = platform::userSettingsFolder();
  // Without a home folder an absolute XDG_CONFIG_HOME stands in for it.
  places.userProfileFolder = home.isBlank() ? std::string(folderPart(places.userSettingsFolder)) : home.str();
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
  if (!isFolder(places.userProfileFolder)) return;

  const std::string& folder = places.userSettingsFolder;
  const std::string inUserFolder = joined(folder, name);
  if (isFolder(folder)) {
    path = inUserFolder;
    return;
  }
  if (create) {
    makeFolderWithParents(folder);  // a failure is reported there; the path still names the folder
    path = inUserFolder;
    return;
  }
  // A settings file beside the program serves while no per-user settings folder exists.
  path = opensForReading(besideProgram) ? besideProgram : inUserFolder;
}

void FindSettingsFile(std::string& path, bool create) { locateSettingsFile(currentSettingsPlaces(), create, path); }

void FindUserFolder(std::string& folder) {
  const SettingsPlaces places = currentSettingsPlaces();
  if (!isFolder(places.userProfileFolder)) {
    folder = std::string(folderPart(places.programPath));
    return;
  }
  folder = places.userSettingsFolder;
  makeFolderWithParents(folder);
}

std::string debugLogFolder() {
  const std::string folder = platform::userStateFolder();
  if (folder.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error) ? folder : std::string();
}

std::string workingDirectoryName() {
  PathText folder;
  IOsDirName(folder);
  return folder.str();
}

}  // namespace orva
