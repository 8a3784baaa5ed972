/*
 * Checks three functions that judge from a word's form whether its commas and points are decimal
 * marks or thousands separators. Each test walks a table of words and expected answers, going on
 * past a failed row and printing its word. The first two functions overlap: 143,876 passes
 * isDecimalCommaNumber, yet commaNumberKind calls it kEither.
 */
#include "base/grouped_numbers.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orva {
namespace {

TEST(GroupedNumbers, ANumberWithADecimalCommaIsOneThatReadsWithAPointInstead) {
  struct Row {
    std::string_view word;
    bool decimalComma;
  };
  // Digits must stand on both sides of the comma, and points before it must part groups of three:
  // 1.234,5 passes, 12.34,5 fails on its group of two.
  const Row rows[] = {
      {"1,5", true},      {"-0,25E-3", true}, {"143,876", true},  {"+12,0", true},    {"1.234,5", true},
      {"12.345.678,9", true},
      {"1.5", false},     {"1,2,3", false},   {"1,", false},      {",5", false},      {"1,5.2", false},
      {"1.5,2", false},   {"12.34,5", false}, {".234,5", false},  {"a,b", false},     {"S01,5", false},
      {"1,5x", false},    {"1,5E", false},    {"1,e5", false},    {"", false},        {",", false},
  };
  for (const Row& r : rows) EXPECT_EQ(isDecimalCommaNumber(r.word), r.decimalComma) << r.word;
}

TEST(GroupedNumbers, ANumberWithACommaInsideIsToldByItsForm) {
  struct Row {
    std::string_view word;
    CommaNumber kind;
  };
  using enum CommaNumber;
  // The leading group counts too: 143,876 can be read either way, but 1234,567 starts with four
  // digits, too many for a thousands group, which leaves only the decimal comma.
  const Row rows[] = {
      // A comma followed by three digits and a point, or two commas: a thousands separator.
      {"1,042.394", kThousandsSeparator}, {"5,734,100.25", kThousandsSeparator}, {"-1,000,000", kThousandsSeparator},
      {"604,300.00", kThousandsSeparator}, {"1,234.", kThousandsSeparator},      {"+12,345.5E2", kThousandsSeparator},
      // One comma followed by three digits alone: either.
      {"10,000", kEither}, {"143,876", kEither}, {"4,200", kEither}, {"-999,999", kEither},
      // Decimal commas.
      {"1,5", kDecimalComma}, {"1.234,5", kDecimalComma}, {"1234,567", kDecimalComma}, {"-0,25E-3", kDecimalComma},
      {"1,0000", kDecimalComma},
      // No number.
      {"1.5,2.0", kNone}, {"1,2,3", kNone}, {"1,234,5", kNone}, {"1,23,456", kNone}, {"1234,567,890", kNone},
      {"1,042.3,4", kNone}, {",500", kNone}, {"1,", kNone}, {"S01,500", kNone}, {"1.5", kNone}, {"", kNone},
  };
  for (const Row& r : rows) EXPECT_EQ(commaNumberKind(r.word), r.kind) << r.word;
}

TEST(GroupedNumbers, ANumberWithPointsBetweenItsThousandsHasTwoOrMoreGroupsOfThree) {
  struct Row {
    std::string_view word;
    bool pointGrouped;
  };
  // One point is not enough, since 1.234 also reads as a plain decimal.
  const Row rows[] = {
      {"9.589.700", true}, {"-1.000.000", true}, {"+12.345.678", true}, {"123.456.789.012", true},
      {"1.234", false},    {"1.2.3", false},     {"1234.567.890", false}, {"1.234.56", false}, {"1.234.5678", false},
      {".234.567", false}, {"1.234.567,8", false}, {"1.234.567E3", false}, {"1..234", false}, {"", false},
  };
  for (const Row& r : rows) EXPECT_EQ(isPointGroupedNumber(r.word), r.pointGrouped) << r.word;
}

}  // namespace
}  // namespace orva
