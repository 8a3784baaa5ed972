/*
 * Picks the blanking rule and the cut for a name by whether it is UTF-8 beyond ASCII.
 */
#include "data/names_in_files.h"

#include "platform/utf8_text.h"
#include "util/text_edit.h"

#include <algorithm>

namespace orva {

bool isUtf8Name(std::string_view name) { return platform::isUtf8BeyondAscii(name); }

int BlankControlCharsOfName(std::span<char> text, int n) {
  // Clamped so the view stays inside text: a negative n tests no bytes.
  const auto count = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size())));
  if (isUtf8Name(std::string_view(text.data(), count))) return BlankControlCharsOfFileName(text, n);
  return BlankControlChars(text, n);
}

std::string_view nameCutToWidth(std::string_view name, std::size_t width) {
  return platform::cutToWholeCharacters(name, width);
}

}  // namespace orva
