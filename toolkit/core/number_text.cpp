/*
 * Writes numbers into fixed-width text fields and reads a 32-bit integer back from the first word
 * of a text. The number-to-text routines share writeUnderFormat, which parses the format, checks
 * kind and width, blanks the field and has writeReal fill it. Their callers decide what a failure
 * leaves behind, put in the locale's decimal character for reals and, in the yy routines,
 * left-justify. Errors go to WErrorReport under the public routine's name.
 */
#include "base/fixed_format.h"

#include "toolkit/core/number_text.h"

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/toolkit_state.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <string>

namespace orva {

namespace {

// The failure marker of IntegerToString, IRealToString and yyrea2st.
constexpr std::string_view kFailureMarker = "**********";
// yyint2st writes at most this many columns.
constexpr int kLongestIntegerField = 11;
// The largest value and digit count IStringToInteger accepts.
constexpr std::int64_t kLargestInteger = 2147483647;
constexpr int kMostDigits = 10;

enum class WrittenKind { Integer, Real };

bool suitsKind(const EditDescriptor& descriptor, WrittenKind kind) {
  if (kind == WrittenKind::Integer) return descriptor.kind == EditKind::Integer;
  return descriptor.kind == EditKind::Fixed || descriptor.kind == EditKind::Exponent ||
         descriptor.kind == EditKind::General;
}

// Writes value under format at the start of text, blanking the rest. False for a faulty format
// or a field longer than the text.
bool writeUnderFormat(double value, std::span<char> text, std::string_view format, WrittenKind kind) {
  EditDescriptor descriptor;
  if (!parseEditDescriptor(format, descriptor) || !suitsKind(descriptor, kind)) return false;
  // Tested before the text is touched: "(F8.2)" into six characters stops here.
  if (static_cast<std::size_t>(descriptor.width) > text.size()) return false;
  std::fill(text.begin(), text.end(), kBlank);
  // Integers pass through double as well, which holds each 32-bit value exactly.
  return writeReal(text, descriptor, value) == descriptor.width;
}

bool hasAsterisk(std::string_view text) { return text.find('*') != std::string_view::npos; }

void useLocaleDecimal(std::span<char> text) {
  const ToolkitState& state = toolkitState();
  if (!state.conversionsUseLocaleDecimal) return;
  std::replace(text.begin(), text.end(), '.', state.decimalCharacter);
}

void markFailure(std::span<char> text, std::string_view routine) {
  assignText(text, kFailureMarker);
  WErrorReport(kErrorNumberToString, routine);
}

void writeChecked(double value, std::span<char> text, std::string_view format, WrittenKind kind,
                  std::string_view routine) {
  // A view of the same characters as text, so the test below sees what writeUnderFormat has just
  // written. Asterisks that the format did not ask for mean that the value overflowed its field:
  // 12345 under "(I3)" fails and becomes the marker.
  const std::string_view written(text.data(), text.size());
  if (!writeUnderFormat(value, text, format, kind) || (hasAsterisk(written) && !hasAsterisk(format))) {
    markFailure(text, routine);
    return;
  }
  if (kind == WrittenKind::Real) useLocaleDecimal(text);
}

// yyrea2st and yydbl2st: the value under a real format, left-justified.
void writeLeftJustified(double value, std::span<char> text, std::string_view format, std::string_view routine) {
  if (!writeUnderFormat(value, text, format, WrittenKind::Real)) {
    markFailure(text, routine);
    return;
  }
  useLocaleDecimal(text);
  YYJustify(text, "L");
}

}  // namespace

void IntegerToString(std::int32_t value, std::span<char> text, std::string_view format) {
  writeChecked(value, text, format, WrittenKind::Integer, "IntegerToString");
}

void IRealToString(float value, std::span<char> text, std::string_view format) {
  writeChecked(value, text, format, WrittenKind::Real, "IRealToString");
}

void IDoubleToString(double value, std::span<char> text, std::string_view format) {
  writeChecked(value, text, format, WrittenKind::Real, "IDoubleToString");
}

void yyint2st(std::int32_t value, std::span<char> text) {
  const int length = static_cast<int>(text.size());
  // One column is kept free in a short text: 5 characters give "(I4)"; 12 or more give "(I11)",
  // room for all of -2147483648.
  const int width = length <= kLongestIntegerField ? length - 1 : kLongestIntegerField;
  const std::string format = "(I" + std::to_string(width) + ")";
  if (!writeUnderFormat(value, text, format, WrittenKind::Integer)) {
    std::fill(text.begin(), text.end(), kBlank);
    // An empty text has width -1, which the clamp turns into no asterisks at all.
    std::fill_n(text.begin(), std::clamp(width, 0, length), '*');
    WErrorReport(kErrorNumberToString, "yyint2st");
    return;
  }
  YYJustify(text, "L");
}

void yyrea2st(float value, std::span<char> text, std::string_view format) {
  writeLeftJustified(value, text, format, "yyrea2st");
}

void yydbl2st(double value, std::span<char> text, std::string_view format) {
  writeLeftJustified(value, text, format, "yydbl2st");
}

void IStringToInteger(std::string_view text, std::int32_t& value) {
  value = 0;
  int first = 0;
  int last = 0;
  YYWordBounds(text, first, last);
  if (first == 0) {
    WErrorReport(kErrorNoSubstring, "IStringToInteger");
    return;
  }
  // The bounds count from 1, and first is 0 when there is no word; first 3 and last 5 give
  // substr(2, 3).
  std::string_view word = text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
  const bool negative = word.front() == '-';
  if (word.front() == '-' || word.front() == '+') word.remove_prefix(1);
  if (word.find_first_not_of("0123456789") != std::string_view::npos) {
    WErrorReport(kErrorInvalidCharacter, "IStringToInteger");
    return;
  }
  // Leading zeros count as digits, so 00000000001 is refused although its value is 1. Ten digits
  // starting with 3 to 9 are too large without being added up.
  if (word.size() > static_cast<std::size_t>(kMostDigits) ||
      (word.size() == static_cast<std::size_t>(kMostDigits) && word.front() > '2')) {
    WErrorReport(kErrorNumberTooLarge, "IStringToInteger");
    return;
  }
  std::int64_t sum = 0;
  for (const char digit : word) {
    sum = sum * 10 + (digit - '0');
    // Catches 2147483648 to 2999999999; with ten digits at most, the 64-bit sum cannot overflow.
    if (sum > kLargestInteger) {
      WErrorReport(kErrorNumberTooLarge, "IStringToInteger");
      return;
    }
  }
  // A lone sign leaves an empty word, which passes both tests above and arrives here with sum 0.
  value = static_cast<std::int32_t>(negative ? -sum : sum);
}

}  // namespace orva
