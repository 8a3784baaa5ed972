#pragma once
// Number-to-text and text-to-number conversions of the toolkit, through the project's one
// fixed-format formatter. Formats are parenthesised edit descriptors in either case: "(I11)",
// "(I2.2)", "(F8.2)", "(E12.4)", "(1PE13.2)", "(1PG11.3)", "(G15.5E2)". A number-to-text failure
// reports code 18 and leaves asterisks; a text-to-number failure reports its code and leaves 0.

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

// The value written under an integer format at the start of the text, the rest blank. A faulty
// format, one that is not an integer format, a field longer than the text, or a value that does
// not fit the field (asterisks where the format has none) give "**********" (cut or blank-padded
// to the text) and code 18.
void IntegerToString(std::int32_t value, std::span<char> text, std::string_view format);

// The same for a real under an F, E or G format. While the toolkit's locale switch for number
// conversions is on, every "." becomes the locale's decimal character.
void IRealToString(float value, std::span<char> text, std::string_view format);

// The same for a double (the grid's and the numeric fields' double columns).
void IDoubleToString(double value, std::span<char> text, std::string_view format);

// The dialog fields' integer conversion: written as (Iw) with w = the text's length - 1 for texts
// of up to 11 characters, else (I11), then left-justified; the last character of a short text
// stays blank. A failure gives min(length - 1, 11) asterisks and code 18.
void yyint2st(std::int32_t value, std::span<char> text);

// The dialog fields' real conversion: written under the format and left-justified. A faulty
// format or a field longer than the text gives "**********" and code 18; asterisks of a value
// too long for its field stay, without a report.
void yyrea2st(float value, std::span<char> text, std::string_view format);
// The same for a double.
void yydbl2st(double value, std::span<char> text, std::string_view format);

// Reads the first blank-delimited word: an optional sign and decimal digits. value is 0 after
// an error: 10 for a blank text, 12 for any other character, 4 beyond 2147483647 or more than
// ten digits. A sign without digits reads as 0 without a report; -2147483648 cannot be read.
void IStringToInteger(std::string_view text, std::int32_t& value);

// Reads the first blank-delimited word of the text (which ends at a NUL) as a real, in double or
// single precision, and returns it; value is 0 after an error, reported under "IStringToReal":
//   10  a blank text;
//   11  a second decimal point in the mantissa;
//   12  any other character, or a decimal point in the exponent;
//   4   more integer digits than the type's decimal range (308 or 38) holds, an exponent beyond
//       it, or a result beyond the largest value of the type.
// Decimal points are "." and "," (and the locale's character while conversions use it). The
// exponent follows the first E or e (double: then D or d); without a letter it is a sign that is
// not the first character and is followed by exactly three characters ("2.5-100"). A zero
// mantissa gives 0 whatever the exponent; a result below the type's decimal range gives 0.
double IStringToReal(std::string_view text, double& value);
float IStringToReal(std::string_view text, float& value);

}  // namespace orva
