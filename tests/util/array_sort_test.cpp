/*
 * Tests three ascending sorts of float keys: keys alone, keys with an index array, and keys with
 * up to four companion arrays. Whatever accompanies the keys must go through the same exchanges,
 * so each entry stays with its key. The number of elements sorted is the count, cut to the
 * shortest array that takes part. Elements beyond it keep their places.
 */
#include "util/array_sort.h"

#include "base/logical.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

struct SortCase {
  std::string name;
  std::vector<float> r;
  int n;
  std::vector<float> expected;
};

TEST(SortReals, SortsTheFirstNElementsAscending) {
  const std::vector<SortCase> cases{
      {"three in disorder", {3, 1, 2}, 3, {1, 2, 3}},
      {"already sorted", {1, 2, 3}, 3, {1, 2, 3}},
      {"reversed", {4, 3, 2, 1}, 4, {1, 2, 3, 4}},
      {"with equal keys", {2, 1, 2, 1}, 4, {1, 1, 2, 2}},
      {"with negative keys", {0, -1, -5}, 3, {-5, -1, 0}},
      {"elements beyond the count stay", {3, 1, 0}, 2, {1, 3, 0}},
      {"a count beyond the array sorts what exists", {2, 1}, 5, {1, 2}},
      {"one element is left alone", {3, 1}, 1, {3, 1}},
      {"a zero count is left alone", {3, 1}, 0, {3, 1}},
      {"a negative count is left alone", {3, 1}, -1, {3, 1}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> r = c.r;
    SortReals(r, c.n);
    EXPECT_EQ(r, c.expected);
  }
}

// Comparisons with NaN are false both ways, so it has no natural place in an ordering; this fixes
// its place at the end when it starts in front. It is checked with isnan because NaN does not
// equal itself.
TEST(SortReals, EndsWithANaNKeyMovedToTheTop) {
  std::vector<float> r{std::numeric_limits<float>::quiet_NaN(), 1, 2};
  SortReals(r, 3);
  EXPECT_EQ(r[0], 1);
  EXPECT_EQ(r[1], 2);
  EXPECT_TRUE(std::isnan(r[2]));
}

// The key 3 occurs at positions 1 and 3, and the indices must end as 2, 4, 1, 3; an unstable sort
// could swap the last two.
TEST(SortWithIndex, KeepsTheOrderOfEqualKeys) {
  std::vector<float> keys{3, 1, 3, 2};
  std::vector<std::int32_t> indices{1, 2, 3, 4};
  SortWithIndex(keys, indices, 4);
  EXPECT_EQ(keys, (std::vector<float>{1, 2, 3, 3}));
  EXPECT_EQ(indices, (std::vector<std::int32_t>{2, 4, 1, 3}));
}

TEST(SortWithIndex, AgreesWithAStableSortOfRandomKeys) {
  std::mt19937 generator(20240611);  // fixed seed: the same keys every run
  std::uniform_int_distribution<int> smallKeys(0, 9);  // few distinct keys, so many ties
  // The lengths run from 1 to 50, so short and odd sizes are covered along with longer ones.
  for (int trial = 0; trial < 50; ++trial) {
    const int n = 1 + trial;
    std::vector<float> keys(static_cast<std::size_t>(n));
    std::vector<std::int32_t> indices(keys.size());
    std::vector<std::pair<float, std::int32_t>> expected;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      keys[i] = static_cast<float>(smallKeys(generator));
      indices[i] = static_cast<std::int32_t>(i) + 1;
      expected.emplace_back(keys[i], indices[i]);
    }
    // The projection compares the keys alone, so tied pairs keep their ascending indices and the
    // expected order is unique.
    std::ranges::stable_sort(expected, {}, &std::pair<float, std::int32_t>::first);

    SortWithIndex(keys, indices, n);

    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i], expected[i].first) << "n = " << n << ", position " << i + 1;
      EXPECT_EQ(indices[i], expected[i].second) << "n = " << n << ", position " << i + 1;
    }
  }
}

