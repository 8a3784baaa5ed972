/*
 * Checks the routines that edit text in place inside a field of fixed width. Positions count from
 * 1, a count n limits the edit to the start of the field, and whatever moves out is lost while
 * freed places become blanks. Most tests run a table of rows, apply one routine to a copy of the
 * row's text and compare the whole field, trailing blanks included. The last test gives the
 * routines a count far beyond the field and looks at the characters behind it.
 */
#include "util/text_edit.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

using namespace std::string_view_literals;

struct ShiftRow {
  const char* name;
  std::string text;
  int n;
  int k;
  std::string_view expected;
};

// A negative k moves left and a positive one right, within 1..n only: "ABCDE" with n = 3 and k =
// -1 gives "BC DE". A shift of n places or more leaves the text alone instead of blanking it.
// INT_MIN has a row because its magnitude does not fit in an int, so simply negating k would
// overflow.
TEST(ShiftString, MovesPositionsOneToNWithBlankFill) {
  const std::vector<ShiftRow> rows = {
      {"left by two", "ABCDE", 5, -2, "CDE  "},
      {"right by two", "ABCDE", 5, 2, "  ABC"},
      {"right by n leaves the text unchanged", "ABCDE", 5, 5, "ABCDE"},
      {"left by more than n leaves the text unchanged", "ABCDE", 5, -7, "ABCDE"},
      {"right by n-1 keeps the first character at n", "ABCDE", 5, 4, "    A"},
      {"zero places", "ABCDE", 5, 0, "ABCDE"},
      {"left within 1..n only", "ABCDE", 3, -1, "BC DE"},
      {"right within 1..n only", "ABCDE", 3, 1, " ABDE"},
      {"n of zero", "ABCDE", 0, -1, "ABCDE"},
      {"negative n", "ABCDE", -3, 1, "ABCDE"},
      {"n beyond the field is clamped", "ABCDE", 99, -1, "BCDE "},
      {"the most negative shift does not overflow", "ABCDE", 5, INT_MIN, "ABCDE"},
  };
  // Copies the row, since the routine edits the text in place and the table is const.
  for (ShiftRow row : rows) {
    SCOPED_TRACE(row.name);
    ShiftString(row.text, row.n, row.k);
    EXPECT_EQ(row.text, row.expected);
  }
}

struct ReplaceRow {
  const char* name;
  std::string text;
  int n;
  std::string_view oldText;
  int m;
  std::string_view newText;
  int r;
  std::string_view expected;
  int count;
};

// The scan goes on behind the inserted text, so "1E5 " with E replaced by ".E" becomes "1.E5"
// after one replacement and the new E is not matched again. Growth pushes characters out at n:
// "AxBxC" first becomes "AyyBx", then the x at 5 is replaced by a "yy" cut to one character,
// giving "AyyBy" and a count of 2. Replacing a pattern by itself still counts each match.
TEST(ReplaceSubstring, ReplacesEveryOccurrenceAndShiftsTheRest) {
  const std::vector<ReplaceRow> rows = {
      {"a longer replacement pushes the end out", "AxBxC", 5, "x", 1, "yy", 2, "AyyBy", 2},
      {"a letter by a blank", "10 S 5 W", 8, "S", 1, " ", 1, "10   5 W", 1},
      {"a replacement equal to the pattern changes nothing", "ABAB", 4, "AB", 2, "AB", 2, "ABAB", 2},
      {"E by .E ends after one replacement", "1E5 ", 4, "E", 1, ".E", 2, "1.E5", 1},
      {"a replacement reaching past n is cut", "E E ", 4, "E", 1, ".E", 2, ".E .", 2},
      {"an empty replacement deletes", "AxBxC", 5, "x", 1, "", 0, "ABC  ", 2},
      {"an empty replacement of a match ending at n blanks it", "ABx", 3, "x", 1, "", 0, "AB ", 1},
      {"an empty replacement of a longer match ending at n", "ABCxy", 5, "xy", 2, "", 0, "ABC  ", 1},
      {"deleting every character", "xxx", 3, "x", 1, "", 0, "   ", 3},
      {"a shorter replacement", "AxyBxyC", 7, "xy", 2, "z", 1, "AzBzC  ", 2},
      {"a match past n is not replaced", "AxBx", 3, "x", 1, "y", 1, "AyBx", 1},
      {"no match", "ABC", 3, "x", 1, "y", 1, "ABC", 0},
      {"a negative replacement width counts as empty", "AxB", 3, "x", 1, "zz", -1, "AB ", 1},
      {"n of zero", "AxB", 0, "x", 1, "y", 1, "AxB", 0},
      {"negative n", "AxB", -1, "x", 1, "y", 1, "AxB", 0},
      {"m of zero", "AxB", 3, "x", 0, "y", 1, "AxB", 0},
      {"negative m", "AxB", 3, "x", -2, "y", 1, "AxB", 0},
      {"n beyond the field is clamped", "AxB", 50, "x", 1, "yy", 2, "Ayy", 1},
  };
  for (ReplaceRow row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReplaceSubstring(row.text, row.n, row.oldText, row.m, row.newText, row.r), row.count);
    EXPECT_EQ(row.text, row.expected);
  }
}

