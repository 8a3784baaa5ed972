// The rule a typed number is held to (see number_text_rule.h).

#include "toolkit/core/number_text_rule.h"

#include "base/ascii_chars.h"
#include "base/grouped_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace orva {

namespace {

constexpr bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the caller's characters, so it lives no longer than they do. A text of
// blanks and tabs alone comes back empty, which numberTextFault takes as Blank.
std::string_view withoutBlanksAround(std::string_view text) {
  while (!text.empty() && isBlankOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlankOrTab(text.back())) text.remove_suffix(1);
  return text;
}

bool isExponentLetter(char c, NumberKind kind) {
  const char upper = toAsciiUpper(c);
  return upper == 'E' || (kind == NumberKind::Double && upper == 'D');
}

// The text as from_chars reads it: no "+" in front, "." the decimal point, "E" the exponent
// letter; empty when it does not have the number's form.
std::string plainNumber(std::string_view text, NumberKind kind, char decimal) {
  std::string plain;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') plain += '-';
    ++at;
  }
  int digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (isAsciiDigit(c)) {
      ++digits;
      plain += c;
    } else if (c == decimal && !point) {
      point = true;
      plain += '.';
    } else {
      // A second point ends the mantissa like any other character: "1.2.3" stops here and is then
      // refused, because a point is no exponent letter.
      break;
    }
  }
  // A mantissa needs at least one digit: "-", "." and "E5" end here.
  if (digits == 0) return {};
  if (at == text.size()) return plain;
  if (!isExponentLetter(text[at], kind)) return {};
  // from_chars knows no D exponent, so "+1.5d3" for a double becomes "1.5E3".
  plain += 'E';
  ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) plain += text[at++];
  const std::size_t exponentDigits = at;
  for (; at < text.size() && isAsciiDigit(text[at]); ++at) plain += text[at];
  // Refuses "1E", which has no exponent digits, and "1E5x", which goes on after them.
  if (at == exponentDigits || at != text.size()) return {};
  return plain;
}

// A number too large or too small for from_chars: whether it lies at 1 or above (the power of ten
// of its first digit that is not 0, plus its exponent).
bool liesAboveOne(std::string_view plain) {
  const std::size_t letter = plain.find('E');
  const std::string_view mantissa = plain.substr(0, letter);
  long long exponent = 0;
  if (letter != std::string_view::npos) {
    std::string_view power = plain.substr(letter + 1);
    const bool negative = !power.empty() && power.front() == '-';
    if (!power.empty() && (power.front() == '-' || power.front() == '+')) power.remove_prefix(1);
    const auto read = std::from_chars(power.data(), power.data() + power.size(), exponent);
    // An exponent too long even for a long long settles the matter by its sign alone.
    if (read.ec == std::errc::result_out_of_range) return !negative;
    if (negative) exponent = -exponent;
  }
  std::string_view digits = mantissa;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  const std::size_t point = digits.find('.');
  const auto whole = static_cast<long long>(point == std::string_view::npos ? digits.size() : point);
  const std::size_t first = digits.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  const auto place = static_cast<long long>(first);
  // The power of ten of the first nonzero digit. In "0.005E3" whole is 1 and place is 4, since the
  // point takes up a place of its own, giving 1 - 4 = -3; with the exponent 3 that makes 0, so the
  // number (5) lies above one. In "1234" it is 4 - 0 - 1 = 3.
  const long long firstPower = place < whole ? whole - place - 1 : whole - place;
  return firstPower + exponent >= 0;
}

bool hasDigitAboveZero(std::string_view plain) {
  // Only the mantissa is searched, so the 5 of "0E5" does not count and that text stays a plain 0.
  return plain.substr(0, plain.find('E')).find_first_of("123456789") != std::string_view::npos;
}

NumberTextFault faultOfOtherForm(std::string_view text) {
  switch (commaNumberKind(text)) {
    case CommaNumber::kDecimalComma: return NumberTextFault::DecimalComma;
    case CommaNumber::kThousandsSeparator: return NumberTextFault::ThousandsSeparator;
    case CommaNumber::kEither: return NumberTextFault::CommaEither;
    case CommaNumber::kNone: break;
  }
  return isPointGroupedNumber(text) ? NumberTextFault::ThousandsSeparator : NumberTextFault::NotANumber;
}

