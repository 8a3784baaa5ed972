#pragma once
// Looking a data-type name up among many: the name trimmed once, each candidate told apart by its
// first character before it is compared whole.

#include "base/fixed_text.h"

#include <string_view>

namespace orva {

// Whether text without its trailing blanks is `trimmed` (a text already without them).
constexpr bool sameAsTrimmed(std::string_view trimmed, std::string_view text) {
  if (!trimmed.empty() && (text.empty() || text.front() != trimmed.front())) return false;
  return text.starts_with(trimmed) && textLength(text.substr(trimmed.size())) == 0;
}

}  // namespace orva
