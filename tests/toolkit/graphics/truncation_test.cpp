// Reals become integers by truncation toward zero, for every input.

#include "toolkit/core/truncation.h"

#include <gtest/gtest.h>

#include <limits>

namespace orva {
namespace {

// Runs a table of doubles through truncToInt: the fraction is dropped, values beyond the int range
// take the nearest limit, and NaN becomes 0.
TEST(Truncation, TruncatesTowardZeroAndClampsWhatHasNoIntegerValue) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  constexpr int kSmallest = std::numeric_limits<int>::min();
  struct Row {
    double value;
    int expected;
  };
  // The rows close in on both limits: 2147483647.9 still truncates to the largest int, while
  // 2147483648.0 is out of range and is clamped to it. On the negative side -2147483648.9
  // truncates and -2147483649.0 is clamped.
  const Row rows[] = {
      {0.0, 0},
      {2.999, 2},
      {-2.999, -2},
      {-0.5, 0},
      {2147483647.0, kLargest},
      {2147483647.9, kLargest},
      {2147483648.0, kLargest},
      {-2147483648.0, kSmallest},
      {-2147483648.9, kSmallest},
      {-2147483649.0, kSmallest},
      {1e30, kLargest},
      {-1e300, kSmallest},
      {std::numeric_limits<double>::infinity(), kLargest},
      {-std::numeric_limits<double>::infinity(), kSmallest},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::denorm_min(), 0},
  };
  for (const Row& row : rows) EXPECT_EQ(truncToInt(row.value), row.expected) << row.value;
  // Also proves that the function can be evaluated at compile time.
  static_assert(truncToInt(-7.5) == -7);
  EXPECT_EQ(truncToInt(std::numeric_limits<float>::max()), kLargest) << "floats too";
}

}  // namespace
}  // namespace orva
