/*
 * Checks approximate equality of floats and the detection of NaN in real and complex values.
 * Tables of named cases are run in loops, with a trace that names the failing row. The NaN cases
 * are given as bit patterns so that each kind of special value is stated exactly.
 */
#include "tests/support/special_floats.h"
#include "util/real_compare.h"

#include <gtest/gtest.h>

#include <bit>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;
using testing_support::kInfinity;

struct EqualCase {
  std::string name;
  float a;
  float b;
  bool expected;
};

// The difference is judged relative to the values, so 1e-7 and 2e-7 are unequal although they are
// only 1e-7 apart. Against zero the limit is an absolute 1e-6, which itself no longer counts as
// equal. Equal infinities must compare equal even though their difference is NaN.
TEST(RealsEqual, ComparesWithinARelativeToleranceOfOneMillionth) {
  const std::vector<EqualCase> cases{
      {"half a millionth apart", 1.0f, 1.0000005f, true},
      {"ten millionths apart", 1.0f, 1.00001f, false},
      {"equal values", 3.25f, 3.25f, true},
      {"negative values half a millionth apart", -1.0f, -1.0000005f, true},
      {"zero and a value below the tolerance", 0.0f, 5e-7f, true},
      {"a value below the tolerance and zero", 5e-7f, 0.0f, true},
      {"zero and a value above the tolerance", 0.0f, 2e-6f, false},
      {"zero and the tolerance itself", 0.0f, 1e-6f, false},
      {"zero and minus zero", 0.0f, -0.0f, true},
      {"opposite values", 1.0f, -1.0f, false},
      {"tiny opposite values", 1e-7f, -1e-7f, false},
      {"tiny values far apart relatively", 1e-7f, 2e-7f, false},
      {"large values close relatively", 1e20f, 1.0000004e20f, true},
      {"equal infinities", kInfinity, kInfinity, true},
      {"infinity and a value", kInfinity, 1.0f, false},
      {"a NaN and a value", kNaN, 1.0f, false},
      {"a value and a NaN", 1.0f, kNaN, false},
      {"two NaNs", kNaN, kNaN, false},
  };
  for (const EqualCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RealsEqual(c.a, c.b), c.expected);
  }
}

struct NaNCase {
  std::string name;
  std::uint32_t bits;
  bool expected;
};

// A float has 8 exponent bits and 23 fraction bits. 0x7F800000 has all exponent bits set and a
// zero fraction, which is infinity; adding 1 makes it a NaN.
TEST(IsNaN, TestsForAllExponentBitsAndANonzeroFraction) {
  const std::vector<NaNCase> cases{
      {"a quiet NaN", 0x7FC00000u, true},
      {"a signalling NaN", 0x7F800001u, true},
      {"a negative NaN", 0xFFC00000u, true},
      {"positive infinity", 0x7F800000u, false},
      {"negative infinity", 0xFF800000u, false},
      {"zero", 0x00000000u, false},
      {"the largest real", 0x7F7FFFFFu, false},
      {"the smallest denormal", 0x00000001u, false},
      {"one", 0x3F800000u, false},
  };
  for (const NaNCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Copies the pattern unchanged; a numeric conversion would turn 0x7FC00000 into a large
    // ordinary number.
    EXPECT_EQ(IsNaN(std::bit_cast<float>(c.bits)), c.expected);
  }
}

TEST(IsNaNComplex, IsTrueWhenEitherPartIsANaN) {
  EXPECT_TRUE(IsNaNComplex({kNaN, 0.0f}));
  EXPECT_TRUE(IsNaNComplex({0.0f, kNaN}));
  // Infinite parts have the same exponent bits as a NaN, so they must not be mistaken for one.
  EXPECT_FALSE(IsNaNComplex({kInfinity, -kInfinity}));
  EXPECT_FALSE(IsNaNComplex({1.0f, 2.0f}));
}

TEST(ReturnZero, GivesZero) { EXPECT_EQ(ReturnZero(), 0); }

}  // namespace
}  // namespace orva