// Deleting draws blanks in at n, so a scan for blanks that ran on to n would keep finding new ones
// in the same place. A match must therefore start no later than the last non-blank: "A  B  "
// counts 2, and the trailing blanks count nothing. It may still end beyond that point, as "A "
// does in "XA  ".
TEST(ReplaceSubstring, DeletingBlanksEndsAtTheLastNonBlank) {
  const std::vector<ReplaceRow> rows = {
      {"single blanks between words", "A  B  ", 6, " ", 1, "", 0, "AB    ", 2},
      {"a two-blank pattern", "A    B", 6, "  ", 2, "", 0, "AB    ", 2},
      {"an all-blank field", "    ", 4, " ", 1, "", 0, "    ", 0},
      {"a pattern ending in a blank still matches into the trailing blanks", "XA  ", 4, "A ", 2, "", 0, "X   ", 1},
  };
  for (ReplaceRow row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReplaceSubstring(row.text, row.n, row.oldText, row.m, row.newText, row.r), row.count);
    EXPECT_EQ(row.text, row.expected);
  }
}

// The limit at the last non-blank holds only for an empty replacement; here trailing blanks are
// replaced too. Doubling the blank in "A B " pushes the last blank out, and the scan resumes at
// the B in position 4, so the count is 1.
TEST(ReplaceSubstring, BlanksWithANonEmptyReplacementAreReplacedToPositionN) {
  const std::vector<ReplaceRow> rows = {
      {"every blank, trailing ones included", "A B ", 4, " ", 1, "_", 1, "A_B_", 2},
      {"a blank doubled ends after inserted text", "A B ", 4, " ", 1, "  ", 2, "A  B", 1},
  };
  for (ReplaceRow row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReplaceSubstring(row.text, row.n, row.oldText, row.m, row.newText, row.r), row.count);
    EXPECT_EQ(row.text, row.expected);
  }
}

struct TrimRow {
  const char* name;
  std::string text;
  int n;
  char c;
  std::string_view expected;
  int expectedN;
};

