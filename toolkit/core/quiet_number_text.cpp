// The quiet conversions (see quiet_number_text.h).

#include "toolkit/core/quiet_number_text.h"

#include "base/fixed_text.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/truncation.h"

#include <array>

namespace orva {

namespace {

template <std::size_t N>
std::string withoutTrailingBlanks(const std::array<char, N>& written) {
  return std::string(trimmedText(std::string_view(written.data(), written.size())));
}

}  // namespace

void YYTextToDouble(double& value, std::string_view text) {
  // The object's lifetime is the quiet span, so it must be declared before the conversion.
  const SilentToolkitCall quiet;
  IStringToReal(text, value);
}

void YYTextToDoubleChecked(double& value, int& success, std::string_view text) {
  const SilentToolkitCall quiet;
  IStringToReal(text, value);
  // Asked while quiet still lives; the value alone cannot tell the text "0" from a failure.
  success = quiet.failed() ? 0 : 1;
}

void YYTextToReal(float& value, std::string_view text) {
  const SilentToolkitCall quiet;
  // The float overload accepts only E or e as exponent letter: "1D2" gives 0 here but 100 in
  // YYTextToDouble.
  IStringToReal(text, value);
}

void YYTextToIntegerValue(int& value, std::string_view text) {
  double number = 0.0;
  YYTextToDouble(number, text);
  value = truncToInt(number);
}

void YYIntegerTextNormalise(double& value, std::string& text) {
  const SilentToolkitCall quiet;
  IStringToReal(text, value);
  std::array<char, kFieldIntegerTextLength> written{};
  // The longest int text, "-2147483648", has 11 characters and fits the 12. For "3e9" the text
  // becomes "2147483647" while value stays 3e9.
  yyint2st(truncToInt(value), written);
  text = withoutTrailingBlanks(written);
}

void YYRealTextNormalise(double& value, std::string& text, std::string_view format) {
  const SilentToolkitCall quiet;
  float single = 0.0F;
  IStringToReal(text, single);
  // Widening keeps the single's rounding: "0.1" gives about 0.100000001, not the nearest double to
  // 0.1.
  value = single;
  std::array<char, kFieldNumberTextLength> written{};
  yyrea2st(single, written, format);
  text = withoutTrailingBlanks(written);
}

void YYDoubleTextNormalise(double& value, std::string& text, std::string_view format) {
  const SilentToolkitCall quiet;
  IStringToReal(text, value);
  std::array<char, kFieldNumberTextLength> written{};
  yydbl2st(value, written, format);
  text = withoutTrailingBlanks(written);
}

}  // namespace orva
