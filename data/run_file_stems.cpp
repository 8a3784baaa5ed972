/*
 * Makes each name's stem safe, has it numbered when its upper-case form is already recorded, and
 * records the result for the calls after it.
 */
#include "data/run_file_stems.h"

#include "base/ascii_chars.h"
#include "data/numbered_name.h"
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
  stem = numberedName(safe, width_, [this](std::string_view candidate) { return taken(candidate); });
  numbered = stem != safe;
  // The final stem is recorded, not the safe one, so a later name that reads "A-2" itself collides
  // with it.
  taken_.insert(upperCaseStem(stem));
  return true;
}

}  // namespace orva