// The count is both input and output: it comes back as the position of the last character kept.
// "12.500" with n = 6 loses positions 6 and 5 and returns 4. A count beyond the field is first cut
// to its width, while a negative one comes back unchanged.
TEST(TrimTrailingChar, BlanksTheRunEndingAtN) {
  const std::vector<TrimRow> rows = {
      {"trailing zeros of a number", "12.500", 6, '0', "12.5  ", 4},
      {"every position holds the character", "000", 3, '0', "   ", 0},
      {"no trailing run", "12.5", 4, '0', "12.5", 4},
      {"positions after n are not looked at", "10000", 3, '0', "1  00", 1},
      {"n of zero", "000", 0, '0', "000", 0},
      {"negative n stays as it was", "000", -3, '0', "000", -3},
      {"n beyond the field is clamped", "100", 9, '0', "1  ", 1},
  };
  for (TrimRow row : rows) {
    SCOPED_TRACE(row.name);
    TrimTrailingChar(row.text, row.n, row.c);
    EXPECT_EQ(row.text, row.expected);
    EXPECT_EQ(row.n, row.expectedN);
  }
}

// The order matters: removing zeros takes n from 5 to 2, which leaves the point at the end for the
// second call. With the point first, that call would find a zero at 5 and do nothing. The text
// needs a point, since the zeros of "100" would be removed as well.
TEST(TrimTrailingChar, UsedWithZeroAndThenPointShortensANumberText) {
  std::string text = "3.000";
  int n = 5;
  TrimTrailingChar(text, n, '0');
  TrimTrailingChar(text, n, '.');
  EXPECT_EQ(text, "3    ");
  EXPECT_EQ(n, 1);
}

struct EditRow {
  const char* name;
  std::string text;
  std::function<void(std::span<char>)> edit;
  std::string_view expected;
};

void expectEdits(const std::vector<EditRow>& rows) {
  for (EditRow row : rows) {
    SCOPED_TRACE(row.name);
    // The routine gets a span over the row's own copy, so it can change characters but not the
    // length, and the comparison covers the full field.
    row.edit(row.text);
    EXPECT_EQ(row.text, row.expected);
  }
}

// LowerCase takes a first and a last position where the others take a count; -5..50 on three
// characters is cut to 1..3. KeepDigits closes the gaps and fills with blanks up to n only, so
// "a1b2" with n = 2 becomes "1 b2".
TEST(SimpleEdits, WorkOnPositionsOneToN) {
  expectEdits({
      {"FillChars fills 1..n", "ABCDE", [](std::span<char> t) { FillChars(t, 3, '*'); }, "***DE"},
      {"FillChars with n of zero", "ABCDE", [](std::span<char> t) { FillChars(t, 0, '*'); }, "ABCDE"},
      {"ReplaceChar replaces every one", "A.B.C", [](std::span<char> t) { ReplaceChar(t, 5, '.', ','); }, "A,B,C"},
      {"ReplaceChar stops at n", "A.B.C", [](std::span<char> t) { ReplaceChar(t, 3, '.', ','); }, "A,B.C"},
      {"UpperCase converts ASCII letters", "abc xyz", [](std::span<char> t) { UpperCase(t, 7); }, "ABC XYZ"},
      {"UpperCase stops at n", "abc xyz", [](std::span<char> t) { UpperCase(t, 3); }, "ABC xyz"},
      {"UpperCase leaves code-page letters", "\xe9\xe0z", [](std::span<char> t) { UpperCase(t, 3); }, "\xe9\xe0Z"},
      {"UpperCase with negative n", "abc", [](std::span<char> t) { UpperCase(t, -1); }, "abc"},
      {"LowerCase converts from..to", "ABCDEF", [](std::span<char> t) { LowerCase(t, 2, 4); }, "AbcdEF"},
      {"LowerCase with from after to", "ABCDEF", [](std::span<char> t) { LowerCase(t, 4, 2); }, "ABCDEF"},
      {"LowerCase clamps from and to", "ABC", [](std::span<char> t) { LowerCase(t, -5, 50); }, "abc"},
      {"KeepDigits deletes letters", "ab5", [](std::span<char> t) { KeepDigits(t, 3); }, "5  "},
      {"KeepDigits keeps blanks and digits", "1 x2y3", [](std::span<char> t) { KeepDigits(t, 6); }, "1 23  "},
      {"KeepDigits stops at n", "a1b2", [](std::span<char> t) { KeepDigits(t, 2); }, "1 b2"},
      {"KeepDigits with n of zero", "ab", [](std::span<char> t) { KeepDigits(t, 0); }, "ab"},
  });
}

