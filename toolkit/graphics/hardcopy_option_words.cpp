/*
 * Keeps the option words in one shared record and maps a code to its element, which callers read
 * or write through the returned reference.
 */
#include "toolkit/graphics/hardcopy_option_words.h"

#include <cassert>
#include <cstddef>

namespace orva {

HardcopyOptions& hardcopyOptions() {
  static HardcopyOptions options;
  return options;
}

bool isHardcopyOptionCode(int code) {
  return (code >= 1 && code <= kHardcopyOptionCount) ||
         (code >= kFirstExtraOption && code < kFirstExtraOption + kHardcopyExtraOptionCount);
}

std::int32_t& hardcopyOption(int code) {
  assert(isHardcopyOptionCode(code));
  HardcopyOptions& words = hardcopyOptions();
  // Code 105 is element 4 here, while code 9 is element 8 below.
  if (code >= kFirstExtraOption) return words.extraOptions[static_cast<std::size_t>(code - kFirstExtraOption)];
  return words.options[static_cast<std::size_t>(code - 1)];
}

}  // namespace orva
