// The toolkit's reader of reals, IStringToReal, in both precisions, and the quiet conversions
// and normalisers that the numeric fields and the grid use.

#include "toolkit/core/number_text.h"
#include "toolkit/core/quiet_number_text.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/toolkit_state.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace orva {
namespace {

void startCleanStringToReal() {
  toolkitErrors() = ToolkitErrorState{};
  toolkitState().conversionsUseLocaleDecimal = false;
}

struct StringToRealRow {
  const char* name;
  std::string text;
  double expected;
  int code;  // reported under "IStringToReal"; 0 none
};

class DoubleReading : public testing::TestWithParam<StringToRealRow> {};

TEST_P(DoubleReading, GivesTheValueOrTheCodeAndZero) {
  const StringToRealRow& row = GetParam();
  startCleanStringToReal();
  double value = 99.0;
  const double result = IStringToReal(row.text, value);
  EXPECT_DOUBLE_EQ(value, row.expected);
  EXPECT_EQ(result, value);
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DoubleReading,
    testing::Values(StringToRealRow{"BlanksBeforeAndAWordAfter", "   12.5 abc", 12.5, 0},
                    StringToRealRow{"CommaIsADecimalPoint", "1,5", 1.5, 0},
                    StringToRealRow{"LetterExponent", "-3E2", -300.0, 0},
                    StringToRealRow{"LowerCaseLetterExponent", "2.5e-3", 0.0025, 0},
                    StringToRealRow{"DoubleLetterExponent", "1.5D3", 1500.0, 0},
                    StringToRealRow{"SignExponentWithThreeCharacters", "2.5-100", 2.5e-100, 0},
                    StringToRealRow{"PlusExponentWithThreeCharacters", "1.25+002", 125.0, 0},
                    StringToRealRow{"SignWithTwoCharactersIsNoExponent", "1.5-10", 0.0, 12},
                    StringToRealRow{"SecondDecimalPoint", "1.2.3", 0.0, 11},
                    StringToRealRow{"PointAndCommaAreTwoDecimalPoints", "1.2,3", 0.0, 11},
                    StringToRealRow{"DecimalPointInTheExponent", "1E2.5", 0.0, 12},
                    StringToRealRow{"DecimalPointInTheExponentAfterOneInTheMantissa", "1.5E2.5", 0.0, 12},
                    StringToRealRow{"ExponentWithoutMantissaIsZero", "E5", 0.0, 0},
                    StringToRealRow{"ZeroMantissaIgnoresItsExponent", "0E999999", 0.0, 0},
                    StringToRealRow{"LetterInTheMantissa", "12x", 0.0, 12},
                    StringToRealRow{"SignInsideTheMantissa", "1+2", 0.0, 12},
                    StringToRealRow{"LeadingPlus", "+7.25", 7.25, 0},
                    StringToRealRow{"PointOnly", ".", 0.0, 0},
                    StringToRealRow{"Blanks", "     ", 0.0, 10},
                    StringToRealRow{"Empty", "", 0.0, 10},
                    StringToRealRow{"TextEndsAtANul", std::string("\0" "12", 3), 0.0, 10},
                    StringToRealRow{"BelowTheRangeIsZero", "1E-400", 0.0, 0},
                    StringToRealRow{"SmallMantissaBringsALargeExponentIntoRange", "0.001E310", 1e307, 0},
                    StringToRealRow{"AboveTheRange", "1E309", 0.0, 4},
                    StringToRealRow{"AboveTheLargestDoubleIsTooLargeNotInfinite", "9.99E308", 0.0, 4},
                    StringToRealRow{"MoreIntegerDigitsThanTheRange", std::string(310, '1'), 0.0, 4},
                    StringToRealRow{"LargestDouble", "1.7976931348623157E308", std::numeric_limits<double>::max(), 0}),
    testing_support::rowName<StringToRealRow>);

class SingleReading : public testing::TestWithParam<StringToRealRow> {};

TEST_P(SingleReading, GivesTheValueOrTheCodeAndZero) {
  const StringToRealRow& row = GetParam();
  startCleanStringToReal();
  float value = 99.0F;
  IStringToReal(row.text, value);
  EXPECT_FLOAT_EQ(value, static_cast<float>(row.expected));
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

INSTANTIATE_TEST_SUITE_P(Rows, SingleReading,
                         testing::Values(StringToRealRow{"Plain", "12.5", 12.5, 0},
                                         StringToRealRow{"DIsNoExponentLetter", "1D5", 0.0, 12},
                                         StringToRealRow{"AboveTheLargestSingle", "9.99E38", 0.0, 4},
                                         StringToRealRow{"AboveTheRange", "1E39", 0.0, 4},
                                         StringToRealRow{"BelowTheRangeIsZero", "1E-39", 0.0, 0},
                                         StringToRealRow{"SignExponent", "2.5-010", 2.5e-10, 0}),
                         testing_support::rowName<StringToRealRow>);

TEST(IStringToReal, ReportsUnderItsOwnName) {
  startCleanStringToReal();
  toolkitErrors().errorMode = kErrorModeStandardOutput;
  testing::internal::CaptureStdout();
  double value = 0.0;
  IStringToReal("1.2.3", value);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("IStringToReal"), std::string::npos);
  startCleanStringToReal();
}

TEST(IStringToReal, TakesTheLocaleCharacterOnlyWhileConversionsUseIt) {
  startCleanStringToReal();
  toolkitState().decimalCharacter = '\'';
  double value = 0.0;
  IStringToReal("1'5", value);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 12);
  startCleanStringToReal();
  toolkitState().conversionsUseLocaleDecimal = true;
  IStringToReal("1'5", value);
  EXPECT_DOUBLE_EQ(value, 1.5);
  startCleanStringToReal();
}

