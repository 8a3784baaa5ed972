/*
 * Checks the helpers that search, move, copy and split text held in fields of fixed width.
 * Positions count from 1, with 0 for nothing found, and spare room in a field is filled with
 * blanks. A NUL ends a text or counts as a blank, depending on the helper, so such inputs are
 * built with an explicit length. Justifying and path splitting run from tables that compare whole
 * fields, padding included.
 */
#include "toolkit/core/text_fields.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

struct JustifyRow {
  const char* name;
  std::string text;
  const char* options;
  std::string expected;
};

class JustifyTable : public testing::TestWithParam<JustifyRow> {};

TEST_P(JustifyTable, MovesTheTextInsideItsField) {
  const JustifyRow& row = GetParam();
  std::string text = row.text;
  YYJustify(text, row.options);
  EXPECT_EQ(text, row.expected);
}

// Centring "ab" in seven characters leaves five spare, two on the left and three on the right. In
// "abcd " the source and target of the move overlap, so copying from the front would overwrite
// letters not yet moved. Skipped leading NULs do not survive; the field is refilled with blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, JustifyTable,
    testing::Values(
        JustifyRow{"CentreLeavesTheOddSpareBlankOnTheRight", "ab     ", "C", "  ab   "},
        JustifyRow{"LowerCaseRMovesRight", "ab     ", "r", "     ab"},
        JustifyRow{"LeftOnATextAtPositionOneMovesNothing", "ab c   ", "L", "ab c   "},
        JustifyRow{"LeftKeepsInnerBlanks", "   a b ", "L", "a b    "},
        JustifyRow{"RightFromTheLeft", "a b    ", "R", "    a b"},
        JustifyRow{"AFullFieldIsUnchanged", "abcdefg", "R", "abcdefg"},
        JustifyRow{"ABlankFieldIsUnchanged", "       ", "C", "       "},
        JustifyRow{"LeadingNulsCountAsBlankForTheStart", std::string("\0\0ab", 4), "L", "ab  "},
        JustifyRow{"OverlappingRightMove", "abcd ", "R", " abcd"}),
    testing_support::rowName<JustifyRow>);

// Both bounds are inclusive, so "abc" after two blanks is 3 to 5, whether a blank or the end of
// the text follows. Starting from -1 shows that a blank text really writes 0 to both.
TEST(TextFields, WordBoundsFindTheFirstWord) {
  int first = -1;
  int last = -1;
  YYWordBounds("  abc de", first, last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 5);
  YYWordBounds("  abc", first, last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 5);
  YYWordBounds("     ", first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);
}

TEST(TextFields, FirstNonBlankSkipsBlanksAndNuls) {
  EXPECT_EQ(YYFirstNonBlank(std::string_view(" \0x", 3)), 3);
  EXPECT_EQ(YYFirstNonBlank(std::string_view(" \0 ", 3)), 0);
  EXPECT_EQ(YYFirstNonBlank("a"), 1);
}

// The letter is sought as given and in lower case, but the options are not folded. Callers must
// therefore pass a capital: "L" finds "l", while "l" does not find "L".
TEST(TextFields, HasOptionLowerCasesOnlyTheLetter) {
  EXPECT_EQ(YYHasOption("l", "L"), kTrue);
  EXPECT_EQ(YYHasOption("L", "l"), kFalse);
  EXPECT_EQ(YYHasOption("xRy", "R"), kTrue);
  EXPECT_EQ(YYHasOption("", "R"), kFalse);
}

// The byte 0xE9 lies outside ASCII and must pass unchanged in both directions.
TEST(TextFields, CaseChangesTouchOnlyAsciiLetters) {
  std::string text = "aZ9_\xe9";
  YYUpperCase(text);
  EXPECT_EQ(text, "AZ9_\xe9");
  YYLowerCase(text);
  EXPECT_EQ(text, "az9_\xe9");
}

