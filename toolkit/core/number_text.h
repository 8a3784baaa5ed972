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

// The dialog fields' integer conversion: written as (Iw) with w = the text's length - 1 for texts
// of up to 11 characters, else (I11), then left-justified; the last character of a short text
// stays blank. A failure gives min(length - 1, 11) asterisks and code 18.
void yyint2st(std::int32_t value, std::span<char> text);

// The dialog fields' real conversion: written under the format and left-justified. A faulty
// format or a field longer than the text gives "**********" and code 18; asterisks of a value
// too long for its field stay, without a report.
void yyrea2st(float value, std::span<char> text, std::string_view format);

// Reads the first blank-delimited word: an optional sign and decimal digits. value is 0 after
// an error: 10 for a blank text, 12 for any other character, 4 beyond 2147483647 or more than
// ten digits. A sign without digits reads as 0 without a report; -2147483648 cannot be read.
void IStringToInteger(std::string_view text, std::int32_t& value);

}  // namespace orva
