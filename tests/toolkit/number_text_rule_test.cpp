// The rule a typed number is held to: one number in the C locale that the kind holds, or refused
// with its reason, never read as another number.

#include "toolkit/core/number_text_rule.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string_view>

namespace orva {
namespace {

using enum NumberTextFault;

// Runs every text through the rule and checks the fault and the number together, as a caller
// relies on both: the fault says whether the number may be used.
TEST(NumberTextRule, TakesOneNumberOfTheKindAndTellsWhatAnyOtherTextIs) {
  struct Row {
    std::string_view text;
    NumberKind kind;
    NumberTextFault fault;
    // Compared exactly. A Real is rounded to float and then widened, so "0.1" must give the double
    // value of 0.1F and not 0.1 itself, while a Double keeps the full precision.
    double value;  // for None
  };
  // The kind decides as much as the text. "1.5E3" is a whole 1500 and passes as Integer, "2.5"
  // does not; a D exponent passes for Double and not for Real; 1E39 is past what a float holds.
  // Separators are judged by the digits around them: "1,5" can only be a decimal comma,
  // "2,345,678" only thousands, "1,000" could be either, and "1,5,0" is neither.
  const Row rows[] = {
      {"1.5", NumberKind::Real, None, 1.5},
      {"1.5E3", NumberKind::Real, None, 1500.0},
      {" 2 ", NumberKind::Real, None, 2.0},
      {"\t-0.25e-3", NumberKind::Real, None, static_cast<double>(-0.25e-3F)},
      {"+7", NumberKind::Integer, None, 7.0},
      {".5", NumberKind::Double, None, 0.5},
      {"3.", NumberKind::Double, None, 3.0},
      {"2.5D-3", NumberKind::Double, None, 2.5e-3},
      {"1.5E3", NumberKind::Integer, None, 1500.0},
      {"0.1", NumberKind::Real, None, static_cast<double>(0.1F)},
      {"3.4028234E38", NumberKind::Real, None, static_cast<double>(FLT_MAX)},
      {"", NumberKind::Real, Blank, 0.0},
      {"   ", NumberKind::Integer, Blank, 0.0},
      {"1,5", NumberKind::Real, DecimalComma, 0.0},
      {"1.234,5", NumberKind::Double, DecimalComma, 0.0},
      {"1,042.5", NumberKind::Real, ThousandsSeparator, 0.0},
      {"2,345,678", NumberKind::Integer, ThousandsSeparator, 0.0},
      {"1.000.000", NumberKind::Integer, ThousandsSeparator, 0.0},
      {"1,000", NumberKind::Real, CommaEither, 0.0},
      {"abc", NumberKind::Real, NotANumber, 0.0},
      {"1 000", NumberKind::Real, NotANumber, 0.0},
      {"1.2.3", NumberKind::Real, NotANumber, 0.0},
      {"1E", NumberKind::Real, NotANumber, 0.0},
      {"E5", NumberKind::Real, NotANumber, 0.0},
      {"-", NumberKind::Integer, NotANumber, 0.0},
      {"2.5-100", NumberKind::Double, NotANumber, 0.0},
      {"1,5,0", NumberKind::Real, NotANumber, 0.0},
      {"2D1", NumberKind::Real, NotANumber, 0.0},
      {"Unknown", NumberKind::Real, NotANumber, 0.0},
      {"2.5", NumberKind::Integer, NotWhole, 0.0},
      {"1E-400", NumberKind::Integer, NotWhole, 0.0},
      {"1E39", NumberKind::Real, BeyondLargest, 0.0},
      {"-1e39", NumberKind::Real, BeyondLargest, 0.0},
      {"1E309", NumberKind::Double, BeyondLargest, 0.0},
      {"1E99999999999999999999", NumberKind::Double, BeyondLargest, 0.0},
      {"3000000000", NumberKind::Integer, BeyondLargest, 0.0},
      {"1E-50", NumberKind::Real, NearerZero, 0.0},
      {"0.000001E-400", NumberKind::Double, NearerZero, 0.0},
  };
  for (const Row& row : rows) {
    // No accepted row has the value -1, so the two branches below can tell a number written from
    // one left alone.
    double value = -1.0;
    EXPECT_EQ(numberTextFault(row.text, row.kind, value), row.fault) << "\"" << row.text << "\"";
    if (row.fault == None) {
      EXPECT_EQ(value, row.value) << row.text;
    } else {
      EXPECT_EQ(value, -1.0) << row.text << ": a refused text gives no value";
    }
  }
  double value = 0.0;
  // Zero is exempt from the too-small refusal: "1E-50" is refused as nearer zero because its
  // digits are lost, while here nothing is lost.
  EXPECT_EQ(numberTextFault("0E-400", NumberKind::Real, value), None) << "0 in any notation is 0";
  // The negative end reaches one further than the largest whole number, 2147483647, so a limit
  // applied to the digits without their sign would wrongly refuse this text.
  EXPECT_EQ(numberTextFault("-2147483648", NumberKind::Integer, value), None);
  EXPECT_EQ(value, -2147483648.0);
}

TEST(NumberTextRule, TakesTheFieldsDecimalCharacterAndNoOtherSeparator) {
  double value = 0.0;
  EXPECT_EQ(numberTextFault("1,5", NumberKind::Real, value, ','), None);
  EXPECT_EQ(value, 1.5);
  // The point is not accepted as a second decimal character, nor skipped as a separator, which
  // would have made this 15.
  EXPECT_EQ(numberTextFault("1.5", NumberKind::Real, value, ','), NotANumber);
}

TEST(NumberTextRule, WordsSayWhatTheTextIs) {
  EXPECT_EQ(numberTextFaultWords(DecimalComma, NumberKind::Real), "a number written with a decimal comma, not a point");
  EXPECT_EQ(numberTextFaultWords(CommaEither, NumberKind::Real),
            "a number written with a thousands separator or a decimal comma");
  // The limit quoted depends on the kind: the same fault names the largest float here and the
  // largest 32-bit integer below.
  EXPECT_EQ(numberTextFaultWords(BeyondLargest, NumberKind::Real),
            "beyond the largest number the field holds, 3.4028235E+38");
  EXPECT_EQ(numberTextFaultWords(BeyondLargest, NumberKind::Integer),
            "beyond the largest whole number the field holds, 2147483647");
  EXPECT_EQ(numberTextFaultWords(NotWhole, NumberKind::Integer), "not a whole number");
}

}  // namespace
}  // namespace orva