// The trimmed length stops at the NUL first and then drops trailing blanks, so "ab  " before a NUL
// gives 2. The word length stops at the first blank or NUL.
TEST(TextFields, NulTerminatedLengths) {
  EXPECT_EQ(YYTrimLength(std::string_view("ab  \0cd", 7)), 2);
  EXPECT_EQ(YYTrimLength(std::string_view("\0ab", 3)), 0);
  EXPECT_EQ(YYWordLength(std::string_view("abc def", 7)), 3);
  EXPECT_EQ(YYWordLength(std::string_view("ab\0c", 4)), 2);
}

// The count covers copying and padding alike, and characters after it stay: the second call writes
// four, leaving the blank at the fifth place from the first. A count of 40 is limited to the eight
// characters of the target, which never changes size.
TEST(TextFields, CopyPaddedFillsOnlyTheFirstNCharacters) {
  std::string target = "xxxxxxxx";
  YYCopyPadded(std::string_view("ab\0zz", 5), target, 5);
  EXPECT_EQ(target, "ab   xxx");
  YYCopyPadded("abcdefghij", target, 4);
  EXPECT_EQ(target, "abcd xxx");
  YYCopyPadded("abc", target, 40);
  EXPECT_EQ(target, "abc     ");
}

// The same version appears in the text that startup_test.cpp expects from the version box, so the
// two change together.
TEST(TextFields, VersionText) {
  std::string text(6, 'x');
  YYVersionText(text);
  EXPECT_EQ(text, "9.0k  ");
}

struct SplitRow {
  const char* name;
  const char* path;
  const char* folder;
  const char* file;
};

class SplitPathTable : public testing::TestWithParam<SplitRow> {};

TEST_P(SplitPathTable, SplitsFolderAndName) {
  const SplitRow& row = GetParam();
  std::string path(24, ' ');
  std::string name(12, 'x');
  // Replaces as many characters as the path has, so the field keeps its 24 characters; YYSplitPath
  // then turns it into the folder in place.
  path.replace(0, std::string_view(row.path).size(), row.path);
  YYSplitPath(path, name);
  EXPECT_EQ(path, (std::string(row.folder) + std::string(24, ' ')).substr(0, 24));
  EXPECT_EQ(name, (std::string(row.file) + std::string(12, ' ')).substr(0, 12));
}

// Both slashes separate. The last one is dropped from the folder except at a root, where "C:\" and
// "/" keep it. A path ending in ".." is all folder.
INSTANTIATE_TEST_SUITE_P(
    Rows, SplitPathTable,
    testing::Values(SplitRow{"WindowsFile", "C:\\DATA\\FILE.DAT", "C:\\DATA", "FILE.DAT"},
                    SplitRow{"WindowsFolder", "C:\\DATA\\", "C:\\DATA", ""},
                    SplitRow{"WindowsRoot", "C:\\", "C:\\", ""},
                    SplitRow{"LinuxFile", "/home/u/a.ovp", "/home/u", "a.ovp"},
                    SplitRow{"LinuxRoot", "/", "/", ""},
                    SplitRow{"BareName", "FILE.DAT", "", "FILE.DAT"},
                    SplitRow{"LeadingBlanks", "  /d/f", "/d", "f"},
                    SplitRow{"EndsInTwoDots", "/data/..", "/data/..", ""}),
    testing_support::rowName<SplitRow>);

// An empty pattern matches at 1 from the front and at 4, one past the end of "abc", from the back.
TEST(TextFields, IndexNoCaseFindsFirstOrLast) {
  EXPECT_EQ(YYIndexNoCase("xxABCxx", "abc"), 3);
  EXPECT_EQ(YYIndexNoCase("ABCabc", "abc", true), 4);
  EXPECT_EQ(YYIndexNoCase("abc", ""), 1);
  EXPECT_EQ(YYIndexNoCase("abc", "", true), 4);
  EXPECT_EQ(YYIndexNoCase("ab", "abc"), 0);
  EXPECT_EQ(YYIndexNoCase("abc", "x"), 0);
}

}  // namespace
}  // namespace orva
