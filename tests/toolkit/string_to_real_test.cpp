// The toolkit's reader of reals, IStringToReal, in both precisions, and the quiet conversions
// and normalisers that the numeric fields and the grid use.

#include "toolkit/core/number_text.h"
#include "toolkit/core/quiet_number_text.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/toolkit_state.h"

#include "tests/support/row_name.h"
#include "tests/toolkit/conversion_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace orva {
namespace {

// Shared by the tables for both precisions; the single-precision test narrows the expected value
// to float. The text is a std::string so that a row can hold a NUL.
struct TextToRealRow {
  const char* name;
  std::string text;
  double expected;
  int code;  // reported under "IStringToReal"; 0 none
};

class DoubleReading : public testing::TestWithParam<TextToRealRow> {};

// The value starts at 99 so that a reader which fails without storing anything is noticed: every
// row with a code expects zero in the variable. The returned result must equal the stored value
// exactly.
TEST_P(DoubleReading, GivesTheValueOrTheCodeAndZero) {
  const TextToRealRow& row = GetParam();
  testing_support::startCleanConversions();
  double value = 99.0;
  const double result = IStringToReal(row.text, value);
  EXPECT_DOUBLE_EQ(value, row.expected);
  EXPECT_EQ(result, value);
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

// Code 10 stands for no text, 11 for a second decimal point in the mantissa, 12 for a character
// out of place and 4 for a value too large. An exponent without a letter needs three characters
// after its sign, so "2.5-100" is read and "1.5-10" gives 12. The range is judged on the whole
// value: 0.001E310 is 1e307 and passes, while 9.99E308 exceeds the largest double, about
// 1.798E308. The NUL literal is split because "\012" would be a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Rows, DoubleReading,
    testing::Values(TextToRealRow{"BlanksBeforeAndAWordAfter", "   12.5 abc", 12.5, 0},
                    TextToRealRow{"CommaIsADecimalPoint", "1,5", 1.5, 0},
                    TextToRealRow{"LetterExponent", "-3E2", -300.0, 0},
                    TextToRealRow{"LowerCaseLetterExponent", "2.5e-3", 0.0025, 0},
                    TextToRealRow{"DoubleLetterExponent", "1.5D3", 1500.0, 0},
                    TextToRealRow{"SignExponentWithThreeCharacters", "2.5-100", 2.5e-100, 0},
                    TextToRealRow{"PlusExponentWithThreeCharacters", "1.25+002", 125.0, 0},
                    TextToRealRow{"SignWithTwoCharactersIsNoExponent", "1.5-10", 0.0, 12},
                    TextToRealRow{"SecondDecimalPoint", "1.2.3", 0.0, 11},
                    TextToRealRow{"PointAndCommaAreTwoDecimalPoints", "1.2,3", 0.0, 11},
                    TextToRealRow{"DecimalPointInTheExponent", "1E2.5", 0.0, 12},
                    TextToRealRow{"DecimalPointInTheExponentAfterOneInTheMantissa", "1.5E2.5", 0.0, 12},
                    TextToRealRow{"ExponentWithoutMantissaIsZero", "E5", 0.0, 0},
                    TextToRealRow{"ZeroMantissaIgnoresItsExponent", "0E999999", 0.0, 0},
                    TextToRealRow{"LetterInTheMantissa", "12x", 0.0, 12},
                    TextToRealRow{"SignInsideTheMantissa", "1+2", 0.0, 12},
                    TextToRealRow{"LeadingPlus", "+7.25", 7.25, 0},
                    TextToRealRow{"PointOnly", ".", 0.0, 0},
                    TextToRealRow{"Blanks", "     ", 0.0, 10},
                    TextToRealRow{"Empty", "", 0.0, 10},
                    TextToRealRow{"TextEndsAtANul", std::string("\0" "12", 3), 0.0, 10},
                    TextToRealRow{"BelowTheRangeIsZero", "1E-400", 0.0, 0},
                    TextToRealRow{"SmallMantissaBringsALargeExponentIntoRange", "0.001E310", 1e307, 0},
                    TextToRealRow{"AboveTheRange", "1E309", 0.0, 4},
                    TextToRealRow{"AboveTheLargestDoubleIsTooLargeNotInfinite", "9.99E308", 0.0, 4},
                    TextToRealRow{"MoreIntegerDigitsThanTheRange", std::string(310, '1'), 0.0, 4},
                    TextToRealRow{"LargestDouble", "1.7976931348623157E308", std::numeric_limits<double>::max(), 0}),
    testing_support::rowName<TextToRealRow>);

class SingleReading : public testing::TestWithParam<TextToRealRow> {};

// The returned result is not checked here, only the stored value and the code.
TEST_P(SingleReading, GivesTheValueOrTheCodeAndZero) {
  const TextToRealRow& row = GetParam();
  testing_support::startCleanConversions();
  float value = 99.0F;
  IStringToReal(row.text, value);
  EXPECT_FLOAT_EQ(value, static_cast<float>(row.expected));
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

// D introduces an exponent only in double precision, so "1D5" gives 12 here. 9.99E38 has the same
// power of ten as the largest single, about 3.4E38, but is still too large. 1E-39 becomes zero
// without a code, although a float could hold it as a subnormal number.
INSTANTIATE_TEST_SUITE_P(Rows, SingleReading,
                         testing::Values(TextToRealRow{"Plain", "12.5", 12.5, 0},
                                         TextToRealRow{"DIsNoExponentLetter", "1D5", 0.0, 12},
                                         TextToRealRow{"AboveTheLargestSingle", "9.99E38", 0.0, 4},
                                         TextToRealRow{"AboveTheRange", "1E39", 0.0, 4},
                                         TextToRealRow{"BelowTheRangeIsZero", "1E-39", 0.0, 0},
                                         TextToRealRow{"SignExponent", "2.5-010", 2.5e-10, 0}),
                         testing_support::rowName<TextToRealRow>);

// Plain decimals of every length, sign and point position read as the correctly rounded value of
// their digits (the C library's reading of the same text), in both precisions and without a
// report; zero is never negative.
TEST(IStringToReal, PlainDecimalsGiveTheCorrectlyRoundedValueOfTheirDigits) {
  testing_support::startCleanConversions();
  // The fixed seed makes every run produce the same texts, so a failure can be repeated. The
  // unsigned arithmetic wraps modulo 2^32 by definition, and the shift drops the low bits, which
  // repeat with short periods in a generator of this kind.
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525U + 1013904223U;
    return state >> 8;
  };
  for (int k = 0; k < 20000; ++k) {
    // The limit comes from single precision: 38 nines are just under 1E38, whereas 39 digits could
    // pass the largest float, about 3.4E38.
    const std::size_t digits = 1 + next() % 38;  // up to 38 integer digits are within range
    std::string text = next() % 3 == 0 ? "-" : (next() % 5 == 0 ? "+" : "");
    // The point is written before digit number "point", and the last two possible values write
    // none. With 5 digits, 0 gives a leading point, 4 puts it before the last digit, and 5 or 6
    // leave an integer; a trailing point does not arise here.
    const std::size_t point = next() % (digits + 2);
    for (std::size_t d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      // Every seventh text starts with a zero digit, so leading zeros are certain to occur.
      text += static_cast<char>('0' + (d == 0 && k % 7 == 0 ? 0 : next() % 10));
    }
    SCOPED_TRACE(text);
    double wide = 1.0;
    IStringToReal(text, wide);
    // The comparison is exact, so an error in the last bit fails. It cannot show the sign of a
    // zero, because -0.0 equals 0.0; the loop after this one looks at that.
    EXPECT_EQ(wide, std::strtod(text.c_str(), nullptr));
    float single = 1.0F;
    IStringToReal(" " + text + " ", single);
    // The expected value comes from strtof rather than from narrowing the double, since rounding
    // twice can give a different last bit. The blanks added around the text must make no
    // difference.
    EXPECT_EQ(single, std::strtof(text.c_str(), nullptr));
    // This stops at the first report, because a code left in the record would fail every later
    // round as well.
    ASSERT_EQ(toolkitErrors().lastErrorCode, 0);
  }
  for (const char* zero : {"-0", "-0.000", "-.0", "+0.", "0000.0000"}) {
    double wide = 1.0;
    float single = 1.0F;
    IStringToReal(zero, wide);
    IStringToReal(zero, single);
    // Only signbit tells a negative zero from a positive one.
    EXPECT_FALSE(std::signbit(wide)) << zero;
    EXPECT_FALSE(std::signbit(single)) << zero;
  }
  struct NoNumber {
    const char* text;
    int code;
  };
  // A lone sign counts as zero without a code, like a lone point. Hexadecimal text, which strtod
  // would accept, is refused at its "x".
  for (const NoNumber row : {NoNumber{"-", 0}, NoNumber{"+", 0}, NoNumber{"+-1", 12}, NoNumber{"1..", 11},
                             NoNumber{"0x10", 12}, NoNumber{"1_0", 12}}) {
    // Reset for each row, so that the code of one row cannot be taken for that of the next.
    testing_support::startCleanConversions();
    double value = 1.0;
    IStringToReal(row.text, value);
    EXPECT_EQ(value, 0.0) << row.text;
    EXPECT_EQ(toolkitErrors().lastErrorCode, row.code) << row.text;
  }
}

// Routing reports to standard output makes the name they carry visible to the capture. The closing
// reset is there so that later tests do not start with this test's error state.
TEST(IStringToReal, ReportsUnderItsOwnName) {
  testing_support::startCleanConversions();
  toolkitErrors().errorMode = kErrorModeStandardOutput;
  testing::internal::CaptureStdout();
  double value = 0.0;
  IStringToReal("1.2.3", value);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("IStringToReal"), std::string::npos);
  testing_support::startCleanConversions();
}

