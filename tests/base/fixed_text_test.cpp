/*
 * Pins down the value rules of four small base helpers, each test feeding literals at a rule's
 * edges: blank padding, count clamping, logical values and the missing-value threshold.
 */
#include "base/fixed_text.h"
#include "base/counted_span.h"
#include "base/logical.h"
#include "base/no_value.h"

#include <gtest/gtest.h>

#include <limits>

namespace orva {
namespace {

TEST(FixedText, IsBlankPaddedAndCutToItsWidth) {
  Text10 word("Load");
  EXPECT_EQ(word.view(), "Load      ");
  EXPECT_EQ(word.length(), 4);
  EXPECT_EQ(word.trimmed(), "Load");

  Text10 longer("SaveAsAndMore");
  EXPECT_EQ(longer.view(), "SaveAsAndM");
  EXPECT_EQ(longer.length(), 10);

  EXPECT_TRUE(Text10().isBlank());
}

TEST(FixedText, OnlyCode32IsBlank) {
  EXPECT_EQ(textLength(std::string_view("AB\tC  ", 6)), 4);
  // The explicit size 4 keeps the NUL in the view; built from the bare literal, it would end after
  // "A".
  EXPECT_EQ(textLength(std::string_view("A\0  ", 4)), 2);
  EXPECT_EQ(textLength("      "), 0);
}

TEST(FixedText, FieldsOfOneWidthCompareByTheirTrimmedText) {
  EXPECT_EQ(Name24("Line 1"), Name24("Line 1   "));
  EXPECT_NE(Name24("Line 1"), Name24("line 1"));
  EXPECT_TRUE(sameText("Open  ", "Open"));
  // Only trailing blanks are dropped, so a leading one still tells texts apart.
  EXPECT_FALSE(sameText(" Open", "Open"));
}

TEST(CountedSpan, ACountNeverReachesPastTheArray) {
  EXPECT_EQ(usableCount(-3, 10), 0);
  EXPECT_EQ(usableCount(0, 10), 0);
  EXPECT_EQ(usableCount(4, 10), 4);
  EXPECT_EQ(usableCount(40, 10), 10);
}

TEST(Logical, TrueIsMinusOneAndTheLowestBitDecides) {
  EXPECT_EQ(toLogical(true), -1);
  EXPECT_EQ(toLogical(false), 0);
  EXPECT_TRUE(isTrue(1));
  // 2 is binary 10, so its lowest bit is clear although it is nonzero.
  EXPECT_FALSE(isTrue(2));
  EXPECT_TRUE(isTrue(kTrue));
}

TEST(NoValue, TenToTheTenIsAValueAndAnythingAboveIsADummy) {
  EXPECT_FALSE(isDummy(1e10f));
  EXPECT_TRUE(isDummy(1.1e10f));
  EXPECT_TRUE(isDummy(kMissingValue));
  // NaN compares false with everything, so a greater-than test does not catch it.
  EXPECT_FALSE(isDummy(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
}  // namespace orva
