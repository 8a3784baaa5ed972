/*
 * Checks searches over fixed-width text that use Fortran-like positions: the first character is 1,
 * and 0 means nothing was found. Each function takes a length n and looks only at positions 1 to
 * n; an n of zero or less is an empty range, and an n beyond the text is clamped to it. The rows
 * probe those edges together with the ordinary cases. LastDigitRunStart and DigitRunEnd complement
 * each other: for "LINE12" the first gives 5, and a run starting there ends at 6.
 */
#include "util/text_search.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace orva {
namespace {

using namespace std::string_view_literals;

struct FindRow {
  const char* name;
  std::string_view text;
  int n;
  std::string_view sub;
  int m;
  int expected;
};

// The whole match must lie within 1 to n. "BC" in "AXCABC" occupies positions 5 and 6, so n = 6
// finds it at 5 and n = 5 finds nothing. Only the first m characters of the pattern are compared,
// which is why "CAX" with m = 2 matches like "CA". An m of zero or less finds nothing rather than
// matching everywhere.
TEST(FindSubstring, GivesTheFirstWholeMatchWithinTheRange) {
  const std::vector<FindRow> rows = {
      {"a match inside the text", "ABCABC", 6, "CA", 2, 3},
      {"a match that would run past n is no match", "ABC", 3, "CD", 2, 0},
      {"a match reaching past n is not seen", "AXCABC", 5, "BC", 2, 0},
      {"a match ending exactly at n counts", "AXCABC", 6, "BC", 2, 5},
      {"case is significant", "abcABC", 6, "BC", 2, 5},
      {"blanks are significant", "A B AB", 6, "AB", 2, 5},
      {"only m characters of the pattern count", "ABCABC", 6, "CAX", 2, 3},
      {"n of zero is an empty range", "ABC", 0, "A", 1, 0},
      {"negative n is an empty range", "ABC", -4, "A", 1, 0},
      {"m of zero finds nothing", "ABC", 3, "A", 0, 0},
      {"negative m finds nothing", "ABC", 3, "A", -1, 0},
      {"n beyond the field is clamped to the field", "ABC", 99, "C", 1, 3},
      {"m beyond the pattern is clamped to the pattern", "ABCD", 4, "CD", 9, 3},
      {"a tab is an ordinary character", "A\tB", 3, "\tB", 2, 2},
  };
  for (const FindRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FindSubstring(row.text, row.n, row.sub, row.m), row.expected);
  }
}

struct CharRow {
  const char* name;
  std::string_view text;
  int n;
  char c;
  // Position of the last occurrence within 1 to n; it is 0 exactly in the rows where count is 0.
  int lastPosition;
  int count;
};

// Both functions run on the same row because they must agree on the range: cutting "A.B.C" at n =
// 3 moves the last dot from 4 to 2 and lowers the count from 2 to 1.
TEST(FindLastCharAndCountChar, LookOnlyAtPositionsOneToN) {
  const std::vector<CharRow> rows = {
      {"several occurrences", "A.B.C", 5, '.', 4, 2},
      {"an occurrence after n is not seen", "A.B.C", 3, '.', 2, 1},
      {"no occurrence", "ABC", 3, '.', 0, 0},
      {"n of zero", "...", 0, '.', 0, 0},
      {"negative n", "...", -1, '.', 0, 0},
      {"n beyond the field", "..", 50, '.', 2, 2},
      {"a backslash in a path", "C:\\DATA\\X", 9, '\\', 8, 2},
  };
  for (const CharRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FindLastChar(row.text, row.n, row.c), row.lastPosition);
    EXPECT_EQ(CountChar(row.text, row.n, row.c), row.count);
  }
}

struct BlankRow {
  const char* name;
  std::string_view text;
  int n;
  int first;
  int last;
};

// Tabs and NULs count as content, so callers that want them ignored must blank them first. The row
// with the NUL uses an sv literal, which carries its length; a view made from a plain C string
// would end at the NUL. Both results are 0 when the range holds no content, and equal when it
// holds a single character.
TEST(FirstAndLastNonBlank, TreatOnlyCode32AsBlank) {
  const std::vector<BlankRow> rows = {
      {"an all-blank field gives 0", "      ", 6, 0, 0},
      {"a tab is not blank", "AB\tC  ", 6, 1, 4},
      {"a NUL is not blank", "  \0  "sv, 5, 3, 3},
      {"leading and trailing blanks", "  AB  ", 6, 3, 4},
      {"only 1..n counts", "  AB  ", 3, 3, 3},
      {"n of zero", "AB", 0, 0, 0},
      {"negative n", "AB", -2, 0, 0},
      {"n beyond the field", " AB", 100, 2, 3},
  };
  for (const BlankRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FirstNonBlank(row.text, row.n), row.first);
    EXPECT_EQ(LastNonBlank(row.text, row.n), row.last);
  }
}

struct DigitRunRow {
  const char* name;
  std::string_view text;
  int n;
  int lastRunStart;
};

// The run is the last one inside the range, and n may cut it: "A12B345C" with n = 6 is seen as
// "A12B34", whose last run still starts at 5.
TEST(LastDigitRunStart, FindsTheStartOfTheLastRunOfDigits) {
  const std::vector<DigitRunRow> rows = {
      {"a run at the end", "LINE12", 6, 5},
      {"the last of two runs", "A12B345C", 8, 5},
      {"a run cut by n", "A12B345C", 6, 5},
      {"a run at the start", "123ABC", 6, 1},
      {"a whole field of digits", "9876", 4, 1},
      {"no digit", "ABC", 3, 0},
      {"n of zero", "123", 0, 0},
      {"n beyond the field", "AB7", 40, 3},
  };
  for (const DigitRunRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LastDigitRunStart(row.text, row.n), row.lastRunStart);
  }
}

struct DigitRunEndRow {
  const char* name;
  std::string_view text;
  int n;
  // May point into the middle of a run: from position 3 of "A12345" the end is still 6.
  int start;
  int end;
};

// The end is inclusive, so a run has end - start + 1 digits: start 2 in "A123B" gives 4, three
// digits. A start that is below 1, past n or on a non-digit gives 0, which cannot be mistaken for
// an end since positions begin at 1.
TEST(DigitRunEnd, FindsTheEndOfTheRunBeginningAtStart) {
  const std::vector<DigitRunEndRow> rows = {
      {"a run ended by a letter", "A123B", 5, 2, 4},
      {"a run ended by n", "A12345", 4, 2, 4},
      {"a run to the end of the field", "A12345", 6, 3, 6},
      {"a single digit", "7X", 2, 1, 1},
      {"start on a non-digit", "A123", 4, 1, 0},
      {"start past n", "A123", 2, 3, 0},
      {"start of zero", "123", 3, 0, 0},
      {"negative start", "123", 3, -5, 0},
      {"n beyond the field", "12", 30, 1, 2},
  };
  for (const DigitRunEndRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DigitRunEnd(row.text, row.n, row.start), row.end);
  }
}

}  // namespace
}  // namespace orva