// While conversions do not use the locale's character, the apostrophe is just a character out of
// place and gives 12. It is set only once: the second reading relies on decimalCharacter still
// holding it after startCleanConversions.
TEST(IStringToReal, TakesTheLocaleCharacterOnlyWhileConversionsUseIt) {
  testing_support::startCleanConversions();
  toolkitState().decimalCharacter = '\'';
  double value = 0.0;
  IStringToReal("1'5", value);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 12);
  testing_support::startCleanConversions();
  toolkitState().conversionsUseLocaleDecimal = true;
  IStringToReal("1'5", value);
  EXPECT_DOUBLE_EQ(value, 1.5);
  testing_support::startCleanConversions();
}

// The planted code 77 shows both kinds of disturbance, since a conversion that reports would
// overwrite it and one that cleans up carelessly would clear it. The output mode is on, so any
// report would also land in the capture, which must end up empty.
TEST(QuietConversions, ReadWithoutReportingAndKeepTheErrorState) {
  testing_support::startCleanConversions();
  toolkitErrors().lastErrorCode = 77;
  toolkitErrors().errorMode = kErrorModeStandardOutput;
  testing::internal::CaptureStdout();
  double value = 5.0;
  int success = 1;
  // The flag starts at 1 and the value at 5, so the failure has to write both.
  YYTextToDoubleChecked(value, success, "1.2.3");
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(success, 0);
  YYTextToDoubleChecked(value, success, " 12.5 ");
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(success, 1);
  YYTextToDouble(value, "abc");
  EXPECT_EQ(value, 0.0);
  float single = 1.0F;
  YYTextToReal(single, "9.99E38");
  EXPECT_EQ(single, 0.0F);
  int integer = 1;
  // The fraction is cut toward zero, so -3.9 gives -3 and not -4.
  YYTextToIntegerValue(integer, "-3.9");
  EXPECT_EQ(integer, -3);
  // A value beyond the range of int is held at the largest int instead of overflowing.
  YYTextToIntegerValue(integer, "1E20");
  EXPECT_EQ(integer, std::numeric_limits<int>::max());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 77);
  EXPECT_EQ(toolkitErrors().errorMode, kErrorModeStandardOutput);
  // Removes the planted code and the output mode, which the quiet conversions have deliberately
  // left in place.
  testing_support::startCleanConversions();
}

