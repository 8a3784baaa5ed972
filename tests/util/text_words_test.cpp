/*
 * Checks word handling on blank-separated lines: reading and counting words, appending them,
 * matching abbreviated keywords and finding stray bytes that split a word. Positions are 1-based,
 * and the reading and appending functions share a cursor that the caller keeps between calls.
 * Keywords carry their abbreviation rule in their letter case: MarkAbbreviations lowers the
 * letters that may be omitted, and EqualNoCase reads upper case as compulsory and lower case as
 * optional. Stray bytes are either only reported by strayWordBreak or also blanked in place by
 * blankStrayBytes, and both must name the same column.
 */
#include "util/text_words.h"

#include "util/text_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

struct WordStep {
  std::string_view word;  // the word field after the call, blanks included
  int pos;                // the cursor after the call
};

struct GetWordRow {
  const char* name;
  std::string_view text;
  int n;
  int startPos;
  int w;
  std::vector<WordStep> steps;  // one per call, each from the cursor the previous call left
};

// After a word the cursor skips the one blank behind it but never goes beyond n + 1. In "  AB
// CDE" the word AB ends at 4 and the cursor becomes 6; CDE ends at 9 = n and the cursor becomes
// 10. When no word is left, the field is blanked and the cursor stays where it was, so a blank
// word is the end signal. A word wider than w is cut in the field but skipped whole, so its tail
// is not returned as another word.
TEST(GetWord, ReadsTheWordsOfALineOneAfterAnother) {
  const std::vector<GetWordRow> rows = {
      {"words separated by several blanks", "  AB  CDE", 9, 1, 5, {{"AB   ", 6}, {"CDE  ", 10}, {"     ", 10}}},
      {"a word longer than w is cut but skipped whole", "  AB  CDE", 9, 1, 2, {{"AB", 6}, {"CD", 10}, {"  ", 10}}},
      {"only the blank separates words", "a,b\tc d", 7, 1, 5, {{"a,b\tc", 7}, {"d    ", 8}}},
      {"a word cut by n", "ABCDEF", 3, 1, 6, {{"ABC   ", 4}, {"      ", 4}}},
      {"a cursor inside a word starts there", "ABCD EF", 7, 3, 4, {{"CD  ", 6}, {"EF  ", 8}}},
      {"an all-blank text", "     ", 5, 1, 3, {{"   ", 1}}},
      {"trailing blanks after the last word", "AB   ", 5, 1, 3, {{"AB ", 4}, {"   ", 4}}},
      {"n of zero", "AB", 0, 1, 3, {{"   ", 1}}},
      {"negative n", "AB", -1, 1, 3, {{"   ", 1}}},
      {"a cursor of zero", "AB", 2, 0, 3, {{"   ", 0}}},
      {"a cursor past n", "AB CD", 5, 6, 3, {{"   ", 6}}},
      {"n beyond the field is clamped", "AB CD", 90, 1, 3, {{"AB ", 4}, {"CD ", 6}, {"   ", 6}}},
  };
  for (const GetWordRow& row : rows) {
    SCOPED_TRACE(row.name);
    int pos = row.startPos;
    for (const WordStep& step : row.steps) {
      // Filled with question marks so that the blank padding has to come from the call itself.
      std::string word(static_cast<std::size_t>(row.w), '?');
      GetWord(row.text, row.n, pos, word, row.w);
      EXPECT_EQ(word, step.word);
      EXPECT_EQ(pos, step.pos);
    }
  }
}

// With w of zero or less the cursor stays too, so a loop waiting for it to advance would not end.
TEST(GetWord, DoesNothingWithoutARoomForTheWord) {
  for (int w : {0, -3}) {
    SCOPED_TRACE(w);
    std::string word = "????";
    int pos = 1;
    GetWord("AB CD", 5, pos, word, w);
    EXPECT_EQ(word, "????");
    EXPECT_EQ(pos, 1);
  }
}

TEST(GetWord, CutsTheWordToAFieldNarrowerThanW) {
  std::string buffer = "?????###";
  int pos = 1;
  // The word is cut to the five places of the span, not to w = 8. The cursor still passes all
  // eight letters and the blank at 9, ending at 10.
  GetWord("ABCDEFGH IJ", 11, pos, std::span<char>(buffer).first(5), 8);
  EXPECT_EQ(buffer, "ABCDE###");
  EXPECT_EQ(pos, 10);
}

