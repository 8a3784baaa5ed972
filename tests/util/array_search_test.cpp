/*
 * Pins down the results of the search functions over float arrays and of the index wrapping.
 * Positions are 1-based throughout, which leaves 0 or -1 free to report that nothing was found.
 * The tables concentrate on the edges where the functions differ from each other: equality with a
 * table element, NaN, very large values, and counts that do not match the array.
 */
#include "tests/support/special_floats.h"
#include "util/array_search.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;
using testing_support::kInfinity;

// Shared by both locate tests; expected is a 1-based insertion position, or 0 when there is none.
struct LocateCase {
  std::string name;
  std::vector<float> table;
  int n;
  float x;
  int expected;
};

// The ends are not treated alike. In (1, 2, 3) a value equal to the first gives 1 and one equal to
// the inner 2 gives 2, but one equal to the last gives 4, the same as a value above the table. The
// direction matters for a constant table: 1 in (2, 2, 2) gives 4 because the table counts as
// descending; as an ascending one it would give 1.
TEST(LocateIndex, GivesTheInsertionPositionInAMonotonicTable) {
  const std::vector<LocateCase> cases{
      {"ascending, below the first", {1, 2, 3}, 3, 0.5f, 1},
      {"ascending, equal to the first", {1, 2, 3}, 3, 1, 1},
      {"ascending, between the first two", {1, 2, 3}, 3, 1.5f, 2},
      {"ascending, equal to an inner element", {1, 2, 3}, 3, 2, 2},
      {"ascending, equal to the last", {1, 2, 3}, 3, 3, 4},
      {"ascending, above the last", {1, 2, 3}, 3, 9, 4},
      {"descending, equal to the first", {3, 2, 1}, 3, 3, 1},
      {"descending, above the first", {3, 2, 1}, 3, 7, 1},
      {"descending, between the first two", {3, 2, 1}, 3, 2.5f, 2},
      {"descending, equal to an inner element", {3, 2, 1}, 3, 2, 2},
      {"descending, equal to the last", {3, 2, 1}, 3, 1, 4},
      {"a single element counts as ascending", {5}, 1, 6, 2},
      {"a single element, below it", {5}, 1, 4, 1},
      {"a constant table counts as descending", {2, 2, 2}, 3, 1, 4},
      {"the count limits the table", {1, 2, 3}, 2, 2.5f, 3},
      {"a count beyond the array uses what exists", {1, 2, 3}, 9, 9, 4},
      {"a zero count gives one", {1, 2, 3}, 0, 5, 1},
      {"a negative count gives one", {1, 2, 3}, -1, 5, 1},
      {"a NaN qualifies nowhere", {1, 2, 3}, 3, kNaN, 0},
      {"a NaN qualifies nowhere in a descending table", {3, 2, 1}, 3, kNaN, 0},
  };
  for (const LocateCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocateIndex(c.table, c.n, c.x), c.expected);
  }
}

// Here 0 has two meanings, a value already in the table and a NaN, so a caller cannot tell them
// apart by the result. Unlike LocateIndex, equality with the last element gives 0 and not n + 1.
TEST(LocateNewIndex, GivesTheInsertionPositionOrZeroForAnExistingValue) {
  const std::vector<LocateCase> cases{
      {"ascending, equal to the first", {1, 2, 3}, 3, 1, 0},
      {"ascending, equal to an inner element", {1, 2, 3}, 3, 2, 0},
      {"ascending, equal to the last", {1, 2, 3}, 3, 3, 0},
      {"ascending, below the first", {1, 2, 3}, 3, 0, 1},
      {"ascending, between the first two", {1, 2, 3}, 3, 1.5f, 2},
      {"ascending, between the last two", {1, 2, 3}, 3, 2.5f, 3},
      {"ascending, above the last", {1, 2, 3}, 3, 3.5f, 4},
      {"descending, above the first", {3, 2, 1}, 3, 4, 1},
      {"descending, between the first two", {3, 2, 1}, 3, 2.5f, 2},
      {"descending, equal to an inner element", {3, 2, 1}, 3, 2, 0},
      {"descending, below the last", {3, 2, 1}, 3, 0.5f, 4},
      {"a single element, equal to it", {5}, 1, 5, 0},
      {"a single element, above it", {5}, 1, 6, 2},
      {"a zero count gives one", {1, 2, 3}, 0, 2, 1},
      {"a count beyond the array uses what exists", {1, 2, 3}, 5, 3.5f, 4},
      {"a NaN qualifies nowhere", {1, 2, 3}, 3, kNaN, 0},
  };
  for (const LocateCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LocateNewIndex(c.table, c.n, c.x), c.expected);
  }
}

struct CountCase {
  std::string name;
  std::vector<float> a;
  int n;
  int expected;
};

