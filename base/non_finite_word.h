#pragma once
// The words other programs write for a value that is no number: NaN and infinities as C, Fortran,
// Python and this program's own writers spell them ("NaN", "nan", "-nan", "nan(ind)", the C
// library's "nan(0x7ff)" with any payload, "Inf", "-Infinity", any letter case), the Windows
// run-time's forms ("1.#QNAN", "-1.#IND", "1.#INF", "1.#SNAN", with or without trailing zeros),
// and numbers too large for any real, which C and Python read as infinities ("1e999", "-1e400",
// the hexadecimal "0x1p+1024"). readReal reads none of them: a reader that meets one can tell a
// missing value from a damaged file.

#include <string_view>

namespace orva {

// Whether the word, blanks around it ignored, is one of those forms.
bool isNonFiniteWord(std::string_view word);

}  // namespace orva
