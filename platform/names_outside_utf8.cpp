/*
 * Lists the regular files of one folder whose raw byte names are not UTF-8 and match the caller's
 * shell patterns.
 */
#include "platform/names_outside_utf8.h"

#include "platform/utf8_text.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orva::platform {

bool isNameOutsideUtf8(std::string_view name) {
  const bool beyondAscii =
      std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return beyondAscii && !isUtf8BeyondAscii(name);
}

std::vector<std::string> filesNamedOutsideUtf8(const std::string& folder, const std::vector<std::string>& patterns) {
  namespace fs = std::filesystem;
  const auto matches = [&](const std::string& name) {
    return patterns.empty() || std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
             return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
           });
  };
  std::vector<std::string> names;
  std::error_code error;
  // An error at opening or in mid-listing ends the loop, and the names found up to then are
  // returned.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    // A failed type query, as for a link to a missing target, skips that entry alone, because its
    // error is kept apart from the loop's.
    std::error_code kind;
    if (isNameOutsideUtf8(name) && entry->is_regular_file(kind) && matches(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orva::platform