TEST(QuietConversions, ReadWithoutReportingAndKeepTheErrorState) {
  startCleanStringToReal();
  toolkitErrors().lastErrorCode = 77;
  toolkitErrors().errorMode = kErrorModeStandardOutput;
  testing::internal::CaptureStdout();
  double value = 5.0;
  int success = 1;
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
  YYTextToIntegerValue(integer, "-3.9");
  EXPECT_EQ(integer, -3);
  YYTextToIntegerValue(integer, "1E20");
  EXPECT_EQ(integer, std::numeric_limits<int>::max());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 77);
  EXPECT_EQ(toolkitErrors().errorMode, kErrorModeStandardOutput);
  startCleanStringToReal();
}

TEST(Normalisers, RewriteATextInItsCanonicalForm) {
  startCleanStringToReal();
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
  EXPECT_EQ(value, static_cast<double>(0.1F)) << "the single-precision value";
  text = "0.1";
  YYDoubleTextNormalise(value, text, "(F6.3)");
  EXPECT_EQ(value, 0.1);
  text = "x";
  YYDoubleTextNormalise(value, text, "(F6.3)");
  EXPECT_EQ(text, "0.000");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
}

TEST(yydbl2st, LeftJustifiesAndMarksAFaultyFormat) {
  startCleanStringToReal();
  std::string text(16, 'x');
  yydbl2st(1234.5, text, "(F10.2)");
  EXPECT_EQ(text, "1234.50         ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  yydbl2st(1.0, text, "(I5)");
  EXPECT_EQ(text, "**********      ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
}

TEST(IDoubleToString, PlacesTheValueAsTheFormatDoesAndMarksOverflow) {
  startCleanStringToReal();
  std::string text(12, 'x');
  IDoubleToString(1234.5, text, "(F10.2)");
  EXPECT_EQ(text, "   1234.50  ");
  IDoubleToString(1.0e10, text, "(F5.1)");
  EXPECT_EQ(text, "**********  ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
  startCleanStringToReal();
  std::string shortText(4, 'x');
  IDoubleToString(1.0, shortText, "(F10.2)");
  EXPECT_EQ(shortText, "****") << "never past the text";
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
}

}  // namespace
}  // namespace orva