struct WholeWordRow {
  const char* name;
  std::string_view text;
  int n;
  int startPos;
  std::vector<WordStep> steps;  // the whole word (no padding) and the cursor after each call
};

// The cursor moves as in GetWord, so the two can be mixed on one line. The end is signalled by an
// empty result instead of a blank field, and n still cuts a word: "ABCDEF" with n = 3 gives "ABC".
TEST(NextWholeWord, GivesGetWordsWordsUncutWithTheSameCursor) {
  const std::vector<WholeWordRow> rows = {
      {"a word longer than any field", "  1.257694000000000045e+02  7", 29, 1,
       {{"1.257694000000000045e+02", 28}, {"7", 30}, {"", 30}}},
      {"a word cut by n", "ABCDEF", 3, 1, {{"ABC", 4}, {"", 4}}},
      {"a cursor inside a word starts there", "ABCD EF", 7, 3, {{"CD", 6}, {"EF", 8}}},
      {"an all-blank text", "     ", 5, 1, {{"", 1}}},
      {"n of zero", "AB", 0, 1, {{"", 1}}},
      {"a cursor past n", "AB CD", 5, 6, {{"", 6}}},
  };
  for (const WholeWordRow& row : rows) {
    SCOPED_TRACE(row.name);
    int pos = row.startPos;
    for (const WordStep& step : row.steps) {
      EXPECT_EQ(nextWholeWord(row.text, row.n, pos), step.word);
      EXPECT_EQ(pos, step.pos);
    }
  }
}

struct CountWordsRow {
  const char* name;
  std::string_view text;
  int n;
  int expected;
};

// A word cut by n counts as well: the first four characters of "AB CD EF" are "AB C", two words.
// The view with the leading NUL is given its length, since otherwise it would be empty.
TEST(CountWords, CountsBlankSeparatedWordsOfAnyLength) {
  const std::vector<CountWordsRow> rows = {
      {"three words", "  AB  CDE F", 11, 3},
      {"a word longer than ten characters counts once", "ABCDEFGHIJKLMNOP Q", 18, 2},
      {"a word starting with a NUL", std::string_view("\0A B", 4), 4, 2},
      {"an all-blank text", "      ", 6, 0},
      {"only 1..n", "AB CD EF", 4, 2},
      {"n of zero", "AB", 0, 0},
      {"n beyond the field", "AB CD", 70, 2},
  };
  for (const CountWordsRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CountWords(row.text, row.n), row.expected);
  }
}

struct EqualNoCaseRow {
  const char* name;
  std::string_view text;
  std::string_view key;
  int n;
  bool expected;
};

// Comparison stops being strict once the compulsory letters have matched: from there the text may
// end, but letters that are present must fit the keyword. "Op" fits "Open" while "OPAN" does not.
// A compulsory letter has to be upper case in the text too, so "open" is refused despite the
// function's name. Either side reads as blank beyond its end, so "OPENX" fails against the shorter
// key "Open". With n of zero or less there is nothing to compare and the result is true.
TEST(EqualNoCase, TakesUpperCaseAsCompulsoryAndLowerCaseAsOptional) {
  const std::vector<EqualNoCaseRow> rows = {
      {"the compulsory letter alone", "O         ", "Open      ", 10, true},
      {"the whole word in upper case", "OPEN      ", "Open      ", 10, true},
      {"the whole word as written", "Open      ", "Open      ", 10, true},
      {"part of the optional letters", "Op        ", "Open      ", 10, true},
      {"the compulsory letter in lower case", "open      ", "Open      ", 10, false},
      {"more than the keyword", "OPENX     ", "Open      ", 10, false},
      {"a wrong optional letter", "OPAN      ", "Open      ", 10, false},
      {"an empty text where a letter is compulsory", "          ", "Open      ", 10, false},
      {"an upper-case key asks for exactly that text", ">FREQ     ", ">FREQ     ", 10, true},
      {"an upper-case key refuses an abbreviation", ">FR       ", ">FREQ     ", 10, false},
      {"an upper-case key refuses lower case", "rotation", "ROTATION", 8, false},
      {"marked keywords", "CAL       ", "CALculate ", 10, true},
      {"too short for the compulsory part", "CA        ", "CALculate ", 10, false},
      {"n of zero", "X", "Open", 0, true},
      {"negative n", "X", "Open", -2, true},
      {"a shorter text reads as blank past its end", "OPEN", "Open      ", 10, true},
      {"a shorter key reads as blank past its end", "OPENX", "Open", 10, false},
  };
  for (const EqualNoCaseRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EqualNoCase(row.text, row.key, row.n), row.expected);
  }
}

