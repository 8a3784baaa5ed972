/*
 * Table-driven checks of the routines that turn numbers into text and text into numbers. Rows are
 * run in a loop under SCOPED_TRACE, so a failure reports the row's name. Output variables are
 * preset to a recognisable value before a call, which lets a row tell "written" from "left alone".
 * Two return conventions meet here: the KeyLine functions return true when the key was found, even
 * if the word after it did not convert, while ReadRealField and ReadIntField return true when the
 * conversion failed.
 */
#include "util/text_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/no_value.h"

namespace orva {
namespace {

// The width of a printer listing's number field.
using ListingField = FixedText<15>;

struct RealTextRow {
  const char* name;
  float value;
  std::string_view text;  // the trimmed text written
  // How many leading characters of the field to use, not the length of the text. For 123.456 the
  // count 8 cuts "123.45600" to "123.4560", four decimals; for 0.5 the count 10 runs past the
  // seven characters written into the blanks behind them.
  int count;
};

// Fixed form starts at the left edge and serves zero and magnitudes from 0.001 up to what fits in
// twelve characters: 999999.00000 just fits, 1234567.00000 needs thirteen. Outside that range the
// exponent form fills twelve characters, right-justified, so its leading blanks are part of the
// expected text. The count for fixed values falls as the magnitude grows: 12 from 0.001, 11 from
// 0.01, 10 from 0.1, 9 from 1, 8 from 100. Zero also gets 8, and the sign does not change the
// count.
TEST(RealToText, WritesFixedOrExponentFormAndTheCountToUse) {
  const std::vector<RealTextRow> rows = {
      {"a half", 0.5f, "0.50000", 10},
      {"a value above 100 keeps four decimals", 123.456f, "123.45600", 8},
      {"a value too large for F12.5", 1.0e7f, "   1.000E+07", 12},
      {"a value too small for F12.5", 0.0002f, "   2.000E-04", 12},
      {"zero", 0.0f, "0.00000", 8},
      {"negative zero", -0.0f, "0.00000", 8},
      {"a value from 1", 12.5f, "12.50000", 9},
      {"exactly 1", 1.0f, "1.00000", 9},
      {"a value from 0.1", 0.1f, "0.10000", 10},
      {"a value from 0.01", 0.05f, "0.05000", 11},
      {"a value from 0.001", 0.005f, "0.00500", 12},
      {"the single-precision 0.001 is the lowest fixed value", 0.001f, "0.00100", 12},
      {"100 itself keeps four decimals", 100.0f, "100.00000", 8},
      {"the largest single-precision value below 100", 99.99999237f, "99.99999", 9},
      {"just below 100", 99.99f, "99.99000", 9},
      {"the widest value F12.5 holds", 999999.0f, "999999.00000", 8},
      {"a negative half", -0.5f, "-0.50000", 10},
      {"a negative value from 1", -12.5f, "-12.50000", 9},
      {"a negative value above 100", -123.456f, "-123.45600", 8},
      {"a negative value too small for F12.5", -0.0002f, "  -2.000E-04", 12},
      {"a value too wide by one digit", 1234567.0f, "   1.235E+06", 12},
  };
  for (const RealTextRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The old content is longer than most results, so a conversion that failed to blank the rest
    // of the field would leave its tail visible after the number.
    ListingField text("previous text");
    int count = -1;
    RealToText(text, row.value, count);
    EXPECT_EQ(text.trimmed(), row.text);
    EXPECT_EQ(count, row.count);
  }
}

// Both forms need twelve positions, so eleven is the widest field that is refused. The count is
// still written: it goes from -1 to 0, telling the caller that there is nothing to use.
TEST(RealToText, LeavesAFieldNarrowerThanTwelveCharactersAlone) {
  FixedText<11> narrow("keep");
  int count = -1;
  RealToText(narrow, 0.5f, count);
  EXPECT_EQ(narrow.trimmed(), "keep");
  EXPECT_EQ(count, 0);
}

struct DigitsRow {
  const char* name;
  std::string_view text;
  int n;
  std::string_view key;
  int m;
  // Zero stands for every kind of miss as well as for a value of 0: key absent, no digit behind
  // it, or a number too large for int.
  int expected;
};

// The search sees only the first n characters of the text and the first m of the key, each clamped
// to the real length. The text is raised to upper case but the key is not, so a lower-case key
// finds nothing even in "LINE7". Reading stops at the first non-digit or at n: "LINE123" with n =
// 6 gives 12. The limit is on the value, not on the number of digits, so 24 digits that are mostly
// leading zeros still give 42.
TEST(DigitsAfterKey, ReadsTheDigitsRightAfterTheKey) {
  const std::vector<DigitsRow> rows = {
      {"digits after the key", "LINE12", 6, "LINE", 4, 12},
      {"the text is read in upper case", "line7", 5, "LINE", 4, 7},
      {"the key is compared as given", "LINE7", 5, "line", 4, 0},
      {"the first occurrence counts", "A1 A2", 5, "A", 1, 1},
      {"digits end at a non-digit", "ST12A34", 7, "ST", 2, 12},
      {"digits end at n", "LINE123", 6, "LINE", 4, 12},
      {"a blank after the key means no digit", "LINE 5", 6, "LINE", 4, 0},
      {"no digit after the key", "LINEX", 5, "LINE", 4, 0},
      {"the key is absent", "PROFILE3", 8, "LINE", 4, 0},
      {"the key runs past n", "LINE5", 3, "LINE", 4, 0},
      {"the largest int", "N2147483647", 11, "N", 1, 2147483647},
      {"a value beyond the largest int", "N2147483648", 11, "N", 1, 0},
      {"more than twenty digits", "N1234567890123456789012", 23, "N", 1, 0},
      {"leading zeros beyond twenty digits", "N000000000000000000000042", 25, "N", 1, 42},
      {"n of zero", "LINE12", 0, "LINE", 4, 0},
      {"negative n", "LINE12", -1, "LINE", 4, 0},
      {"m of zero", "LINE12", 6, "LINE", 0, 0},
      {"n beyond the field", "LINE12", 60, "LINE", 4, 12},
      {"m beyond the key", "LINE12", 6, "LINE", 9, 12},
  };
  for (const DigitsRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DigitsAfterKey(row.text, row.n, row.key, row.m), row.expected);
  }
}

// A value that a failed conversion must leave in place.
constexpr float kUntouchedReal = -7.0f;
// No row expects -7 from a successful conversion, so finding it afterwards means the variable was
// not written.
constexpr int kUntouchedInteger = -7;

struct KeyLineRealRow {
  const char* name;
  std::string_view key;
  std::string_view line;
  // Tells only whether the key occurs in the line; "V=abc" is found although its value is left
  // untouched.
  bool found;
  float value;
  std::string_view lineAfter;  // trimmed
};

// On a hit the line is shifted left by the length of the key, wherever the key stood, and the
// first word of what remains is converted. "Freq= 12.5 Hz" becomes " 12.5 Hz" and gives 12.5. In "
// X=3" the shift by two removes only the leading blanks, so the word is "X=3" and does not
// convert. Blanks at the end of a key count towards its length. Without a hit both the line and
// the value stay as they were.
TEST(KeyLineReal, ReadsTheWordAfterAKeyAtTheStartOfTheLine) {
  const std::vector<KeyLineRealRow> rows = {
      {"a plain value", "Freq=", "Freq= 12.5 Hz", true, 12.5f, " 12.5 Hz"},
      {"an exponent", "R=", "R=1.5E3", true, 1500.0f, "1.5E3"},
      {"an integer word", "R=", "R=4", true, 4.0f, "4"},
      {"a key with its blanks", "Key  ", "Key  5", true, 5.0f, "5"},
      {"the whole word, whatever its length", "V=", "V=1.257694000000000045e+02", true, 125.7694f,
       "1.257694000000000045e+02"},
      {"an empty value reads as 0", "V=", "V=", true, 0.0f, ""},
      {"a word that is no number leaves the value", "V=", "V=abc", true, kUntouchedReal, "abc"},
      {"a key that is not at the start shifts the wrong part away", "X=", "  X=3", true, kUntouchedReal, "X=3"},
      {"the key is absent", "Freq=", "Rate= 12.5", false, kUntouchedReal, "Rate= 12.5"},
      {"case counts in the key", "Freq=", "FREQ= 12.5", false, kUntouchedReal, "FREQ= 12.5"},
      {"an empty key is never found", "", "Freq= 12.5", false, kUntouchedReal, "Freq= 12.5"},
  };
  for (const KeyLineRealRow& row : rows) {
    SCOPED_TRACE(row.name);
    // The call edits the line, so each row needs its own copy.
    Line80 line(row.line);
    float value = kUntouchedReal;
    EXPECT_EQ(KeyLineReal(row.key, line, value), row.found);
    // Exact comparison is intended: the conversion has to arrive at the same float as the compiler
    // does for the literal in the row.
    EXPECT_EQ(value, row.value);
    EXPECT_EQ(line.trimmed(), row.lineAfter);
  }
}

TEST(KeyLineReal, LooksOnlyAtTheFirst80PositionsAndStaysInsideTheLine) {
  // The key starts at position 86 of 100, beyond the part that is searched.
  std::string longLine(100, ' ');
  longLine.replace(85, 4, "V=12");
  float value = kUntouchedReal;
  EXPECT_FALSE(KeyLineReal("V=", longLine, value));
  EXPECT_EQ(value, kUntouchedReal);

  // The span covers only "V=3.5". After the shift by two its last two places are filled with
  // blanks, and the # characters behind it show that nothing outside the span is touched.
  std::string buffer = "V=3.5#####";
  EXPECT_TRUE(KeyLineReal("V=", std::span<char>(buffer).first(5), value));
  EXPECT_EQ(value, 3.5f);
  EXPECT_EQ(buffer, "3.5  #####");
}

struct KeyLineIntegerRow {
  const char* name;
  std::string_view line;
  bool found;
  int value;
};

// The word runs to the next blank, with no limit on its width, so twelve digits with leading zeros
// still give 42. A word that is not wholly an integer in range, such as "4.5", leaves the value
// alone while the key still counts as found.
TEST(KeyLineInteger, ReadsTheWholeWord) {
  const std::vector<KeyLineIntegerRow> rows = {
      {"a plain value", "N=  42", true, 42},
      {"a negative value", "N=-3 points", true, -3},
      {"leading zeros past the tenth character", "N=000000000042", true, 42},
      {"a value beyond 32 bits is no integer", "N=12345678901234", true, kUntouchedInteger},
      {"a real word", "N=4.5", true, kUntouchedInteger},
      {"the key is absent", "M=4", false, kUntouchedInteger},
  };
  for (const KeyLineIntegerRow& row : rows) {
    SCOPED_TRACE(row.name);
    Line80 line(row.line);
    int value = kUntouchedInteger;
    EXPECT_EQ(KeyLineInteger("N=", line, value), row.found);
    EXPECT_EQ(value, row.value);
  }
}

struct KeyLineLogicalRow {
  const char* name;
  std::string_view line;
  bool found;
  bool value;
};

TEST(KeyLineLogical, ReadsTheFirstCharacterOfTheWord) {
  // Starting from true makes a written false visible in the F rows, and shows that "Trace=F" is
  // not read when the key is absent.
  constexpr bool kUntouched = true;
  const std::vector<KeyLineLogicalRow> rows = {
      {"T", "Debug=T", true, true},
      {"lower-case f", "Debug=f", true, false},
      {"a word starting with F", "Debug= False", true, false},
      {"a word that is no logical", "Debug=Yes", true, kUntouched},
      {"the key is absent", "Trace=F", false, kUntouched},
  };
  for (const KeyLineLogicalRow& row : rows) {
    SCOPED_TRACE(row.name);
    Line80 line(row.line);
    bool value = kUntouched;
    EXPECT_EQ(KeyLineLogical("Debug=", line, value), row.found);
    EXPECT_EQ(value, row.value);
  }
}

struct RealFieldRow {
  const char* name;
  // An owning string, because some rows build their text by concatenation and a view of that
  // temporary would dangle once the row is made.
  std::string text;
  bool failed;
  float value;
};

// An asterisk anywhere in the field gives the missing value and counts as success. Blanks are
// dropped rather than treated as separators, so "1 2" reads as 12, and a field of blanks alone
// reads as 0. The whole field counts, however long: an X in position 21 makes the conversion fail
// and leaves the value as it was.
TEST(ReadRealField, ReadsAFieldOrTurnsAsterisksIntoTheMissingValue) {
  const std::vector<RealFieldRow> rows = {
      {"asterisks of a value that did not fit", "  *****  ", false, kMissingValue},
      {"a plain value", " 12.5 ", false, 12.5f},
      {"no number", "abc", true, kUntouchedReal},
      {"blanks inside are ignored", "1 2", false, 12.0f},
      {"a blank field reads as 0", "      ", false, 0.0f},
      {"an asterisk past the twentieth character", std::string(25, ' ') + "*", false, kMissingValue},
      {"every character is read", "12.5" + std::string(16, ' ') + "X", true, kUntouchedReal},
      {"numpy's %.18e", "1.257694000000000045e+02", false, 125.7694f},
      {"a shortest round-trip voltage", "3.162277660168379e-05", false, 3.162277660168379e-05f},
      {"a 22-character value", "5.7554140000000001e+02", false, 575.5414f},
  };
  for (const RealFieldRow& row : rows) {
    SCOPED_TRACE(row.name);
    float value = kUntouchedReal;
    EXPECT_EQ(ReadRealField(row.text, value), row.failed);
    EXPECT_EQ(value, row.value);
  }
}

struct IntFieldRow {
  const char* name;
  std::string_view text;
  bool failed;
  int value;
};

// Follows the same rules for asterisks and failure as the real version. Range is judged by value:
// eleven nines fail, while a longer string of zeros ending in 42 is accepted.
TEST(ReadIntField, ReadsAFieldOrTurnsAsterisksIntoTheMissingInteger) {
  const std::vector<IntFieldRow> rows = {
      {"asterisks", "  ***", false, kMissingInteger},
      {"a plain value", " 42 ", false, 42},
      {"a negative value", "-17", false, -17},
      {"a real", "4.5", true, kUntouchedInteger},
      {"no number", "abc", true, kUntouchedInteger},
      {"a value beyond 32 bits", "99999999999", true, kUntouchedInteger},
      {"digits past the twentieth", "0000000000000000000042", false, 42},
  };
  for (const IntFieldRow& row : rows) {
    SCOPED_TRACE(row.name);
    int value = kUntouchedInteger;
    EXPECT_EQ(ReadIntField(row.text, value), row.failed);
    EXPECT_EQ(value, row.value);
  }
}

}  // namespace
}  // namespace orva
