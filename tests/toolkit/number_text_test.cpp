/*
 * Checks the conversions between numbers and fixed-length text, in both directions. The writing
 * routines fill a text whose length the caller has set, following a Fortran-style format, and
 * report failure through asterisks in the text, an error code in the shared error state, or both.
 * The reading routine takes the first word and reports through the code alone, giving 0. Error
 * state and locale switch are shared by all conversions, so each test starts by resetting them.
 * Tables of rows cover the routines with many cases, and single tests cover those where successive
 * calls matter.
 */
#include "toolkit/core/number_text.h"

#include "toolkit/core/error_state.h"
#include "toolkit/core/toolkit_state.h"

#include "tests/support/row_name.h"
#include "tests/toolkit/conversion_state.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Clears the error state and the locale switch before every case.
struct IntegerRow {
  const char* name;
  int value;
  // The length is part of the case: the conversion never resizes the text, so a field shorter than
  // the text is followed by blanks. 123 in (I4) into 8 characters gives " 123" and four blanks.
  int textLength;
  const char* format;
  std::string expected;
  int code;  // the error code reported, 0 none
};

class IntegerToStringTable : public testing::TestWithParam<IntegerRow> {};

TEST_P(IntegerToStringTable, WritesOrMarksTheFailure) {
  const IntegerRow& row = GetParam();
  testing_support::startCleanConversions();
  // Filled with x so that any character the conversion fails to write shows in the comparison.
  std::string text(static_cast<std::size_t>(row.textLength), 'x');
  IntegerToString(row.value, text, row.format);
  EXPECT_EQ(text, row.expected);
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

// A failure writes ten asterisks whatever the field's width, then blanks, or fewer where the text
// is shorter: 1234 in (I3) gives ten in a text of 12 and four in a text of 4. A field wider than
// the text, an unknown descriptor and a missing parenthesis end the same way, all with code 18.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerToStringTable,
    testing::Values(
        IntegerRow{"RightJustifiedInEleven", 123, 11, "(I11)", "        123", 0},
        IntegerRow{"RestOfTheTextBlank", 123, 8, "(I4)", " 123    ", 0},
        IntegerRow{"NegativeValue", -45, 4, "(i4)", " -45", 0},
        IntegerRow{"TooLongForTheFieldGivesTenAsterisks", 1234, 12, "(I3)", "**********  ", 18},
        IntegerRow{"MinimumDigits", 7, 2, "(I2.2)", "07", 0},
        IntegerRow{"TemporaryNameDigits", 42, 10, "(I10.10)", "0000000042", 0},
        IntegerRow{"FieldLongerThanTheText", 5, 10, "(I20)", "**********", 18},
        IntegerRow{"AsterisksCutToAShortText", 1234, 4, "(I3)", "****", 18},
        IntegerRow{"UnknownDescriptor", 5, 12, "(Q5)", "**********  ", 18},
        IntegerRow{"RealDescriptorIsNoIntegerFormat", 5, 12, "(F8.2)", "**********  ", 18},
        IntegerRow{"MissingParenthesisIsFaulty", 5, 12, "(I5", "**********  ", 18}),
    testing_support::rowName<IntegerRow>);

struct RealRow {
  const char* name;
  float value;
  int textLength;
  const char* format;
  std::string expected;
  int code;
};

class IRealToStringTable : public testing::TestWithParam<RealRow> {};

TEST_P(IRealToStringTable, WritesOrMarksTheFailure) {
  const RealRow& row = GetParam();
  testing_support::startCleanConversions();
  std::string text(static_cast<std::size_t>(row.textLength), 'x');
  IRealToString(row.value, text, row.format);
  EXPECT_EQ(text, row.expected);
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

// In the G format, a value shown in fixed form leaves the room of the exponent blank: 123.456 in
// (G15.5E2) takes 11 characters and then four blanks. The 1P prefix moves one digit before the
// point, giving 1.23457E+04 where plain E would start with 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, IRealToStringTable,
    testing::Values(RealRow{"Fixed", 2.5F, 8, "(F8.2)", "    2.50", 0},
                    RealRow{"ZeroBeforeThePointWhenThereIsRoom", 0.5F, 4, "(F4.2)", "0.50", 0},
                    RealRow{"NoZeroWithoutRoom", 0.5F, 3, "(F3.2)", ".50", 0},
                    RealRow{"ScaledExponent", 12345.678F, 13, "(1PE13.5)", "  1.23457E+04", 0},
                    RealRow{"PlainExponent", 0.000123F, 12, "(E12.4)", "  0.1230E-03", 0},
                    RealRow{"GeneralInFixedFormWithExponentDigits", 123.456F, 15, "(G15.5E2)", "     123.46    ", 0},
                    RealRow{"GeneralInExponentForm", 1.0e6F, 11, "(1PG11.3)", "  1.000E+06", 0},
                    RealRow{"TooLargeForTheField", 1.0e10F, 12, "(F5.1)", "**********  ", 18},
                    RealRow{"IntegerDescriptorIsNoRealFormat", 2.0F, 12, "(I5)", "**********  ", 18}),
    testing_support::rowName<RealRow>);

