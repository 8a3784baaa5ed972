// IStringToReal (see number_text.h): the toolkit's own reader of reals, which dialog fields, grid
// cells and extras use. The word is split into mantissa and exponent and checked part by part;
// the value of a valid word is then formed from its decimal digits, correctly rounded.

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/toolkit_state.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace orva {

namespace {

// The largest single-precision value; single results beyond it are too large.
constexpr double kLargestSingle = 3.4028234663852886e38;
// Exponent values beyond this many digits are kept at a size no decimal range reaches.
constexpr long long kExponentCap = 1000000000LL;

struct RealForm {
  int decimalRange;               // D: 308 for double, 38 for single
  std::string_view exponentLetters;
};
constexpr RealForm kDoubleForm{308, "EeDd"};
constexpr RealForm kSingleForm{38, "Ee"};

bool isDecimalPoint(char c) {
  const ToolkitState& state = toolkitState();
  return c == '.' || c == ',' || (state.conversionsUseLocaleDecimal && c == state.decimalCharacter);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One part of the word (mantissa or exponent) once its characters are checked: its sign and
// its digits before and after its decimal point.
struct Part {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  bool isZero() const {
    return integerDigits.find_first_not_of('0') == std::string::npos &&
           fractionDigits.find_first_not_of('0') == std::string::npos;
  }
};

// Checks a part's characters; 0 or the error code. The exponent may hold no decimal point.
int readPart(std::string_view text, bool exponent, Part& part) {
  std::size_t point = std::string_view::npos;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (!isDecimalPoint(text[k])) continue;
    if (exponent) return kErrorInvalidCharacter;
    if (point != std::string_view::npos) return kErrorSecondDecimalPoint;
    point = k;
  }
  std::size_t k = 0;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    part.negative = text.front() == '-';
    k = 1;
  }
  for (; k < text.size(); ++k) {
    if (k == point) continue;
    if (!isDigit(text[k])) return kErrorInvalidCharacter;
    (point != std::string_view::npos && k > point ? part.fractionDigits : part.integerDigits).push_back(text[k]);
  }
  return 0;
}

// The decimal magnitude of a non-zero mantissa: log10 of its absolute value truncated toward
// zero, taken from its digits (so that exact powers of ten are exact).
long long decimalMagnitude(const Part& mantissa) {
  const std::size_t firstInteger = mantissa.integerDigits.find_first_not_of('0');
  if (firstInteger != std::string::npos) {
    return static_cast<long long>(mantissa.integerDigits.size() - firstInteger) - 1;
  }
  const std::size_t first = mantissa.fractionDigits.find_first_not_of('0');
  const bool powerOfTen = mantissa.fractionDigits[first] == '1' &&
                          mantissa.fractionDigits.find_first_not_of('0', first + 1) == std::string::npos;
  return -static_cast<long long>(first) - (powerOfTen ? 1 : 0);
}

long long exponentValue(const Part& exponent) {
  long long value = 0;
  for (const char digit : exponent.integerDigits) {
    value = std::min(value * 10 + (digit - '0'), kExponentCap);
  }
  return exponent.negative ? -value : value;
}

// What a word reads as: an error code, or 0 with the value as the text to convert.
struct Reading {
  int code = 0;
  bool zero = false;     // the value is 0
  std::string decimal;   // otherwise the value in C notation, "-12.5e3"
};

Reading readWord(std::string_view word, const RealForm& form) {
  std::size_t marker = std::string_view::npos;
  bool letter = false;
  for (const char c : form.exponentLetters) {
    marker = word.find(c);
    if (marker != std::string_view::npos) {
      letter = true;
      break;
    }
  }
  for (const char sign : {'+', '-'}) {
    if (letter) break;
    const std::size_t at = word.find(sign);
    if (at != std::string_view::npos && at != 0 && word.size() - at - 1 == 3) {
      marker = at;
      break;
    }
  }
  Reading reading;
  Part mantissa;
  if ((reading.code = readPart(word.substr(0, marker), false, mantissa)) != 0) return reading;
  if (static_cast<int>(mantissa.integerDigits.size()) - 1 > form.decimalRange) {
    reading.code = kErrorNumberTooLarge;
    return reading;
  }
  // Fraction digits below the decimal range add nothing.
  if (mantissa.fractionDigits.size() > static_cast<std::size_t>(form.decimalRange)) {
    mantissa.fractionDigits.resize(static_cast<std::size_t>(form.decimalRange));
  }
  long long scale = 0;
  if (marker != std::string_view::npos) {
    Part exponent;
    if ((reading.code = readPart(word.substr(letter ? marker + 1 : marker), true, exponent)) != 0) return reading;
    if (mantissa.isZero()) {
      reading.zero = true;
      return reading;
    }
    if (static_cast<int>(exponent.integerDigits.size()) - 1 > form.decimalRange) {
      reading.code = kErrorNumberTooLarge;
      return reading;
    }
    scale = exponentValue(exponent);
    const long long magnitude = scale + decimalMagnitude(mantissa);
    if (magnitude > form.decimalRange) {
      reading.code = kErrorNumberTooLarge;
      return reading;
    }
    if (magnitude < -form.decimalRange) {
      reading.zero = true;
      return reading;
    }
  }
  if (mantissa.isZero()) {
    reading.zero = true;
    return reading;
  }
  reading.decimal = (mantissa.negative ? "-" : "") + (mantissa.integerDigits.empty() ? "0" : mantissa.integerDigits) +
                    "." + mantissa.fractionDigits + "e" + std::to_string(scale);
  return reading;
}

// Most words are plain decimals, "-12.375": an optional sign, digits and at most one point. Those
// short enough to lie within either type's range (no digits dropped, no range error) are read at
// once, correctly rounded as the full reading does; false leaves the word to it.
constexpr std::size_t kPlainDecimalLength = 36;

template <typename Real>
bool readPlainDecimal(std::string_view word, Real& value) {
  if (word.size() > kPlainDecimalLength) return false;
  const std::size_t start = !word.empty() && (word.front() == '+' || word.front() == '-') ? 1 : 0;
  bool point = false;
  bool digit = false;
  for (std::size_t k = start; k < word.size(); ++k) {
    if (isDigit(word[k])) {
      digit = true;
    } else if (word[k] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digit) return false;
  if (word.front() == '+') word.remove_prefix(1);
  Real read = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), read, std::chars_format::fixed);
  if (error != std::errc() || end != word.data() + word.size()) return false;
  value = read == 0 ? Real(0) : read;  // a zero mantissa gives 0, never -0
  return true;
}