// With two indices for three keys, just the first two keys are sorted; the 1 stays last although
// it is the smallest.
TEST(SortWithIndex, ACountBeyondTheIndexArraySortsOnlyWhatBothHold) {
  std::vector<float> keys{3, 2, 1};
  std::vector<std::int32_t> indices{1, 2};
  SortWithIndex(keys, indices, 3);
  EXPECT_EQ(keys, (std::vector<float>{2, 3, 1}));
  EXPECT_EQ(indices, (std::vector<std::int32_t>{2, 1}));
}

// The companions of one SortCarrying call, of four different 4-byte types.
struct Companions {
  std::vector<std::int32_t> integers{10, 20, 30};
  std::vector<float> reals{0.1f, 0.2f, 0.3f};
  std::vector<Logical> logicals{kTrue, kFalse, kFalse};
  std::vector<std::uint32_t> words{0xAu, 0xBu, 0xCu};
};

// m counts the key as well, so m - 1 companions are carried, up to the four there are.
struct CarryCase {
  std::string name;
  int m;
  int carriedExpected;  // how many of the four companions are permuted
};

TEST(SortCarrying, PermutesTheFirstMMinusOneCompanionsWithTheKey) {
  const std::vector<CarryCase> cases{
      {"m of one sorts the key alone", 1, 0},
      {"m of two carries the first companion", 2, 1},
      {"m of four carries three", 4, 3},
      {"m of five carries all four", 5, 4},
      {"an m above five carries all four", 9, 4},
  };
  const Companions original;
  // Sorting the keys (2, 3, 1) takes the third element first, then the first and the second, so
  // (10, 20, 30) becomes (30, 10, 20).
  const Companions permuted{{30, 10, 20}, {0.3f, 0.1f, 0.2f}, {kFalse, kTrue, kFalse}, {0xCu, 0xAu, 0xBu}};
  for (const CarryCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> keys{2, 3, 1};
    // A fresh copy for each row, since the sort changes the companions in place.
    Companions carried = original;
    SortCarrying(keys, carried.integers, carried.reals, carried.logicals, carried.words, 3, c.m);
    EXPECT_EQ(keys, (std::vector<float>{1, 2, 3}));
    // Companions are carried in argument order; those past the limit must come back unchanged even
    // though the keys have moved.
    EXPECT_EQ(carried.integers, c.carriedExpected >= 1 ? permuted.integers : original.integers);
    EXPECT_EQ(carried.reals, c.carriedExpected >= 2 ? permuted.reals : original.reals);
    EXPECT_EQ(carried.logicals, c.carriedExpected >= 3 ? permuted.logicals : original.logicals);
    EXPECT_EQ(carried.words, c.carriedExpected >= 4 ? permuted.words : original.words);
  }
}

// The keys stay unsorted too, unlike with m = 1, which still sorts them.
TEST(SortCarrying, DoesNothingWhenMIsZeroOrLess) {
  for (const int m : {0, -1}) {
    std::vector<float> keys{2, 3, 1};
    std::vector<std::int32_t> companion{1, 2, 3};
    SortCarrying(keys, companion, {}, {}, {}, 3, m);
    EXPECT_EQ(keys, (std::vector<float>{2, 3, 1})) << "m = " << m;
    EXPECT_EQ(companion, (std::vector<std::int32_t>{1, 2, 3})) << "m = " << m;
  }
}

// With m = 1 the empty companions take no part, so their length of 0 must not cut the sort to
// nothing.
TEST(SortCarrying, AcceptsEmptyCompanionsThatAreNotCarried) {
  std::vector<float> keys{2, 3, 1};
  SortCarrying(keys, {}, {}, {}, {}, 3, 1);
  EXPECT_EQ(keys, (std::vector<float>{1, 2, 3}));
}

// With m = 2 the companion takes part, and its two elements limit the sort to the first two keys.
TEST(SortCarrying, ACarriedCompanionShorterThanTheCountLimitsTheSort) {
  std::vector<float> keys{3, 2, 1};
  std::vector<std::int32_t> companion{1, 2};
  SortCarrying(keys, companion, {}, {}, {}, 3, 2);
  EXPECT_EQ(keys, (std::vector<float>{2, 3, 1}));
  EXPECT_EQ(companion, (std::vector<std::int32_t>{2, 1}));
}

}  // namespace
}  // namespace orva
