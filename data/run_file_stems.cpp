#include "data/run_file_stems.h"

#include "base/ascii_chars.h"
#include "data/safe_file_name.h"

#include <algorithm>

namespace orva {
namespace {

std::string upperCaseStem(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), toAsciiUpper);
  return upper;
}

}  // namespace

bool RunFileStems::taken(std::string_view stem) const {
  return taken_.count(upperCaseStem(stem)) != 0;
}

bool RunFileStems::next(std::string_view name, std::string& stem, bool& numbered) {
  numbered = false;
  if (!safeFileStem(name, stem, replacement_)) return false;
  const std::string safe = stem;
  for (int n = 2; taken(stem); ++n) {
    numbered = true;
    const std::string suffix = "-" + std::to_string(n);
    stem = safe.substr(0, width_ > suffix.size() ? width_ - suffix.size() : 0) + suffix;
  }
  taken_.insert(upperCaseStem(stem));
  return true;
}

}  // namespace orva
