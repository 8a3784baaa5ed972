/*
 * Tests a word against one spelling of a non-finite value after another and stops at the first
 * that fits. The word is trimmed and tried as a number beyond range as it stands; then it is put
 * in capitals and loses one sign, because the tables and helpers here compare with unsigned
 * capitals only.
 */
#include "base/non_finite_word.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"

#include <array>
#include <charconv>
#include <string>
#include <system_error>

namespace orva {
namespace {

constexpr std::array<std::string_view, 3> kNames = {"NAN", "INF", "INFINITY"};
// Compared after trailing zeros are cut off, so an entry ending in 0 could never match.
constexpr std::array<std::string_view, 4> kRunTimeForms = {"1.#QNAN", "1.#IND", "1.#INF", "1.#SNAN"};

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = toAsciiUpper(c);
  return upper;
}

// "NAN(" payload ")", the payload letters, digits and underscores as C's strtod takes them
// ("NAN(IND)", "NAN(SNAN)", "NAN(0X7FF)").
bool isNanWithPayload(std::string_view text) {
  if (!text.starts_with("NAN(") || !text.ends_with(")")) return false;
  // Five characters are the frame: "NAN(IND)" has 8 and leaves the 3 of "IND". "NAN()" leaves none
  // and passes.
  for (const char c : text.substr(4, text.size() - 5)) {
    if (!isAsciiDigit(c) && !(c >= 'A' && c <= 'Z') && c != '_') return false;
  }
  return true;
}

// A hexadecimal real ("0X1P+1024", sign removed) beyond every double.
bool isHexRealBeyondRange(std::string_view text) {
  if (!text.starts_with("0X")) return false;
  const std::string_view digits = text.substr(2);
  // from_chars takes no "0X" but does take a minus, so a sign after the prefix is refused here.
  if (digits.empty() || digits.front() == '-') return false;
  const std::size_t p = digits.find('P');
  // A negative exponent is refused because from_chars reports numbers too small as out of range
  // too.
  if (p == std::string_view::npos || p + 1 >= digits.size() || digits[p + 1] == '-') return false;
  double value = 0.0;
  const auto [stop, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
  return error == std::errc::result_out_of_range && stop == digits.data() + digits.size();
}

}  // namespace

bool isNonFiniteWord(std::string_view word) {
  const std::size_t first = word.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const std::string_view trimmed = word.substr(first, word.find_last_not_of(' ') + 1 - first);
  if (isRealBeyondRange(trimmed)) return true;
  std::string text = upperCase(trimmed);
  // Only one sign goes: "--INF" becomes "-INF" and matches nothing.
  if (text.front() == '+' || text.front() == '-') text.erase(0, 1);
  for (const std::string_view name : kNames) {
    if (text == name) return true;
  }
  if (isNanWithPayload(text) || isHexRealBeyondRange(text)) return true;
  // The run-time's forms may carry zeros after the name ("1.#QNAN0", "1.#INF00").
  const std::size_t zeros = text.find_last_not_of('0');
  const std::string_view stem = std::string_view(text).substr(0, zeros == std::string::npos ? 0 : zeros + 1);
  for (const std::string_view form : kRunTimeForms) {
    if (stem == form) return true;
  }
  return false;
}

}  // namespace orva
