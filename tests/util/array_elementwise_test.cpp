/*
 * Covers functions that work on an array in place: adding a constant and raising the sum to a
 * floor, and clearing leading elements. Each row gets a fresh array and its elements beyond the
 * count are compared too, so a write past the count shows up. A count below one changes nothing,
 * and one beyond the array stops at its end.
 */
#include "util/array_elementwise.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

// One row layout serves the float and the 32-bit integer table; expected holds the full array,
// including elements the count leaves out.
template <class T>
struct ClampCase {
  std::string name;
  std::vector<T> a;
  int n;
  T add;
  T floor;
  std::vector<T> expected;
};

TEST(AddClampArray, AddsAndRaisesEveryValueToTheFloor) {
  const std::vector<ClampCase<float>> cases{
      {"values above and below the floor", {1, -5, 3}, 3, 1, 0, {2, 0, 4}},
      {"a sum equal to the floor stays", {-1}, 1, 1, 0, {0}},
      {"a negative add", {1, 4}, 2, -2, 0, {0, 2}},
      {"the count limits the elements", {1, 1, 1}, 2, 1, 0, {2, 2, 1}},
      {"a zero count changes nothing", {1, 1}, 0, 1, 0, {1, 1}},
      {"a count beyond the array changes what exists", {1, 1}, 8, 1, 0, {2, 2}},
  };
  for (const ClampCase<float>& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> a = c.a;
    AddClampArray(a, c.n, c.add, c.floor);
    EXPECT_EQ(a, c.expected);
  }
}

// NaN is not below any floor, so the clamp must leave it alone. It stands apart from the table
// because NaN never equals itself and a vector comparison would fail.
TEST(AddClampArray, StoresANaNSumAsItIs) {
  std::vector<float> a{std::numeric_limits<float>::quiet_NaN(), 1};
  AddClampArray(a, 2, 1, 0);
  EXPECT_TRUE(std::isnan(a[0]));
  EXPECT_EQ(a[1], 2);
}

// In the overflow row the floor is INT_MIN, so the clamp cannot hide the wrapped sum. The addition
// must not be a plain signed one, whose overflow is undefined in C++.
TEST(AddClampIntArray, AddsAndRaisesEveryValueToTheFloor) {
  const std::vector<ClampCase<std::int32_t>> cases{
      {"values above and below the floor", {1, -5, 3}, 3, 2, 0, {3, 0, 5}},
      {"a negative floor", {-10, 0}, 2, -1, -3, {-3, -1}},
      {"the count limits the elements", {1, 1, 1}, 1, 1, 0, {2, 1, 1}},
      {"a negative count changes nothing", {1, 1}, -1, 1, 0, {1, 1}},
      {"a count beyond the array changes what exists", {1, 1}, 3, 1, 0, {2, 2}},
      {"a sum past the largest integer wraps around", {INT_MAX}, 1, 1, INT_MIN, {INT_MIN}},
  };
  for (const ClampCase<std::int32_t>& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> a = c.a;
    AddClampIntArray(a, c.n, c.add, c.floor);
    EXPECT_EQ(a, c.expected);
  }
}

struct ZeroCase {
  std::string name;
  int n;
  std::vector<int> expected;
};

TEST(ZeroArrays, ClearTheFirstNElementsOnly) {
  const std::vector<ZeroCase> cases{
      {"the first two of three", 2, {0, 0, 7}},
      {"all", 3, {0, 0, 0}},
      {"a count beyond the array clears what exists", 9, {0, 0, 0}},
      {"a zero count clears nothing", 0, {7, 7, 7}},
      {"a negative count clears nothing", -4, {7, 7, 7}},
  };
  for (const ZeroCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A nonzero start value makes cleared and untouched elements distinguishable.
    std::vector<float> reals(3, 7.0f);
    std::vector<std::int32_t> integers(3, 7);
    ZeroRealArray(reals, c.n);
    ZeroIntArray(integers, c.n);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(reals[i], static_cast<float>(c.expected[i]));
      EXPECT_EQ(integers[i], c.expected[i]);
    }
  }
}

}  // namespace
}  // namespace orva
