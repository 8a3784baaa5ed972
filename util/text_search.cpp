/*
 * Scans a fixed-width field for a substring, a character, a blank edge or a run of digits. The
 * functions share no state and pass the caller's count through usableCount before touching the
 * text. LastDigitRunStart's result can serve as DigitRunEnd's start, which brackets the last
 * number.
 */
#include "util/text_search.h"

#include "base/ascii_chars.h"
#include "base/counted_span.h"
#include "base/fixed_text.h"

namespace orva {

int FindSubstring(std::string_view text, int n, std::string_view sub, int m) {
  n = usableCount(n, text.size());
  m = usableCount(m, sub.size());
  // Needed for m = 0: find matches an empty string at index 0, which would come back as position
  // 1.
  if (n == 0 || m == 0) return 0;
  const std::string_view range = text.substr(0, static_cast<std::size_t>(n));
  const std::size_t found = range.find(sub.substr(0, static_cast<std::size_t>(m)));
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int FindLastChar(std::string_view text, int n, char c) {
  for (int i = usableCount(n, text.size()); i >= 1; --i) {
    if (text[static_cast<std::size_t>(i - 1)] == c) return i;
  }
  return 0;
}

int CountChar(std::string_view text, int n, char c) {
  int count = 0;
  for (char x : text.substr(0, static_cast<std::size_t>(usableCount(n, text.size())))) {
    if (x == c) ++count;
  }
  return count;
}

int FirstNonBlank(std::string_view text, int n) {
  const int last = usableCount(n, text.size());
  for (int i = 1; i <= last; ++i) {
    if (text[static_cast<std::size_t>(i - 1)] != kBlank) return i;
  }
  return 0;
}

int LastNonBlank(std::string_view text, int n) {
  return textLength(text.substr(0, static_cast<std::size_t>(usableCount(n, text.size()))));
}

// Skips back to a digit, then to its run's start: "A12B345C" with n = 8 stops at 7, then returns
// 5.
int LastDigitRunStart(std::string_view text, int n) {
  int i = usableCount(n, text.size());
  while (i >= 1 && !isAsciiDigit(text[static_cast<std::size_t>(i - 1)])) --i;
  if (i == 0) return 0;
  while (i > 1 && isAsciiDigit(text[static_cast<std::size_t>(i - 2)])) --i;
  return i;
}

int DigitRunEnd(std::string_view text, int n, int start) {
  n = usableCount(n, text.size());
  // Tested before indexing, so a start of 0 from LastDigitRunStart yields 0.
  if (start < 1 || start > n || !isAsciiDigit(text[static_cast<std::size_t>(start - 1)])) return 0;
  int end = start;
  while (end < n && isAsciiDigit(text[static_cast<std::size_t>(end)])) ++end;
  return end;
}

}  // namespace orva