struct PrefixRow {
  const char* name;
  std::string_view a;
  std::string_view b;
  int n;
  int expected;
};

// Only the second argument is raised to upper case, so the order of the arguments matters: a
// partly lowered "CALculate" matches "CALCULATE" in full as the second text, whereas "calculate"
// as the first text matches nothing.
TEST(CommonPrefixLength, ComparesWithTheSecondTextInUpperCase) {
  const std::vector<PrefixRow> rows = {
      {"a shared start", "CALCULATE", "CANCEL   ", 9, 2},
      {"the second text is raised to upper case", "CALCULATE", "CALculate", 9, 9},
      {"the first text is taken as it stands", "calculate", "CALCULATE", 9, 0},
      {"at most n positions", "ABCDEF", "ABCDEF", 4, 4},
      {"nothing shared", "ABC", "XBC", 3, 0},
      {"n of zero", "ABC", "ABC", 0, 0},
      {"n beyond the narrower field", "ABC", "ABCDEF", 40, 3},
  };
  for (const PrefixRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CommonPrefixLength(row.a, row.b, row.n), row.expected);
  }
}

struct AppendRow {
  const char* name;
  std::string line;
  int max;
  int pos;
  std::string_view src;
  int srcn;
  std::string_view expectedLine;
  int expectedPos;
};

// The source is trimmed to its last non-blank among the first srcn characters, then copied from
// pos. The last place used is max - 1 or the end of the line, whichever comes first. The cursor
// moves by the copied length plus one for the blank: "CDE" at 4 gives 8. With max = 10 and pos = 8
// only "FG" fits and the cursor becomes 11, so a further append copies nothing. Whenever nothing
// is copied, line and cursor are unchanged.
TEST(AppendWord, CopiesTrimmedWordsLeavingABlankBetween) {
  const std::vector<AppendRow> rows = {
      {"a word at the start", "          ", 10, 1, "AB    ", 6, "AB        ", 4},
      {"a word after another", "AB        ", 10, 4, "CDE ", 4, "AB CDE    ", 8},
      {"cut so that it ends at max-1", "AB CDE    ", 10, 8, "FGHIJ", 5, "AB CDE FG ", 11},
      {"only srcn characters of src count", "          ", 10, 1, "ABCDEF", 2, "AB        ", 4},
      {"nothing to copy when src is blank", "          ", 10, 1, "    ", 4, "          ", 1},
      {"nothing to copy when pos reaches max", "ABCDEFGH  ", 10, 10, "X", 1, "ABCDEFGH  ", 10},
      {"srcn of zero", "          ", 10, 1, "AB", 0, "          ", 1},
      {"a cursor of zero", "          ", 10, 0, "AB", 2, "          ", 0},
      {"max beyond the line ends at the line", "     ", 40, 3, "ABCDEF", 6, "  ABC", 7},
      {"max of zero", "     ", 0, 1, "AB", 2, "     ", 1},
  };
  // Taken by value because AppendWord changes both the line and the cursor of the row.
  for (AppendRow row : rows) {
    SCOPED_TRACE(row.name);
    AppendWord(row.line, row.max, row.pos, row.src, row.srcn);
    EXPECT_EQ(row.line, row.expectedLine);
    EXPECT_EQ(row.pos, row.expectedPos);
  }
}

struct AbbreviationRow {
  const char* name;
  std::vector<std::string_view> keywords;
  std::vector<std::string_view> expected;
};

// A keyword keeps in upper case its longest prefix shared with another keyword plus one more
// letter. CALCULATE and CANCEL share two letters, so three stay. SAVE shares all four of its
// letters with SAVEAS and has none left to lower, while SAVEAS keeps five and becomes "SAVEAs". A
// lone keyword has nothing to be told apart from, so even its first letter becomes optional.
TEST(MarkAbbreviations, LowersTheLettersAfterTheShortestDistinguishingPrefix) {
  const std::vector<AbbreviationRow> rows = {
      {"two keywords sharing two letters", {"CALCULATE", "CANCEL"}, {"CALculate", "CANcel"}},
      {"keywords marked in order still compare", {"SAVE", "SAVEAS", "LOAD"}, {"SAVE", "SAVEAs", "Load"}},
      {"identical keywords stay upper case", {"OPEN", "OPEN"}, {"OPEN", "OPEN"}},
      {"a lone keyword becomes optional throughout", {"OPEN"}, {"open"}},
      {"a ten-letter keyword distinguished by its last letter", {"ABCDEFGHIJ", "ABCDEFGHIK"},
       {"ABCDEFGHIJ", "ABCDEFGHIK"}},
  };
  for (const AbbreviationRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Text10> names(row.keywords.begin(), row.keywords.end());
    MarkAbbreviations(names, static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i].trimmed(), row.expected[i]);
  }
}

