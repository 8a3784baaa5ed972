#include "base/non_finite_word.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orva {
namespace {

TEST(NonFiniteWord, TheSpellingsOfProcessingProgramsAreKnown) {
  // C printf, Python, Fortran, this program's writers and the Windows run-time.
  for (const std::string_view word : {"NaN", "nan", "-nan", "+NAN", "nan(ind)", "-nan(ind)", "Inf", "-inf",
                                      "Infinity", "-Infinity", "  NaN  ", "1.#QNAN", "-1.#IND", "1.#INF00",
                                      "1.#QNAN0", "-1.#IND000", "1.#SNAN", "nan(0x7ff)", "-NaN(123_abc)", "nan()"}) {
    EXPECT_TRUE(isNonFiniteWord(word)) << word;
  }
}

TEST(NonFiniteWord, NumbersBeyondEveryRealAreInfinities) {
  // What C's strtod and Python's float() read as an infinity: decimal and Fortran forms past
  // 1.8e308, and C's hexadecimal form past 2^1024.
  for (const std::string_view word : {"1e999", "-1e400", "+1.0D+309", "2e308", "1.0+999", "0x1p+1024", "-0X1.8P1024",
                                      "0x1p2000"}) {
    EXPECT_TRUE(isNonFiniteWord(word)) << word;
  }
  // Numbers a real holds, and those too small for one, which read as 0.
  for (const std::string_view word : {"1e308", "1.7e308", "-1e-400", "1e-999", "0x1p+1023", "0x1p-2000", "0x-1p+1024",
                                      "0x", "0xp+1024", "1e999x"}) {
    EXPECT_FALSE(isNonFiniteWord(word)) << word;
  }
}

TEST(NonFiniteWord, NumbersAndOtherWordsAreNot) {
  for (const std::string_view word : {"", "   ", "1.0E32", "0", "N", "NaNa", "Info", "Infinite", "-", "1.#", "#INF",
                                      "1.#QNAN1", "10.#INF", ">ZXYR", "EMPTY=NaN", "nan(", "nan(0x7ff", "nan(a b)", "nan(-1)"}) {
    EXPECT_FALSE(isNonFiniteWord(word)) << word;
  }
}

}  // namespace
}  // namespace orva
