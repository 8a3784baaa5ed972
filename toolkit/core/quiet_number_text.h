#pragma once
// The quiet conversions of the numeric fields and the grid: numbers read and written with the
// toolkit's error reports switched off (the last error code and the error mode are put back
// afterwards), so a text that is no number reads as 0 without a word. A text is read up to its
// first NUL, and only its first blank-delimited word counts (IStringToReal).

#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

// A dialog field's text is read up to this many characters for its number (the normalisers write
// no longer a text); an integer's text for a field (yyint2st) is at most this long.
inline constexpr std::size_t kFieldNumberTextLength = 255;
inline constexpr std::size_t kFieldIntegerTextLength = 12;

// The text read as a double.
void YYTextToDouble(double& value, std::string_view text);
// The same; success 1 when the text is a number, else 0.
void YYTextToDoubleChecked(double& value, int& success, std::string_view text);
// The text read in single precision.
void YYTextToReal(float& value, std::string_view text);
// The text read as a double and truncated toward zero (the nearer end of the int range beyond it).
void YYTextToIntegerValue(int& value, std::string_view text);

// The normalisers rewrite a field's text in its canonical form; text comes back without
// trailing blanks.
// Read as a double; rewritten as the integer text of the value truncated toward zero ("-7.9"
// gives "-7" and the value -7.9).
void YYIntegerTextNormalise(double& value, std::string& text);
// Read in single precision and rewritten under the format; the value is the single value.
void YYRealTextNormalise(double& value, std::string& text, std::string_view format);
// Read as a double and rewritten under the format.
void YYDoubleTextNormalise(double& value, std::string& text, std::string_view format);

}  // namespace orva
