#include "base/non_finite_word.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orva {
namespace {

TEST(NonFiniteWord, TheSpellingsOfProcessingProgramsAreKnown) {
  // C printf, Python, Fortran, this program's writers and the Windows run-time.
  for (const std::string_view word : {"NaN", "nan", "-nan", "+NAN", "nan(ind)", "-nan(ind)", "Inf", "-inf",
                                      "Infinity", "-Infinity", "  NaN  ", "1.#QNAN", "-1.#IND", "1.#INF00",
                                      "1.#QNAN0", "-1.#IND000", "1.#SNAN"}) {
    EXPECT_TRUE(isNonFiniteWord(word)) << word;
  }
}

TEST(NonFiniteWord, NumbersAndOtherWordsAreNot) {
  for (const std::string_view word : {"", "   ", "1.0E32", "0", "N", "NaNa", "Info", "Infinite", "-", "1.#", "#INF",
                                      "1.#QNAN1", "10.#INF", ">ZXYR", "EMPTY=NaN"}) {
    EXPECT_FALSE(isNonFiniteWord(word)) << word;
  }
}

}  // namespace
}  // namespace orva