TEST(IRealToString, TheLocaleSwitchReplacesThePoint) {
  testing_support::startCleanConversions();
  toolkitState().conversionsUseLocaleDecimal = true;
  toolkitState().decimalCharacter = ',';
  std::string text(8, ' ');
  IRealToString(2.5F, text, "(F8.2)");
  EXPECT_EQ(text, "    2,50");
  // Puts the decimal switch back, since that state outlives this test and would turn the points of
  // later ones into commas.
  testing_support::startCleanConversions();
}

// The field is one character shorter than the text. In a text of 6 the number has 5 places, so the
// six digits of 123456 become five asterisks and a blank, and unlike IntegerToString this overflow
// sets no error code.
TEST(yyint2st, LeftJustifiesAndKeepsTheLastCharacterBlank) {
  testing_support::startCleanConversions();
  std::string text(6, 'x');
  yyint2st(-12, text);
  EXPECT_EQ(text, "-12   ");
  yyint2st(123456, text);
  EXPECT_EQ(text, "***** ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  std::string wide(14, 'x');
  yyint2st(-2147483647, wide);
  EXPECT_EQ(wide, "-2147483647   ");
}

// Keeping the last character blank leaves a field of no width here, and that is reported, unlike a
// number too long for its field.
TEST(yyint2st, ATextOfOneCharacterCannotHoldAField) {
  testing_support::startCleanConversions();
  std::string text(1, 'x');
  yyint2st(3, text);
  EXPECT_EQ(text, " ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
}

TEST(yyrea2st, LeftJustifiesAndKeepsOverflowAsterisksWithoutAReport) {
  testing_support::startCleanConversions();
  std::string text(16, 'x');
  yyrea2st(2.5F, text, "(F8.2)");
  EXPECT_EQ(text, "2.50            ");
  // Overflow leaves as many asterisks as the field is wide, five for (F5.1), where IRealToString
  // would write ten and report 18. Only a format that cannot be used, as in the last call, has
  // that outcome here.
  yyrea2st(1.0e10F, text, "(F5.1)");
  EXPECT_EQ(text, "*****           ");
  // Checked before the faulty format below, which sets the code to 18.
  EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
  yyrea2st(1.0F, text, "(X5)");
  EXPECT_EQ(text, "**********      ");
  EXPECT_EQ(toolkitErrors().lastErrorCode, 18);
}

struct ReadRow {
  const char* name;
  const char* text;
  int expected;
  int code;
};

class IStringToIntegerTable : public testing::TestWithParam<ReadRow> {};

TEST_P(IStringToIntegerTable, ReadsTheFirstWord) {
  const ReadRow& row = GetParam();
  testing_support::startCleanConversions();
  // No row expects 99, so each failing row also proves that the value was set to 0.
  std::int32_t value = 99;
  IStringToInteger(row.text, value);
  EXPECT_EQ(value, row.expected);
  EXPECT_EQ(toolkitErrors().lastErrorCode, row.code);
}

// Code 12 marks a word that is no integer, 4 one that is too large and 10 a text with no word.
// Size is judged by the digits: eleven are refused even when they spell 1, and -2147483648 fails
// because its digits pass 2147483647. A sign alone reads as 0 with no error.
INSTANTIATE_TEST_SUITE_P(Rows, IStringToIntegerTable,
                         testing::Values(ReadRow{"LeadingBlank", " -42", -42, 0}, ReadRow{"PlusSign", "+7", 7, 0},
                                         ReadRow{"OnlyTheFirstWordCounts", "12 abc", 12, 0},
                                         ReadRow{"Largest", "2147483647", 2147483647, 0},
                                         ReadRow{"SignWithoutDigits", "-", 0, 0},
                                         ReadRow{"DecimalPoint", "1.5", 0, 12},
                                         ReadRow{"SignInside", "1-2", 0, 12},
                                         ReadRow{"OnePastTheLargest", "2147483648", 0, 4},
                                         ReadRow{"TenDigitsStartingAboveTwo", "3000000000", 0, 4},
                                         ReadRow{"ElevenDigits", "00000000001", 0, 4},
                                         ReadRow{"SmallestCannotBeRead", "-2147483648", 0, 4},
                                         ReadRow{"Blank", "    ", 0, 10}, ReadRow{"Empty", "", 0, 10}),
                         testing_support::rowName<ReadRow>);

}  // namespace
}  // namespace orva