// Reads the text's first word; 0 or the error code (reported), the value 0 after an error.
template <typename Real>
Real readReal(std::string_view text, Real& value, const RealForm& form) {
  value = 0;
  text = textBeforeNul(text);
  int first = 0;
  int last = 0;
  YYWordBounds(text, first, last);
  int code = kErrorNoSubstring;
  if (first != 0) {
    const std::string_view word =
        text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    if (readPlainDecimal(word, value)) return value;
    const Reading reading = readWord(word, form);
    code = reading.code;
    if (code == 0 && !reading.zero) {
      // A result beyond the type's largest value is too large, not infinite.
      const double wide = std::strtod(reading.decimal.c_str(), nullptr);
      const bool single = std::is_same_v<Real, float>;
      if (std::isinf(wide) || (single && std::fabs(wide) > kLargestSingle)) {
        code = kErrorNumberTooLarge;
      } else if (single) {
        value = static_cast<Real>(std::strtof(reading.decimal.c_str(), nullptr));
      } else {
        value = static_cast<Real>(wide);
      }
    }
  }
  if (code != 0) WErrorReport(code, "IStringToReal");
  return value;
}

}  // namespace

double IStringToReal(std::string_view text, double& value) { return readReal(text, value, kDoubleForm); }

float IStringToReal(std::string_view text, float& value) { return readReal(text, value, kSingleForm); }

}  // namespace orva
