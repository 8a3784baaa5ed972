// The string-scanning routines of the identification, and the integers of file headers.

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/picture_scans.h"

#include <algorithm>

namespace orva {

namespace {

// The first blank-delimited word of text, converted by convert and then blanked; a blank text
// gives 0 and error 10 under name.
template <typename Value, typename Convert>
void takeNextWord(std::span<char> text, Value& value, std::string_view name, Convert convert) {
  // The bounds come back as 1-based and inclusive, with 0 for no word. "  12 7" gives 3 and 4, so
  // from is 2 and count is 2.
  int first = 0, last = 0;
  YYWordBounds(std::string_view(text.data(), text.size()), first, last);
  if (first == 0) {
    value = Value{0};
    WErrorReport(kErrorNoSubstring, name);
    return;
  }
  const auto from = static_cast<std::size_t>(first - 1);
  const auto count = static_cast<std::size_t>(last - first + 1);
  convert(std::string_view(text.data() + from, count), value);
  // Blanking the word lets a second call on the same buffer find the next one: "12 7" becomes "
  // 7". It must follow convert, whose view looks at these same characters.
  std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(from), count, ' ');
}

std::uint32_t headerByteAt(std::span<const std::uint8_t> bytes, std::size_t k) { return k < bytes.size() ? bytes[k] : 0U; }

}  // namespace

void INextInteger(std::span<char> text, std::int32_t& value) {
  takeNextWord(text, value, "INextInteger", [](std::string_view word, std::int32_t& v) { IStringToInteger(word, v); });
}

void INextReal(std::span<char> text, float& value) {
  takeNextWord(text, value, "INextReal", [](std::string_view word, float& v) { IStringToReal(word, v); });
}

std::int32_t YYGetLE(std::span<const std::uint8_t> bytes, std::size_t offset, int size) {
  std::uint32_t v = 0;
  // The loop starts at the highest byte, so the byte at offset ends lowest: 34 12 hex gives 0x12,
  // then 0x1234. Two bytes never give a negative value, while four with the top bit set do.
  for (int k = size - 1; k >= 0; --k) v = (v << 8) | headerByteAt(bytes, offset + static_cast<std::size_t>(k));
  return static_cast<std::int32_t>(v);
}

std::int32_t YYGetBE32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint32_t v = 0;
  // The first byte ends highest: 00 00 01 02 gives 258.
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | headerByteAt(bytes, offset + k);
  return static_cast<std::int32_t>(v);
}

}  // namespace orva