TEST(CopyChars, CopiesFromTheFirstToTheLastCharacter) {
  std::string dst = "XXXXX";
  CopyChars(dst, "ABC", 3);
  EXPECT_EQ(dst, "ABCXX");

  std::string shorter = "XXXXX";
  CopyChars(shorter, "AB", 5);
  EXPECT_EQ(shorter, "ABXXX") << "n is clamped to the narrower field";

  std::string left = "ABCDE";
  // The source lies ahead of the destination, so each character is read before it is overwritten.
  // The last E stays, as only four places are written.
  CopyChars(left, std::string_view(left).substr(1), 4);
  EXPECT_EQ(left, "BCDEE") << "a shift to the left within one field";

  std::string right = "ABCDE";
  // Each copied character is the source of the next one, which spreads the A. A copy that allowed
  // for the overlap would give "AABCD" instead.
  CopyChars(std::span<char>(right).subspan(1), right, 4);
  EXPECT_EQ(right, "AAAAA") << "a copy to the right within one field repeats the first character";
}

// A leading run also shrinks to one blank rather than vanishing, and the places gained are filled
// with blanks at the end.
TEST(CollapseBlanks, ShrinksEveryRunOfBlanksToOne) {
  expectEdits({
      {"runs between words", "A   B  C    ", [](std::span<char> t) { CollapseBlanks(t); }, "A B C       "},
      {"a leading run", "   A  B", [](std::span<char> t) { CollapseBlanks(t); }, " A B   "},
      {"single blanks stay", "A B C", [](std::span<char> t) { CollapseBlanks(t); }, "A B C"},
      {"an all-blank field", "    ", [](std::span<char> t) { CollapseBlanks(t); }, "    "},
      {"a tab is no blank", "A\t  B", [](std::span<char> t) { CollapseBlanks(t); }, "A\t B "},
  });
}

// With an exponent the point goes before each E, after the letter is raised: "2e4 " becomes "2E4 "
// and then "2.E4". Without one it goes behind the last non-blank, as in "12. ". A text that
// already has a point is left alone.
TEST(EnsureDecimalPoint, GivesANumberTextAPoint) {
  expectEdits({
      {"an integer text gets a point after it", "12  ", [](std::span<char> t) { EnsureDecimalPoint(t); }, "12. "},
      {"a text with point and exponent is left", "1.5E3", [](std::span<char> t) { EnsureDecimalPoint(t); }, "1.5E3"},
      {"a lower-case exponent is raised and pointed", "2e4 ", [](std::span<char> t) { EnsureDecimalPoint(t); },
       "2.E4"},
      {"a text with a point is left", "1.5 ", [](std::span<char> t) { EnsureDecimalPoint(t); }, "1.5 "},
      {"a blank text stays blank", "    ", [](std::span<char> t) { EnsureDecimalPoint(t); }, "    "},
      {"a negative integer", "-3 ", [](std::span<char> t) { EnsureDecimalPoint(t); }, "-3."},
      {"every exponent gets a point", "1E5E  ", [](std::span<char> t) { EnsureDecimalPoint(t); }, "1.E5.E"},
  });
}

// Points are added all or none: "1e5e " needs two but has one free place, so it gets neither. The
// exponent letters are raised even then.
TEST(EnsureDecimalPoint, LeavesAFullFieldAsItIsRatherThanLoseACharacter) {
  expectEdits({
      {"an integer filling the field", "12", [](std::span<char> t) { EnsureDecimalPoint(t); }, "12"},
      {"an exponent text filling the field", "2e4", [](std::span<char> t) { EnsureDecimalPoint(t); }, "2E4"},
      {"room for one of two points", "1e5e ", [](std::span<char> t) { EnsureDecimalPoint(t); }, "1E5E "},
  });
}

