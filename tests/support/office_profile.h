#pragma once
// The user profile a test's headless LibreOffice runs with. LibreOffice runs its graphics self-tests
// (seconds of drawing into bitmaps) at every start whose profile has not recorded the installed
// version as the last one used, and a headless conversion never records it: the profile is made
// with that version recorded, read from the settings of the installation of the first soffice on
// PATH that has them beside it. Without them (an installation laid out otherwise) the profile is
// left to LibreOffice, which then only starts slower.

#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orva::testing_support {

// The installed LibreOffice's version as its settings name it ("7.4"); empty when not found.
inline std::string installedOfficeVersion() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path == nullptr ? std::string_view() : std::string_view(path);
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::filesystem::path soffice = std::filesystem::path(folders.substr(0, colon)) / "soffice";
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical(soffice, error);
    if (error) continue;
    // <installation>/program/soffice; the settings in <installation>/share/registry/main.xcd.
    const std::string settings = fileContent(program.parent_path().parent_path() / "share" / "registry" / "main.xcd");
    constexpr std::string_view kName = "oor:name=\"ooSetupVersion\">";
    constexpr std::string_view kValue = "<value>";
    const std::size_t name = settings.find(kName);
    const std::size_t value = name == std::string::npos ? name : settings.find(kValue, name);
    const std::size_t end = value == std::string::npos ? value : settings.find('<', value + kValue.size());
    if (end == std::string::npos) continue;  // no installation beside it (a wrapper script, say)
    return settings.substr(value + kValue.size(), end - value - kValue.size());
  }
  return {};
}

// Makes the profile folder (once: a later run in the same folder keeps what LibreOffice wrote) with
// the installed version recorded as the last one used.
inline void prepareOfficeProfile(const std::filesystem::path& profile) {
  static const std::string version = installedOfficeVersion();
  const std::filesystem::path settings = profile / "user" / "registrymodifications.xcu";
  std::error_code error;
  if (version.empty() || std::filesystem::exists(settings, error)) return;
  std::filesystem::create_directories(settings.parent_path(), error);
  writeWholeFile(settings,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                 "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                 "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
                 "oor:op=\"fuse\"><value>" +
                     version + "</value></prop></item>\n</oor:items>\n");
}

}  // namespace orva::testing_support
