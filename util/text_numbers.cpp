#include "util/text_numbers.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/ascii_chars.h"
#include "base/counted_span.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "util/text_edit.h"
#include "util/text_search.h"
#include "util/text_words.h"

namespace orva {
namespace {

// RealToText writes F12.5, or 1PE12.3 for what F12.5 cannot show.
constexpr int kRealTextWidth = 12;
constexpr int kFixedDecimals = 5;
constexpr int kExponentDecimals = 3;
// Counts of RealToText: the text of a large value cut after 4 decimals, and the exponent form.
constexpr int kLargeValueCount = 8;
constexpr int kExponentCount = 12;
// First-non-blank positions of the F12.5 text up to which a value rounds to 100 or more in
// magnitude, with and without a minus sign.
constexpr int kLastLargeNegativeStart = 3;
constexpr int kLastLargePositiveStart = 4;
// Below this magnitude F12.5 shows too few digits and the exponent form is used.
constexpr float kSmallestFixedMagnitude = 0.001f;
// Counts for the smaller magnitudes: one more character for each leading zero after the point.
struct CountFromMagnitude {
  float from;  // smallest magnitude with this count (the nearest single-precision value)
  int count;
};
constexpr CountFromMagnitude kCountsByMagnitude[] = {{1.0f, 9}, {0.1f, 10}, {0.01f, 11}, {kSmallestFixedMagnitude, 12}};

// Keyed lines are 80 characters; their value word is read whole, a boolean from its first
// character (L1).
constexpr int kKeyLineWidth = 80;
constexpr std::size_t kKeyLogicalWidth = 1;

void writeExponentForm(std::span<char> text, float value, int& count) {
  FillChars(text, kRealTextWidth, kBlank);
  writeExponent(text, static_cast<double>(value), kRealTextWidth, kExponentDecimals, 1);
  count = kExponentCount;
}

// The first position of key(1..m) in text(1..n) read in upper case; 0 when none.
int findInUpperCase(std::string_view text, int n, std::string_view key, int m) {
  for (int p = 1; p + m - 1 <= n; ++p) {
    int i = 0;
    while (i < m && toAsciiUpper(text[static_cast<std::size_t>(p - 1 + i)]) == key[static_cast<std::size_t>(i)]) ++i;
    if (i == m) return p;
  }
  return 0;
}

// Finds key in a keyed line, shifts the line past it and gives its first word, whole (a view into
// the line); nullopt when the key is absent.
std::optional<std::string_view> takeKeyedWord(std::string_view key, std::span<char> line) {
  const int n = usableCount(kKeyLineWidth, line.size());
  const int keyWidth = usableCount(INT_MAX, key.size());
  if (FindSubstring(viewOf(line), n, key, keyWidth) == 0) return std::nullopt;
  ShiftString(line, n, -keyWidth);
  int pos = 1;
  return nextWholeWord(viewOf(line), n, pos);
}

}  // namespace

void RealToText(std::span<char> text, float value, int& count) {
  count = 0;
  if (text.size() < static_cast<std::size_t>(kRealTextWidth)) return;
  FillChars(text, usableCount(INT_MAX, text.size()), kBlank);
  writeFixed(text, static_cast<double>(value), kRealTextWidth, kFixedDecimals);
  const std::string_view written = viewOf(text).substr(0, kRealTextWidth);
  if (CountChar(written, kRealTextWidth, '*') > 0) {
    writeExponentForm(text, value, count);
    return;
  }
  const int first = FirstNonBlank(written, kRealTextWidth);
  const bool negative = CountChar(written, kRealTextWidth, '-') > 0;
  if (first > 1) ShiftString(text, kRealTextWidth, -(first - 1));

  count = kLargeValueCount;
  if (value == 0.0f) return;
  if (first <= (negative ? kLastLargeNegativeStart : kLastLargePositiveStart)) return;
  const float magnitude = std::fabs(value);
  if (magnitude < kSmallestFixedMagnitude) {
    writeExponentForm(text, value, count);
    return;
  }
  for (const CountFromMagnitude& step : kCountsByMagnitude) {
    if (magnitude >= step.from) {
      count = step.count;
      return;
    }
  }
}

int DigitsAfterKey(std::string_view text, int n, std::string_view key, int m) {
  n = usableCount(n, text.size());
  m = usableCount(m, key.size());
  if (n == 0 || m == 0) return 0;
  const int found = findInUpperCase(text, n, key, m);
  if (found == 0) return 0;
  std::int64_t value = 0;
  for (int i = found + m; i <= n && isAsciiDigit(text[static_cast<std::size_t>(i - 1)]); ++i) {
    value = value * 10 + (text[static_cast<std::size_t>(i - 1)] - '0');
    if (value > INT_MAX) return 0;
  }
  return static_cast<int>(value);
}

bool KeyLineReal(std::string_view key, std::span<char> line, float& value) {
  const std::optional<std::string_view> word = takeKeyedWord(key, line);
  if (!word) return false;
  readReal(*word, value);  // a word that does not convert leaves value as it was
  return true;
}

bool KeyLineInteger(std::string_view key, std::span<char> line, int& value) {
  const std::optional<std::string_view> word = takeKeyedWord(key, line);
  if (!word) return false;
  readInteger(*word, value);
  return true;
}

bool KeyLineLogical(std::string_view key, std::span<char> line, bool& value) {
  const std::optional<std::string_view> word = takeKeyedWord(key, line);
  if (!word) return false;
  readLogical(word->substr(0, kKeyLogicalWidth), value);
  return true;
}

bool ReadRealField(std::string_view text, float& value) {
  if (text.find('*') != std::string_view::npos) {
    value = kMissingValue;
    return false;
  }
  return !readReal(text, value);
}

bool ReadIntField(std::string_view text, int& value) {
  if (text.find('*') != std::string_view::npos) {
    value = kMissingInteger;
    return false;
  }
  return !readInteger(text, value);
}

}  // namespace orva