// Ties the two halves together: the marked names must work as keys. "CA" would fit both keywords
// and is refused, "CAL" is just enough, and "CANC" adds one optional letter to the compulsory
// "CAN".
TEST(MarkAbbreviations, GivesKeywordsThatEqualNoCaseAcceptsAbbreviated) {
  std::array<Text10, 2> names = {Text10("CALCULATE"), Text10("CANCEL")};
  MarkAbbreviations(names, 2);
  EXPECT_TRUE(EqualNoCase(Text10("CAL"), names[0], 10));
  EXPECT_FALSE(EqualNoCase(Text10("CA"), names[0], 10));
  EXPECT_TRUE(EqualNoCase(Text10("CANC"), names[1], 10));
}

// The steps build on one another, as the array keeps its marks between calls. A count of 0 changes
// nothing, and a count of 2 leaves CAT unmarked. The last call gets a span of one name with a
// count of 5; that name is then alone, so the letters left in upper case by the call before are
// lowered too.
TEST(MarkAbbreviations, WorksOnlyOnTheFirstNKeywords) {
  std::array<Text10, 3> names = {Text10("CALCULATE"), Text10("CANCEL"), Text10("CAT")};
  MarkAbbreviations(names, 0);
  EXPECT_EQ(names[0].trimmed(), "CALCULATE");
  MarkAbbreviations(names, 2);
  EXPECT_EQ(names[0].trimmed(), "CALculate");
  EXPECT_EQ(names[2].trimmed(), "CAT");
  MarkAbbreviations(std::span<Text10>(names).first(1), 5);
  EXPECT_EQ(names[0].trimmed(), "calculate") << "the count is clamped to the array";
}

TEST(StrayWordBreak, FindsTheFirstStrayByteBetweenTwoCharactersOfAWord) {
  struct Row {
    const char* name;
    std::string text;
    bool highBytesAreLetters;
    // 1-based column of the first byte of the offending run, or 0 when no word is split.
    int column;
  };
  // A run of stray bytes counts only if a word character stands directly on both sides; next to a
  // blank, tab, line end or comma it merely touches a word. Some literals are split in two after a
  // hex escape because such an escape takes in every hex digit that follows, so "\x01" and "94"
  // must not be written together. The row with the NUL passes its length, or the string would stop
  // there.
  const Row rows[] = {
      {"SOH inside a number", "1 1.500 125.76\x01" "94 1 3.10", false, 15},
      {"BEL, VT, FF, ^Z, ESC and DEL likewise", "12\x07\x0B\x0C\x1A\x1B\x7F" "3", false, 3},
      {"NUL", std::string("331.13\0" "3", 8), false, 7},
      {"a Latin-1 byte", "45\xB0" "30", false, 3},
      {"the same byte is a letter of a UTF-8 text", "45\xB0" "30", true, 0},
      {"stray bytes beside blanks, tabs, line ends and commas", "\x01" "1\x01 2\x1A\t3\x7F\r\n4\x1B,5\x01", false, 0},
      {"a run that only follows a word", "12\x01\x02 34", false, 0},
      {"the second word", "12 3\x01\x01" "4", false, 5},
      {"after a tab", "12\t3\x01" "4", false, 5},
      {"latin letters 128..168 and 224..252 are text", "M\xFC\x80LLER 1", false, 0},
      {"no stray byte", "1.0 2.0", false, 0},
      {"an empty text", "", false, 0},
  };
  for (const Row& row : rows) {
    const StrayByte stray = strayWordBreak(row.text, row.highBytesAreLetters);
    EXPECT_EQ(stray.column, row.column) << row.name;
    // Column 0 must not reach the index below, where subtracting 1 would wrap to a huge unsigned
    // value.
    if (stray.found()) {
      EXPECT_EQ(stray.byte, row.text[static_cast<std::size_t>(row.column - 1)]) << row.name;
    }
    // blankStrayBytes is called without a choice of encoding, so it is compared only where high
    // bytes may be stray.
    if (row.highBytesAreLetters) continue;
    // Blanking finds the same split, though it looks at no byte before the first one it blanks.
    std::string blanked = row.text;
    EXPECT_EQ(blankStrayBytes(blanked).column, row.column) << row.name;
  }
}

