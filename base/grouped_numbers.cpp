// Numbers written with commas or points between their thousands, or with a decimal comma (see
// grouped_numbers.h).

#include "base/grouped_numbers.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orva {
namespace {

constexpr std::size_t kThousandsGroup = 3;  // digits between two grouping points

// The digits before the comma without the points that group their thousands; false when a point
// does not stand after a digit and before three digits up to the next point or the comma.
bool withoutGroupingPoints(std::string_view whole, std::string& digits) {
  std::size_t from = 0;
  for (std::size_t point = whole.find('.'); point != std::string_view::npos; point = whole.find('.', from)) {
    const std::size_t next = point + 1 + kThousandsGroup;
    if (point == 0 || !isAsciiDigit(whole[point - 1]) || next > whole.size() || (next < whole.size() && whole[next] != '.')) return false;
    for (std::size_t k = point + 1; k < next; ++k) {
      if (!isAsciiDigit(whole[k])) return false;
    }
    digits.append(whole.substr(from, point - from));
    from = point + 1;
  }
  digits.append(whole.substr(from));
  return true;
}

constexpr bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The word as a number written with commas between its thousands: [sign] one to three digits, then
// groups of a comma and three digits, then what a real may have after its digits (a point and
// digits, an exponent); false when it is none. groups: the commas.
bool isThousandsGrouped(std::string_view word, int& groups) {
  std::size_t at = word.starts_with('+') || word.starts_with('-') ? 1 : 0;
  const std::size_t lead = at;
  while (at < word.size() && isAsciiDigit(word[at])) ++at;
  if (at == lead || at - lead > kThousandsGroup) return false;
  std::string digits(word.substr(0, at));
  groups = 0;
  while (at < word.size() && word[at] == ',') {
    const std::size_t next = at + 1 + kThousandsGroup;
    if (next > word.size() || (next < word.size() && isAsciiDigit(word[next]))) return false;
    for (std::size_t k = at + 1; k < next; ++k) {
      if (!isAsciiDigit(word[k])) return false;
    }
    digits.append(word.substr(at + 1, kThousandsGroup));
    at = next;
    ++groups;
  }
  const std::string_view rest = word.substr(at);
  if (groups == 0 || (!rest.empty() && rest.front() != '.' && !isExponentLetter(rest.front()))) return false;
  if (rest.find(',') != std::string_view::npos) return false;
  digits.append(rest);
  float value = 0.0f;
  return readReal(digits, value) && std::isfinite(value);
}

}  // namespace

bool isDecimalCommaNumber(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 >= word.size()) return false;
  if (!isAsciiDigit(word[comma - 1]) || !isAsciiDigit(word[comma + 1])) return false;
  const std::string_view fraction = word.substr(comma + 1);
  if (fraction.find_first_of(",.") != std::string_view::npos) return false;
  std::string pointed;
  if (!withoutGroupingPoints(word.substr(0, comma), pointed)) return false;
  pointed += '.';
  pointed += fraction;
  float value = 0.0f;
  return readReal(pointed, value) && std::isfinite(value);
}

bool isPointGroupedNumber(std::string_view word) {
  const std::size_t lead = word.starts_with('+') || word.starts_with('-') ? 1 : 0;
  const std::string_view magnitude = word.substr(lead);
  const std::size_t firstPoint = magnitude.find('.');
  if (firstPoint == std::string_view::npos || firstPoint == 0 || firstPoint > kThousandsGroup) return false;
  if (std::count(magnitude.begin(), magnitude.end(), '.') < 2) return false;
  if (!std::all_of(magnitude.begin(), magnitude.end(), [](char c) { return isAsciiDigit(c) || c == '.'; })) return false;
  std::string digits;
  return withoutGroupingPoints(magnitude, digits);
}

CommaNumber commaNumberKind(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos) return CommaNumber::kNone;
  int groups = 0;
  if (isThousandsGrouped(word, groups)) {
    const bool pointAfter = word.find('.', comma) != std::string_view::npos;
    return groups > 1 || pointAfter ? CommaNumber::kThousandsSeparator : CommaNumber::kEither;
  }
  return isDecimalCommaNumber(word) ? CommaNumber::kDecimalComma : CommaNumber::kNone;
}

std::string_view commaNumberWords(CommaNumber kind) {
  switch (kind) {
    case CommaNumber::kThousandsSeparator:
      return "a thousands separator";
    case CommaNumber::kEither:
      return "a thousands separator or a decimal comma";
    case CommaNumber::kDecimalComma:
    case CommaNumber::kNone:
      break;
  }
  return "a decimal comma";
}

}  // namespace orva
