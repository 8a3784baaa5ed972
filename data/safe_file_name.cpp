/*
 * Makes one file stem from an outside name by trimming, then character replacement, then a pass
 * over dots.
 */
#include "data/safe_file_name.h"

#include "base/fixed_text.h"
#include "util/text_file_names.h"

namespace orva {

bool safeFileStem(std::string_view name, std::string& stem, char replacement) {
  const std::string_view trimmed = trimmedText(name);
  const std::size_t first = trimmed.find_first_not_of(kBlank);
  stem = first == std::string_view::npos ? std::string() : std::string(trimmed.substr(first));
  CleanFileName(stem, static_cast<int>(stem.size()), replacement);
  for (std::size_t i = 0; i < stem.size(); ++i) {
    // Replacements already made count: with "_", "..a" becomes "_.a" and "a...b" becomes "a._.b",
    // so no two dots stay adjacent.
    if (stem[i] == '.' && (i == 0 || stem[i - 1] == '.')) stem[i] = replacement;
  }
  return !stem.empty();
}

std::string fileNamedAfterDatabase(std::string_view databaseName, std::string_view extension) {
  std::string stem;
  if (!safeFileStem(databaseName, stem)) return {};
  return stem + std::string(extension);
}

}  // namespace orva