// Each of the 40 places is tried with six bytes: four control characters including NUL and DEL,
// and two high bytes outside the ranges that count as letters.
TEST(StrayWordBreak, FindsAStrayByteAtEveryPlaceOfALongLine) {
  // Lines are passed over sixteen bytes at a time: a stray byte is found wherever it stands, after a
  // Latin letter that is no stray byte, and in UTF-8 a high byte is none.
  std::string digits(40, '7');
  digits[3] = digits[20] = '\t';  // separators sixteen bytes apart are passed over too
  digits[29] = ' ';
  for (std::size_t at = 0; at < digits.size(); ++at) {
    for (const char stray : {'\x00', '\x01', '\x1F', '\x7F', '\xB0', '\xFD'}) {
      std::string text = digits;
      text[at] = stray;
      // The cast keeps high bytes from turning negative where char is signed, and the unary plus
      // promotes the result to int so that a number is printed instead of a raw byte.
      SCOPED_TRACE(testing::Message() << "byte " << +static_cast<unsigned char>(stray) << " at " << at);
      // Looks at the unchanged digits, so the planted byte does not affect the answer; the size
      // check covers the neighbour behind the last place.
      const auto inWord = [&](std::size_t k) { return k < text.size() && digits[k] == '7'; };
      // At place 2 the neighbour is the tab at 3, so the result is 0. At place 3 the stray byte
      // replaces that tab and stands between two digits, so the result is column 4. Testing at > 0
      // first keeps at - 1 from wrapping.
      const int column = at > 0 && inWord(at - 1) && inWord(at + 1) ? static_cast<int>(at) + 1 : 0;
      EXPECT_EQ(strayWordBreak(text).column, column);
      std::string blanked = text;
      EXPECT_EQ(blankStrayBytes(blanked).column, column);
      // Blanking also turns tabs into blanks, so the expected text differs from the digits in the
      // separators as well as in the planted byte.
      std::string expected = digits.substr(0, at) + " " + digits.substr(at + 1);
      std::replace(expected.begin(), expected.end(), '\t', ' ');
      EXPECT_EQ(blanked, expected);
      const bool high = static_cast<unsigned char>(stray) >= 128;
      EXPECT_EQ(strayWordBreak(text, true).column, high ? 0 : column);
      // At place 1 the letter stands directly before the stray byte and must count as part of the
      // word, so column 2 is still expected. Only at place 0 does it overwrite the stray byte
      // itself.
      text[at / 2] = '\xE9';  // a Latin letter before it (or in its place)
      EXPECT_EQ(strayWordBreak(text).column, at / 2 == at ? 0 : column);
    }
  }
}

// The text holds two splits, 0x01 at column 9 and 0xDF at column 14, and only the first is
// reported. The other control and high bytes stand beside a separator or at the end of the text:
// they split nothing but must come out exactly as BlankControlChars leaves them.
TEST(StrayWordBreak, BlankingTellsTheFirstSplitAndBlanksAsBlankControlCharsDoes) {
  std::string text = "a\tb\r\xC4 12\x01" "5 \xE9t\xDF" "e\x7F";
  // Copied before the call, because blankStrayBytes overwrites the text in place.
  std::string expected = text;
  BlankControlChars(expected, static_cast<int>(expected.size()));
  const StrayByte stray = blankStrayBytes(text);
  EXPECT_EQ(text, expected);
  EXPECT_EQ(stray.column, 9);
  EXPECT_EQ(stray.byte, '\x01');
}

// NUL has a wording of its own instead of being listed as a control character with a code, and a
// high byte is called simply a character. DEL counts as a control character although its code lies
// above the printable range. The name on its own begins in lower case for use inside a sentence,
// while the full message begins with a capital.
TEST(StrayWordBreak, TheMessageNamesTheByteAndItsColumn) {
  EXPECT_EQ(strayWordBreakText({7, '\x01'}), "Control character 0x01 in column 7 splits a word of the line");
  EXPECT_EQ(strayWordBreakText({2, '\0'}), "NUL byte in column 2 splits a word of the line");
  EXPECT_EQ(strayWordBreakText({2, '\xDF'}), "Character 0xDF in column 2 splits a word of the line");
  EXPECT_EQ(strayByteName('\x7F'), "control character 0x7F");
}

}  // namespace
}  // namespace orva
