/*
 * Checks shifting and inserting within the leading part of an array, for several element types.
 * Both operations keep the array's length: what is pushed out of the section is lost, and a shift
 * fills the gap it opens. The detailed rows run on one element type each, and the other types get
 * a shorter check of their own fill value or of the same insertion rule.
 */
#include "util/array_shift.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace orva {
namespace {

struct ShiftCase {
  std::string name;
  std::vector<float> a;
  int n;
  int k;
  std::vector<float> expected;
};

// A positive k moves each element k places towards the end. A shift as large as the count does not
// clear the section but leaves it as it was, so callers cannot use it to erase. INT_MIN is
// included because its magnitude does not fit in an int, and negating it would overflow.
TEST(ShiftRealArray, MovesElementsUpForAPositiveShiftAndFillsTheGap) {
  const std::vector<ShiftCase> cases{
      {"up by one", {1, 2, 3, 4}, 4, 1, {0, 1, 2, 3}},
      {"up by three", {1, 2, 3, 4}, 4, 3, {0, 0, 0, 1}},
      {"down by two", {1, 2, 3, 4}, 4, -2, {3, 4, 0, 0}},
      {"down by one", {1, 2, 3, 4}, 4, -1, {2, 3, 4, 0}},
      {"a shift by the count changes nothing", {1, 2, 3, 4}, 4, 4, {1, 2, 3, 4}},
      {"a shift down beyond the count changes nothing", {1, 2, 3, 4}, 4, -7, {1, 2, 3, 4}},
      {"a zero shift changes nothing", {1, 2, 3, 4}, 4, 0, {1, 2, 3, 4}},
      {"the smallest integer shift changes nothing", {1, 2, 3, 4}, 4, INT_MIN, {1, 2, 3, 4}},
      {"elements beyond the count stay", {1, 2, 3, 4}, 3, 1, {0, 1, 2, 4}},
      {"elements beyond the count stay when shifting down", {1, 2, 3, 4}, 3, -1, {2, 3, 0, 4}},
      {"a count beyond the array shifts what exists", {1, 2, 3, 4}, 10, 1, {0, 1, 2, 3}},
      {"a count beyond the array shifts down what exists", {1, 2, 3, 4}, 10, -3, {4, 0, 0, 0}},
      {"a zero count changes nothing", {1, 2}, 0, 1, {1, 2}},
      {"a negative count changes nothing", {1, 2}, -2, -1, {1, 2}},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> a = c.a;
    ShiftRealArray(a, c.n, c.k);
    EXPECT_EQ(a, c.expected);
  }
}

// The fill is 0 for the numeric types, kFalse for logicals and a blank for text. Of the shorts (1,
// 2, 3) shifted up by 2, just the 1 survives, in the third place.
TEST(ShiftArrays, EachElementWidthFillsWithItsOwnFill) {
  std::vector<std::int32_t> integers{1, 2, 3};
  std::vector<Logical> logicals{kTrue, kTrue, kTrue};
  std::vector<std::int16_t> shorts{1, 2, 3};
  std::vector<std::int8_t> bytes{1, 2, 3};
  std::string text = "ABCDE";

  ShiftIntArray(integers, 3, 1);
  ShiftLogicalArray(logicals, 3, -1);
  ShiftShortArray(shorts, 3, 2);
  ShiftByteArray(bytes, 3, -2);
  ShiftCharArray(text, 5, -2);

  EXPECT_EQ(integers, (std::vector<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(logicals, (std::vector<Logical>{kTrue, kTrue, kFalse}));
  EXPECT_EQ(shorts, (std::vector<std::int16_t>{0, 0, 1}));
  EXPECT_EQ(bytes, (std::vector<std::int8_t>{3, 0, 0}));
  EXPECT_EQ(text, "CDE  ");
}

// Both calls work on the same text, so the final comparison covers the two of them; a blank-filled
// result would be wrong for either.
TEST(ShiftCharArray, ByTheWholeLengthLeavesTheTextAsItIs) {
  std::string text = "ABCDE";
  ShiftCharArray(text, 5, 5);
  ShiftCharArray(text, 5, -7);
  EXPECT_EQ(text, "ABCDE");
}

// Both p and last are 1-based, and the element at last belongs to the section.
struct InsertCase {
  std::string name;
  int p;
  int last;
  std::vector<std::int32_t> expected;  // after inserting 9 into (1, 2, 3, 4)
};

// With p = 2 and last = 3, the 2 moves to position 3 and overwrites the 3, while the 4 stays. A
// last of 10 is cut to 4 before use, which is why p = 5 then lies outside and changes nothing.
TEST(InsertIntElement, PutsTheValueAtPAndLosesTheElementAtLast) {
  const std::vector<InsertCase> cases{
      {"inside the section", 2, 4, {1, 9, 2, 3}},
      {"at the last position", 4, 4, {1, 2, 3, 9}},
      {"at the first position", 1, 4, {9, 1, 2, 3}},
      {"a section of one element", 1, 1, {9, 2, 3, 4}},
      {"nothing beyond last is touched", 2, 3, {1, 9, 2, 4}},
      {"p beyond last changes nothing", 3, 2, {1, 2, 3, 4}},
      {"p of zero changes nothing", 0, 4, {1, 2, 3, 4}},
      {"a negative p changes nothing", -1, 4, {1, 2, 3, 4}},
      {"a last beyond the array ends at the array", 2, 10, {1, 9, 2, 3}},
      {"a p beyond the array changes nothing", 5, 10, {1, 2, 3, 4}},
  };
  for (const InsertCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> a{1, 2, 3, 4};
    InsertIntElement(a, c.p, c.last, 9);
    EXPECT_EQ(a, c.expected);
  }
}

// The text keeps its length of three: inserting B into ACD pushes the D out.
TEST(InsertElements, EveryElementTypeInsertsTheSameWay) {
  std::vector<float> reals{1, 2, 3};
  std::vector<Logical> logicals{kFalse, kFalse, kFalse};
  std::string text = "ACD";

  InsertRealElement(reals, 2, 3, 1.5f);
  InsertLogicalElement(logicals, 1, 2, kTrue);
  InsertCharElement(text, 2, 3, 'B');

  EXPECT_EQ(reals, (std::vector<float>{1, 1.5f, 2}));
  EXPECT_EQ(logicals, (std::vector<Logical>{kTrue, kFalse, kFalse}));
  EXPECT_EQ(text, "ABC");
}

}  // namespace
}  // namespace orva