template <class T>
NumberTextFault readAs(const std::string& plain, double& value) {
  // Read straight into T, so a real is rounded once, to single precision, and not to double first.
  T number{};
  const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), number);
  // from_chars gives one error for both ends of the range, so the text itself has to tell them
  // apart: as a float, 1E39 is BeyondLargest and 1E-50 is NearerZero.
  if (read.ec == std::errc::result_out_of_range) {
    return liesAboveOne(plain) ? NumberTextFault::BeyondLargest : NumberTextFault::NearerZero;
  }
  if (read.ec != std::errc() || read.ptr != plain.data() + plain.size()) return NumberTextFault::NotANumber;
  // The same two verdicts when the reading ends without an error in infinity, or in 0 though the
  // mantissa has a nonzero digit. value is written only after both tests.
  if (std::isinf(number)) return NumberTextFault::BeyondLargest;
  if (number == T{0} && hasDigitAboveZero(plain)) return NumberTextFault::NearerZero;
  value = static_cast<double>(number);
  return NumberTextFault::None;
}

std::string largestOf(NumberKind kind) {
  char written[32];
  switch (kind) {
    case NumberKind::Integer: return std::to_string(std::numeric_limits<int>::max());
    case NumberKind::Real:
      std::snprintf(written, sizeof written, "%.7E", static_cast<double>(std::numeric_limits<float>::max()));
      return written;
    case NumberKind::Double: break;
  }
  std::snprintf(written, sizeof written, "%.7E", std::numeric_limits<double>::max());
  return written;
}

}  // namespace

NumberTextFault numberTextFault(std::string_view text, NumberKind kind, double& value, char decimal) {
  const std::string_view number = withoutBlanksAround(text);
  if (number.empty()) return NumberTextFault::Blank;
  // The one separator that is not the field's decimal point ("," while it is ".") makes no number.
  const char other = decimal == ',' ? '.' : ',';
  if (number.find(other) != std::string_view::npos) {
    // The comma and grouping faults are told apart only for fields with a decimal point, since
    // their words call the comma the wrong form.
    return decimal == '.' ? faultOfOtherForm(number) : NumberTextFault::NotANumber;
  }
  const std::string plain = plainNumber(number, kind, decimal);
  // "1.000.000" gets past the separator test and fails here at its second point; faultOfOtherForm
  // then looks for point grouping.
  if (plain.empty()) return decimal == '.' ? faultOfOtherForm(number) : NumberTextFault::NotANumber;
  if (kind == NumberKind::Real) return readAs<float>(plain, value);
  // Whole numbers are read as double too, which holds all 32-bit values exactly, so "2E3" and
  // "2.0" are accepted as 2000 and 2.
  double read = 0.0;
  const NumberTextFault fault = readAs<double>(plain, read);
  if (fault != NumberTextFault::None) {
    // A nonzero number too small for a double, such as 1E-400, lies between whole numbers, hence
    // NotWhole.
    return kind == NumberKind::Integer && fault == NumberTextFault::NearerZero ? NumberTextFault::NotWhole : fault;
  }
  if (kind == NumberKind::Integer) {
    // The fraction is tested before the range: 3000000000.5 is NotWhole, 3000000000 is
    // BeyondLargest.
    if (std::trunc(read) != read) return NumberTextFault::NotWhole;
    if (read > std::numeric_limits<int>::max() || read < std::numeric_limits<int>::min()) {
      return NumberTextFault::BeyondLargest;
    }
  }
  value = read;
  return NumberTextFault::None;
}

std::string numberTextFaultWords(NumberTextFault fault, NumberKind kind) {
  switch (fault) {
    case NumberTextFault::None:
    case NumberTextFault::Blank: return {};
    case NumberTextFault::DecimalComma:
      return "a number written with " + std::string(commaNumberWords(CommaNumber::kDecimalComma)) + ", not a point";
    case NumberTextFault::ThousandsSeparator:
      return "a number written with " + std::string(commaNumberWords(CommaNumber::kThousandsSeparator));
    case NumberTextFault::CommaEither:
      return "a number written with " + std::string(commaNumberWords(CommaNumber::kEither));
    case NumberTextFault::NotANumber: return "not a number";
    case NumberTextFault::NotWhole: return "not a whole number";
    case NumberTextFault::BeyondLargest:
      return std::string(kind == NumberKind::Integer ? "beyond the largest whole number" : "beyond the largest number") +
             " the field holds, " + largestOf(kind);
    case NumberTextFault::NearerZero: return "nearer 0 than any number the field holds but 0";
  }
  return "not a number";
}

}  // namespace orva
