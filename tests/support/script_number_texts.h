#pragma once
// Numbers as the scripts that make survey files write them: numpy's default "%.18e" (24
// characters for a positive value: 1.257694000000000045e+02), Python's repr (the shortest text
// that reads back to the same double, in Python's own layout: 125.7694, 1000.0,
// 3.162277660168379e-05), "%.6g" (125.769) and "%.16e" (22 characters: 5.7554140000000001e+02).
// Made with std::to_chars, which is the C locale's whatever the process's locale is.

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orva::testing_support {

enum class ScriptNumberStyle { kNumpyDefault, kPythonRepr, kSixDigits, kSixteenDecimals };

inline constexpr std::array<ScriptNumberStyle, 4> kScriptNumberStyles = {
    ScriptNumberStyle::kNumpyDefault, ScriptNumberStyle::kPythonRepr, ScriptNumberStyle::kSixDigits,
    ScriptNumberStyle::kSixteenDecimals};

inline std::string_view scriptNumberStyleName(ScriptNumberStyle style) {
  switch (style) {
    case ScriptNumberStyle::kNumpyDefault: return "%.18e";
    case ScriptNumberStyle::kPythonRepr: return "repr";
    case ScriptNumberStyle::kSixDigits: return "%.6g";
    case ScriptNumberStyle::kSixteenDecimals: return "%.16e";
  }
  return {};
}

// Python's repr of a double: its shortest round-trip digits, written fixed when the decimal point
// falls between 4 places before the first digit and 16 after it (an integral value keeps ".0"),
// else as d.ddde-XX with at least two exponent digits.
inline std::string pythonRepr(double value) {
  std::array<char, 64> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t e = scientific.find('e');
  std::string text(scientific.substr(0, e));
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  std::string digits = text.substr(0, 1) + (text.size() > 2 ? text.substr(2) : "");
  const int point = exponent + 1;  // digits before the decimal point
  std::string result;
  if (point > -4 && point <= 16) {
    if (point <= 0) {
      result = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
      result = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0') + ".0";
    } else {
      result = digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    }
  } else {
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    result = text + "e" + (exponent < 0 ? "-" : "+") + (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
  }
  return negative ? "-" + result : result;
}

inline std::string scriptNumberText(double value, ScriptNumberStyle style) {
  std::array<char, 64> buffer{};
  char* const end = buffer.data() + buffer.size();
  std::to_chars_result written{};
  switch (style) {
    case ScriptNumberStyle::kPythonRepr: return pythonRepr(value);
    case ScriptNumberStyle::kNumpyDefault:
      written = std::to_chars(buffer.data(), end, value, std::chars_format::scientific, 18);
      break;
    case ScriptNumberStyle::kSixDigits:
      written = std::to_chars(buffer.data(), end, value, std::chars_format::general, 6);
      break;
    case ScriptNumberStyle::kSixteenDecimals:
      written = std::to_chars(buffer.data(), end, value, std::chars_format::scientific, 16);
      break;
  }
  return std::string(buffer.data(), written.ptr);
}

}  // namespace orva::testing_support
