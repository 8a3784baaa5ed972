#pragma once
// The one rule a typed number is held to before a field's value is taken from it: the text is one
// number written in the C locale (blanks around it allowed) that the field's kind of number can
// hold. Anything else is refused with its reason, never read as another number: a decimal comma
// ("1,5" is not 15 nor 1.5), a thousands separator ("1,000", "1.000.000"), a word, a number beyond
// the largest the kind holds or so near 0 that it would be held as 0, a fraction where a whole
// number is asked for.

#include <string>
#include <string_view>

namespace orva {

// The kinds of number a field holds: a whole number of 32 bits, a single-precision real, a double.
enum class NumberKind { Integer, Real, Double };

enum class NumberTextFault {
  None,
  Blank,               // no character but blanks
  DecimalComma,        // 1,5 or 1.234,5
  ThousandsSeparator,  // 1,042.5, 2,345,678, 1.000.000
  CommaEither,         // 1,000: a thousands separator or a decimal comma
  NotANumber,          // a word, two numbers, a sign or a point alone, ...
  NotWhole,            // 2.5 for a whole number
  BeyondLargest,       // 1E39 for a real, 3000000000 for a whole number
  NearerZero,          // 1E-50 for a real: held as 0
};

// Judges text as a number of the kind, with decimal as the decimal point ("." unless the fields use
// a locale's character). The number is [sign] digits with at most one decimal point (at least one
// digit), then optionally E or e (for a double also D or d) with [sign] digits. value receives the
// number, rounded to the kind (single precision for a real), when the fault is None.
NumberTextFault numberTextFault(std::string_view text, NumberKind kind, double& value, char decimal = '.');

// What the text is, to follow "<text> is ": "not a number", "a number written with a decimal
// comma, not a point", "beyond the largest number the field holds, 3.4028235E+38", ... (empty for
// None and Blank).
std::string numberTextFaultWords(NumberTextFault fault, NumberKind kind);

}  // namespace orva
