#pragma once
// Numbers in fixed-width text: a real written for a listing, an integer taken from after a key,
// and values read from keyed lines and number fields. Writing keeps its fixed widths; reading
// takes every character of a number, never only those within a field's width. All conversions go
// through the fixed formats (base/fixed_format.h), so they use the C locale whatever the user's
// locale is.

#include <span>
#include <string_view>

namespace orva {

// Writes value into text, which must be at least 12 characters wide (listings use 15), and sets
// count to how many leading characters the caller is to copy into its line, blanks included:
// - a value that fits F12.5 is written left-justified with 5 decimals; count is 8 for 0 and for
//   magnitudes that round to 100 or more (123.456 gives 123.4560), 9 from 1, 10 from 0.1, 11 from
//   0.01 and 12 from 0.001 (0.5 gives "0.50000" and 3 blanks);
// - a value that does not fit F12.5, or smaller in magnitude than 0.001, is written as 1PE12.3,
//   right-justified, with count 12.
// A field narrower than 12 characters is left unchanged, with count 0.
void RealToText(std::span<char> text, float value, int& count);

// The integer formed by the digits that follow the first occurrence of key(1..m) in text(1..n)
// read in upper case (the text is not changed; the key is compared as given, so callers write it
// in upper case). 0 when n or m is 0 or less, when the key is absent, when no digit follows it,
// and when the digits' value does not fit an int.
int DigitsAfterKey(std::string_view text, int n, std::string_view key, int m);

// Keyed setting lines. When key (its whole width) occurs anywhere in the first 80 positions of
// line, the line is shifted left by the key's width (the key is expected at its start), its first
// word is read into value, and the result is true; otherwise the result is false and line and
// value are untouched. A word that does not convert leaves value unchanged. Reals and integers
// are read from the whole word, whatever its length (1.257694000000000045e+02 is 125.7694);
// booleans from its first character (T or t true, F or f false).
bool KeyLineReal(std::string_view key, std::span<char> line, float& value);
bool KeyLineInteger(std::string_view key, std::span<char> line, int& value);
bool KeyLineLogical(std::string_view key, std::span<char> line, bool& value);

// Reads a real from the whole of a number field, blanks ignored: every character counts, so a
// value written with all its digits is read whole. Returns true when the conversion failed (value
// then unchanged), false when it succeeded. A field holding a "*" anywhere (a value that did not
// fit when written) gives the missing value 1e20 and false.
bool ReadRealField(std::string_view text, float& value);

// The same for an integer; a "*" gives 9999999 and false.
bool ReadIntField(std::string_view text, int& value);

}  // namespace orva