// Each normaliser reads the text, stores the number and writes the text back without surrounding
// blanks. The integer form drops the fraction only from the text: "-7.9" becomes "-7" while the
// value stays -7.9. A text that is no number becomes zero in the given format and leaves no error
// code.
TEST(Normalisers, RewriteATextInItsCanonicalForm) {
  testing_support::startCleanConversions();
  double value = 0.0;
  std::string text = "  -7.9  ";
  YYIntegerTextNormalise(value, text);
  EXPECT_EQ(text, "-7");
  EXPECT_EQ(value, -7.9);
  text = " 42 ";
  YYIntegerTextNormalise(value, text);
  EXPECT_EQ(text, "42");
  text = "1e3";
  YYRealTextNormalise(value, text, "(G15.5E2)");
  EXPECT_EQ(text, "1000.0");
  EXPECT_EQ(value, 1000.0);
  text = "0.1";
  YYRealTextNormalise(value, text, "(F6.3)");
  EXPECT_EQ(text, "0.100");
  // The real normaliser passes the number through single precision, so 0.1 comes back as about
  // 0.1000000015; the double one below returns 0.1 itself.
  EXPECT_EQ(value, static_cast<double>(0.1F)) << "the single-precision value";
  text = "0.1";
  YYDoubleTextNormalise(value, text, "(F6.3)");
  EXPECT_EQ(value, 0.1);
  text = "x";
  YYDoubleTextNormalise(value, text, "(F6.3)");
  EXPECT_EQ(text, "0.000");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

// The format yields a field of ten characters with three leading blanks, which are removed before
// the text is padded to 16. An integer format for a real gives ten asterisks and code 18.
TEST(yydbl2st, LeftJustifiesAndMarksAFaultyFormat) {
  testing_support::startCleanConversions();
  std::string text(16, 'x');
  yydbl2st(1234.5, text, "(F10.2)");
  EXPECT_EQ(text, "1234.50         ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  yydbl2st(1.0, text, "(I5)");
  EXPECT_EQ(text, "**********      ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
}

// Here the leading blanks of the field are kept, unlike in yydbl2st. An overflow is marked with
// ten asterisks even though F5.1 is only five wide, and a text shorter than that is simply filled.
TEST(IDoubleToString, PlacesTheValueAsTheFormatDoesAndMarksOverflow) {
  testing_support::startCleanConversions();
  std::string text(12, 'x');
  IDoubleToString(1234.5, text, "(F10.2)");
  EXPECT_EQ(text, "   1234.50  ");
  IDoubleToString(1.0e10, text, "(F5.1)");
  EXPECT_EQ(text, "**********  ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
  // Both overflows report 18, so without this reset the second check would pass on the first one's
  // code.
  testing_support::startCleanConversions();
  std::string shortText(4, 'x');
  IDoubleToString(1.0, shortText, "(F10.2)");
  EXPECT_EQ(shortText, "****") << "never past the text";
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
}

}  // namespace
}  // namespace orva
