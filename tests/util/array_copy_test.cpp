/*
 * Checks array copies, integer width conversions and a two-variable swap on small vectors. The
 * conversions are tested from two sides: first on single values, for what happens to the bits,
 * then in the copy table, for how many elements move. A count may be negative or larger than
 * either array, and elements that are not reached must keep what they held.
 */
#include "util/array_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orva {
namespace {

struct WidthCase {
  std::string name;
  std::int32_t wide;
  std::int32_t narrowedToShort;
  std::int32_t narrowedToByte;
};

// 70000 is 0x11170: its low 16 bits 0x1170 give 4464 and its low 8 bits 0x70 give 112. Values out
// of range are cut, not limited to the nearest end, so 128 becomes -128 in a byte.
TEST(WidthConversions, NarrowingKeepsTheLowBits) {
  const std::vector<WidthCase> cases{
      {"a value that fits both", 100, 100, 100},
      {"70000 keeps its low 16 bits", 70000, 4464, 112},
      {"minus one", -1, -1, -1},
      {"the top bit of the narrow type becomes its sign", 32768, -32768, 0},
      {"255 is minus one in a byte", 255, 255, -1},
      {"300 keeps its low 8 bits", 300, 300, 44},
      {"128 is the smallest byte", 128, 128, -128},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::int32_t> w{c.wide};
    std::vector<std::int16_t> s(1);
    std::vector<std::int8_t> b(1);
    CopyIntToShort(s, w, 1);
    CopyIntToByte(b, w, 1);
    EXPECT_EQ(s[0], c.narrowedToShort);
    EXPECT_EQ(b[0], c.narrowedToByte);
  }
}

// The negative values carry the test: the 16 bits of -2 would read as 65534 if the upper half were
// filled with zeros.
TEST(WidthConversions, WideningExtendsTheSign) {
  const std::vector<std::int16_t> s{-2, 32767, -32768};
  const std::vector<std::int8_t> b{-2, 127, -128};
  std::vector<std::int32_t> fromShort(3);
  std::vector<std::int32_t> fromByte(3);
  CopyShortToInt(s, fromShort, 3);
  CopyByteToInt(b, fromByte, 3);
  EXPECT_EQ(fromShort, (std::vector<std::int32_t>{-2, 32767, -32768}));
  EXPECT_EQ(fromByte, (std::vector<std::int32_t>{-2, 127, -128}));
}

// The checking loop runs over expected and indexes the destinations with it, so expected must not
// be longer than destinationSize.
struct CopyCase {
  std::string name;
  std::size_t destinationSize;
  int n;
  std::vector<int> expected;
};

TEST(CopyArrays, CopyTheFirstNElementsThatBothArraysHold) {
  const std::vector<int> source{1, 2, 3};
  const std::vector<CopyCase> cases{
      {"all", 3, 3, {1, 2, 3}},
      {"the first two", 3, 2, {1, 2, 0}},
      {"a zero count copies nothing", 3, 0, {0, 0, 0}},
      {"a negative count copies nothing", 3, -1, {0, 0, 0}},
      {"a count beyond the source copies what exists", 4, 9, {1, 2, 3, 0}},
      {"a count beyond the destination fills it", 2, 9, {1, 2}},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> realSource(source.begin(), source.end());
    const std::vector<std::int32_t> intSource(source.begin(), source.end());
    const std::vector<std::int16_t> shortSource(source.begin(), source.end());
    // The destinations start at zero and the source holds no zero, so a 0 in the result marks an
    // element that was not written.
    std::vector<float> reals(c.destinationSize);
    std::vector<std::int32_t> integers(c.destinationSize);
    std::vector<std::int16_t> shorts(c.destinationSize);
    std::vector<std::int32_t> widened(c.destinationSize);
    CopyRealArray(reals, realSource, c.n);
    CopyIntArray(integers, intSource, c.n);
    CopyIntToShort(shorts, intSource, c.n);
    // This call takes the source first, while the three above take the destination first.
    CopyShortToInt(shortSource, widened, c.n);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(reals[i], static_cast<float>(c.expected[i]));
      EXPECT_EQ(integers[i], c.expected[i]);
      EXPECT_EQ(shorts[i], c.expected[i]);
      EXPECT_EQ(widened[i], c.expected[i]);
    }
  }
}

TEST(SwapValues, ExchangesTwoFourByteValues) {
  std::int32_t i = 1;
  std::int32_t j = -7;
  SwapValues(i, j);
  EXPECT_EQ(i, -7);
  EXPECT_EQ(j, 1);

  float x = 0.5f;
  float y = 1e20f;
  SwapValues(x, y);
  EXPECT_EQ(x, 1e20f);
  EXPECT_EQ(y, 0.5f);
}

}  // namespace
}  // namespace orva
