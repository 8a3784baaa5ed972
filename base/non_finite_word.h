#pragma once
// The words other programs write for a value that is no number: NaN and infinities as C, Fortran,
// Python and this program's own writers spell them ("NaN", "nan", "-nan", "nan(ind)", "Inf",
// "-Infinity", any letter case), and the Windows run-time's forms ("1.#QNAN", "-1.#IND", "1.#INF",
// "1.#SNAN", with or without trailing zeros). readReal reads none of them: a reader that meets one
// can tell a missing value from a damaged file.

#include <string_view>

namespace orva {

// Whether the word, blanks around it ignored, is one of those forms.
bool isNonFiniteWord(std::string_view word);

}  // namespace orva