// The byte classes of BlankControlChars at the edges of each range.
struct ControlRow {
  int code;
  bool blanked;
};

TEST(BlankControlChars, BlanksControlAndUnprintableCodes) {
  const std::vector<ControlRow> rows = {
      {0, true},    {9, true},    {31, true},  {32, false},  {65, false},  {126, false}, {127, true},
      {128, false}, {168, false}, {169, true}, {200, true},  {223, true},  {224, false}, {252, false},
      {253, true},  {255, true},
  };
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.code);
    // Codes from 128 up become negative where char is signed, so these rows also check that the
    // routine classes bytes by their unsigned value.
    std::string text(1, static_cast<char>(row.code));
    EXPECT_EQ(BlankControlChars(text, 1), row.blanked ? 1 : 0);
    EXPECT_EQ(text, row.blanked ? " " : std::string(1, static_cast<char>(row.code)));
  }
}

TEST(BlankControlChars, CountsEveryReplacementAndTheGuardedFormIsTheSame) {
  std::string everyCode(256, ' ');
  for (int code = 0; code < 256; ++code) everyCode[static_cast<std::size_t>(code)] = static_cast<char>(code);
  std::string guarded = everyCode;
  // 0..31, 127, 169..223 and 253..255
  constexpr int kUnprintableCodes = 32 + 1 + 55 + 3;
  EXPECT_EQ(BlankControlChars(everyCode, 256), kUnprintableCodes);
  EXPECT_EQ(BlankControlCharsGuarded(guarded, 256), kUnprintableCodes);
  EXPECT_EQ(everyCode, guarded);
  EXPECT_EQ(BlankControlCharsGuarded(guarded, 0), 0);
  EXPECT_EQ(BlankControlChars(guarded, -1), 0);
}

// Every editing routine given a count far beyond its field stays within the field.
TEST(EditRoutines, NeverWritePastTheFieldWhateverTheCount) {
  constexpr int kHugeCount = 1000;
  const std::vector<std::pair<const char*, std::function<void(std::span<char>)>>> edits = {
      {"FillChars", [](std::span<char> t) { FillChars(t, kHugeCount, '*'); }},
      {"CopyChars", [](std::span<char> t) { CopyChars(t, "ZZZZZZZZZZZZ", kHugeCount); }},
      {"ShiftString right", [](std::span<char> t) { ShiftString(t, kHugeCount, 2); }},
      {"ShiftString left", [](std::span<char> t) { ShiftString(t, kHugeCount, -2); }},
      {"ReplaceChar", [](std::span<char> t) { ReplaceChar(t, kHugeCount, '#', '!'); }},
      {"ReplaceSubstring", [](std::span<char> t) { ReplaceSubstring(t, kHugeCount, "B", 1, "xyz", 3); }},
      {"TrimTrailingChar", [](std::span<char> t) {
         // The routine writes the shortened count back, so it needs a variable instead of the
         // constant.
         int n = kHugeCount;
         TrimTrailingChar(t, n, '#');
       }},
      {"UpperCase", [](std::span<char> t) { UpperCase(t, kHugeCount); }},
      {"LowerCase", [](std::span<char> t) { LowerCase(t, 1, kHugeCount); }},
      {"BlankControlChars", [](std::span<char> t) { BlankControlChars(t, kHugeCount); }},
      {"KeepDigits", [](std::span<char> t) { KeepDigits(t, kHugeCount); }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    // The field is the first five characters, and the four # behind it stand guard. ReplaceChar
    // and TrimTrailingChar are given # as their target, so running past the field would change the
    // guard.
    std::string buffer = "aB1 E####";
    edit(std::span<char>(buffer).first(5));
    EXPECT_EQ(buffer.substr(5), "####");
  }
}

}  // namespace
}  // namespace orva