// The limit lies at 1e20, and that value itself already stops the count. NaN has to stop it as
// well, so the condition must ask whether a value is below the limit; asking whether it is at or
// above the limit would let NaN through. Later valid values do not resume the count: (5, 1e20, 6)
// gives 1.
TEST(CountLeadingValid, CountsUpToTheFirstValueNotBelowTheMissingValue) {
  const std::vector<CountCase> cases{
      {"the missing value stops the count", {5, 1e20f, 6}, 3, 1},
      {"a missing first value gives zero", {1e20f}, 1, 0},
      {"a larger value stops the count too", {1, 2, 3e20f}, 3, 2},
      {"a NaN stops the count", {1, kNaN, 2}, 3, 1},
      {"infinity stops the count", {1, kInfinity}, 2, 1},
      {"an ordinary dummy counts", {1, 2e10f}, 2, 2},
      {"all valid", {1, 2, 3}, 3, 3},
      {"the count limits the result", {1, 2, 3}, 2, 2},
      {"a count beyond the array counts what exists", {1, 2, 3}, 8, 3},
      {"a zero count gives zero", {1, 2, 3}, 0, 0},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountLeadingValid(c.a, c.n), c.expected);
  }
}

// Two expected results are needed because a failed search gives -1 from FindNearest and 0 from
// NearestIndex, and because they give up at different distances.
struct NearestCase {
  std::string name;
  std::vector<float> a;
  int n;
  float x;
  int expectedFindNearest;
  int expectedNearestIndex;
};

// For x = 4 the distances to (1, 5, 9) are 3, 1 and 5, so the result is 2. For x = 3 both 1 and 5
// lie 2 away, and the first is kept, so a later element must be strictly nearer to win. A distance
// of 3e20 is still accepted by NearestIndex but no longer by FindNearest.
TEST(NearestElement, FindsTheFirstElementAtTheSmallestDistance) {
  const std::vector<NearestCase> cases{
      {"the nearest inner element", {1, 5, 9}, 3, 4, 2, 2},
      {"the nearest is the last", {1, 5, 9}, 3, 100, 3, 3},
      {"a tie keeps the first", {1, 5, 9}, 3, 3, 1, 1},
      {"an exact hit", {1, 5, 9}, 3, 9, 3, 3},
      {"a NaN element is never nearest", {kNaN, 5}, 2, 0, 2, 2},
      {"the count limits the search", {1, 5, 9}, 2, 100, 2, 2},
      {"a count beyond the array searches what exists", {1, 5, 9}, 7, 100, 3, 3},
      {"a zero count finds nothing", {1, 5, 9}, 0, 4, -1, 0},
      {"distances from 1e20 are found by the wider search only", {3e20f}, 1, 0, -1, 1},
      {"distances from 1e30 are found by neither", {3e30f}, 1, 0, -1, 0},
      {"a NaN x finds nothing", {1, 5}, 2, kNaN, -1, 0},
  };
  for (const NearestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The two functions take their arguments in different orders: x comes first here and last in
    // the next call.
    EXPECT_EQ(FindNearest(c.x, c.a, c.n), c.expectedFindNearest);
    EXPECT_EQ(NearestIndex(c.a, c.n, c.x), c.expectedNearestIndex);
  }
}

struct WrapCase {
  std::string name;
  int i;
  int n;
  int expected;
};

// Multiples of n end at n and not at 0, which a bare remainder would give: 6 with n = 3 stays at
// 3, and 7 goes to 4 and then 1. INT_MAX is odd, so with n = 2 it ends at 1.
TEST(WrapIndex, SubtractsNUntilTheIndexIsAtMostN) {
  const std::vector<WrapCase> cases{
      {"twice round", 7, 3, 1},
      {"onto n itself", 6, 3, 3},
      {"just past n", 4, 3, 1},
      {"n itself stays", 3, 3, 3},
      {"zero stays", 0, 3, 0},
      {"a negative index stays", -4, 3, -4},
      {"n of one wraps everything to one", 99, 1, 1},
      {"the largest index with n of two", INT_MAX, 2, 1},
      {"the largest index with the largest n", INT_MAX, INT_MAX, INT_MAX},
      // With n < 1 no number of subtractions would do; the index is returned as it is.
      {"n of zero leaves the index", 5, 0, 5},
      {"a negative n leaves the index", 5, -2, 5},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WrapIndex(c.i, c.n), c.expected);
  }
}

// The plain loop serves as the reference. It ends because n is at least 1, and it leaves indices
// from -5 to n untouched, so the range covers both the unchanged and the wrapped ones.
TEST(WrapIndex, AgreesWithRepeatedSubtraction) {
  for (int n = 1; n <= 7; ++n) {
    for (int i = -5; i <= 60; ++i) {
      int wrapped = i;
      while (wrapped > n) wrapped -= n;
      EXPECT_EQ(WrapIndex(i, n), wrapped) << "i = " << i << ", n = " << n;
    }
  }
}

}  // namespace
}  // namespace orva
