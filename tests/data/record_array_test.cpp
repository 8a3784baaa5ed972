/*
 * Exercises an array of up to three dimensions, indexed from 1, whose storage may be its own,
 * shared with another array, or part of one block made for a whole batch. Storage comes from
 * allocate, or from adding arrays to a batch and then allocating the batch, which serves them
 * together or not at all. After shareFrom two arrays see each other's writes, and the storage
 * lasts until the last of them lets go, while copies are independent. Sizes that are too large are
 * reported through a false return, so the tests check each allocation before touching elements.
 */
#include "data/record_array.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <memory>

namespace orva {
namespace {

TEST(RecordArray, StartsNotAllocatedAndAReleaseOfNothingIsNoError) {
  RecordArray<float> values;
  EXPECT_FALSE(values.isAllocated());
  EXPECT_EQ(values.size(), 0);
  // Extents can be asked for without storage and read as 0, so callers need no isAllocated check
  // first.
  EXPECT_EQ(values.extent(1), 0);
  values.release();
  EXPECT_FALSE(values.isAllocated());
}

TEST(RecordArray, IndexesFromOneWithTheFirstIndexFastest) {
  RecordArray<int> grid;
  ASSERT_TRUE(grid.allocate(3, 2));
  for (int j = 1; j <= 2; ++j) {
    for (int i = 1; i <= 3; ++i) grid(i, j) = 10 * i + j;
  }
  // Each value spells its indices, 21 being i = 2, j = 1. Element (i, j) sits at offset (i - 1) +
  // 3 * (j - 1), so (1, 2) is stored fourth, right after the whole first column.
  const int stored[] = {11, 21, 31, 12, 22, 32};
  ASSERT_EQ(grid.values().size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(grid.values()[static_cast<std::size_t>(k)], stored[k]);

  RecordArray<int> cube;
  ASSERT_TRUE(cube.allocate(2, 3, 4));
  cube(2, 3, 4) = 7;
  // The highest index in all three dimensions must land on the last of the 2 * 3 * 4 = 24
  // elements.
  EXPECT_EQ(cube.values().back(), 7);
  EXPECT_EQ(cube.extent(3), 4);
}

// Being allocated and having elements are separate states: a negative count is taken as 0, and the
// array still counts as allocated. The other extents are kept, so 4 by -1 has a first extent of 4
// and a size of 0.
TEST(RecordArray, ANegativeCountGivesAnAllocatedEmptyArray) {
  RecordArray<float> values;
  ASSERT_TRUE(values.allocate(-5));
  EXPECT_TRUE(values.isAllocated());
  EXPECT_EQ(values.size(), 0);
  ASSERT_TRUE(values.allocate(4, -1));
  EXPECT_EQ(values.size(), 0);
  EXPECT_EQ(values.extent(1), 4);
}

TEST(RecordArray, RefusesAnArrayLargerThanAFileCanHoldWithAStatus) {
  struct Row {
    const char* name;
    int n1, n2, n3;
  };
  // Each row defeats a narrower size check. 65536 * 65536 is 2^32, which wraps to 0 in 32 bits,
  // and INT_MAX cubed is near 2^93, so a product taken in 64 bits would wrap as well.
  const Row rows[] = {
      {"one huge dimension", INT_MAX, 1, 1},
      {"product beyond 2 GiB", 65536, 65536, 1},
      {"three dimensions that overflow 64 bits", INT_MAX, INT_MAX, INT_MAX},
  };
  for (const auto& row : rows) {
    RecordArray<float> values;
    // Gives the array storage first, so the check after the refusal shows that a failed allocate
    // also drops what was held before.
    ASSERT_TRUE(values.allocate(2));
    EXPECT_FALSE(values.allocate(row.n1, row.n2, row.n3)) << row.name;
    EXPECT_FALSE(values.isAllocated()) << row.name;
  }
}

TEST(RecordArray, ACopyIsDeep) {
  RecordArray<float> original;
  // The fourth argument is the value every element starts with.
  ASSERT_TRUE(original.allocate(3, 1, 1, 1.5f));
  RecordArray<float> copy = original;
  copy(1) = 9.0f;
  EXPECT_EQ(original(1), 1.5f);
  EXPECT_FALSE(copy.sharesStorageWith(original));

  RecordArray<float> target;
  ASSERT_TRUE(target.copyFrom(original));
  EXPECT_EQ(target.extent(1), 3);
  target(2) = 4.0f;
  EXPECT_EQ(original(2), 1.5f);
}

TEST(RecordArray, ASharedArrayOutlivesTheReleaseOfItsOwner) {
  // Held by pointer so that the owner can be destroyed before the end of the test, not merely
  // released.
  auto owner = std::make_unique<RecordArray<float>>();
  ASSERT_TRUE(owner->allocate(4, 1, 1, 2.0f));
  RecordArray<float> image;
  image.shareFrom(*owner);
  (*owner)(1) = 5.0f;
  EXPECT_EQ(image(1), 5.0f) << "writes through either are seen by both";

  owner->release();
  owner.reset();
  ASSERT_TRUE(image.isAllocated());
  EXPECT_EQ(image(1), 5.0f);
  EXPECT_EQ(image(4), 2.0f);
}

TEST(RecordArray, ReallocatingGivesFreshStorageAndLeavesTheSharerItsOwn) {
  RecordArray<float> owner;
  ASSERT_TRUE(owner.allocate(2, 1, 1, 1.0f));
  RecordArray<float> image;
  image.shareFrom(owner);
  // Allocating again must not resize the shared block in place, or the other array's extents would
  // no longer match its storage.
  ASSERT_TRUE(owner.allocate(10));
  EXPECT_EQ(image.size(), 2) << "the image keeps the extents its counts describe";
  EXPECT_FALSE(image.sharesStorageWith(owner));
}

TEST(RecordArray, CopyingFromTheStorageItSharesKeepsTheValues) {
  RecordArray<int> owner;
  ASSERT_TRUE(owner.allocate(3, 1, 1, 7));
  RecordArray<int> image;
  image.shareFrom(owner);
  // Source and target share one block here, so the values have to be read before the target lets
  // go of it; afterwards the target has storage of its own.
  ASSERT_TRUE(image.copyFrom(owner));
  EXPECT_FALSE(image.sharesStorageWith(owner));
  EXPECT_EQ(image(3), 7);
}

TEST(RecordArray, CopyResizedKeepsTheLeadingValuesAndZeroesTheRest) {
  RecordArray<float> source;
  ASSERT_TRUE(source.allocate(2, 1, 1, 3.0f));
  RecordArray<float> longer;
  ASSERT_TRUE(copyResized(longer, source, 4));
  ASSERT_EQ(longer.size(), 4);
  EXPECT_EQ(longer(2), 3.0f);
  EXPECT_EQ(longer(3), 0.0f);
  // Source and target are the same array, shrinking from 2 elements to 1, so the leading value
  // must survive the replacement of its own storage.
  ASSERT_TRUE(copyResized(source, source, 1));
  EXPECT_EQ(source.size(), 1);
  EXPECT_EQ(source(1), 3.0f);
}

TEST(RecordArray, ArraysMadeInOneBatchBehaveAsArraysOfTheirOwn) {
  RecordArray<float> values;
  RecordArray<std::int32_t> codes;
  RecordArray<float> grid;
  // Filled with 9 beforehand, so the 0 read after the batch shows that the batch hands out fresh,
  // zeroed storage instead of keeping the old block.
  ASSERT_TRUE(codes.allocate(2, 1, 1, 9));
  RecordArrayBatch batch;
  ASSERT_TRUE(batch.add(values, 3));
  ASSERT_TRUE(batch.add(codes, 1));
  ASSERT_TRUE(batch.add(grid, 2, 2));
  // Adding only registers an array and its extents; the arrays receive their storage here, so they
  // must still exist at this point.
  ASSERT_TRUE(batch.allocate());
  EXPECT_EQ(values.size(), 3);
  EXPECT_EQ(codes.size(), 1) << "an array allocated before takes its place in the batch";
  EXPECT_EQ(codes(1), 0);
  EXPECT_EQ(grid.extent(2), 2);
  values(3) = 1.0f;
  grid(2, 2) = 2.0f;
  EXPECT_EQ(values(3), 1.0f);
  EXPECT_EQ(grid(1, 1), 0.0f) << "writes stay in their own array";

  RecordArray<float> image;
  image.shareFrom(grid);
  values.release();
  grid.release();
  codes.release();
  ASSERT_TRUE(image.isAllocated()) << "the batch lives while any of its arrays does";
  EXPECT_EQ(image(2, 2), 2.0f);

  // Growing the last extent leaves the offsets of existing elements unchanged: (2, 2) is at offset
  // 3 in both shapes, and the new third column is zeroed.
  ASSERT_TRUE(image.resize(2, 3));
  EXPECT_EQ(image(2, 2), 2.0f) << "resizing moves the array into storage of its own";
  EXPECT_EQ(image(1, 3), 0.0f);
}

// A sounding's header sizes a dozen one-element arrays beside its point arrays: in a batch each
// takes its elements and a front of its word and the extents it needs (8 bytes for a vector, 12
// for a matrix), no padding (a database holds millions of them), and a double still lies on its
// own boundary behind a whole front. Released in any order, the batch goes back once.
TEST(RecordArray, ABatchPacksSmallArraysTightlyAndEachKeepsItsValues) {
  RecordArray<float> points;
  std::array<RecordArray<std::int32_t>, 10> sweeps;
  RecordArray<double> wide;
  RecordArrayBatch batch;
  ASSERT_TRUE(batch.add(points, 3, 10));
  for (auto& sweep : sweeps) ASSERT_TRUE(batch.add(sweep, 1));
  ASSERT_TRUE(batch.add(wide, 3));
  ASSERT_TRUE(batch.allocate());
  // Addresses are compared as integers, since subtracting pointers into different arrays is
  // undefined.
  const auto at = [](const auto& array) { return reinterpret_cast<std::uintptr_t>(array.values().data()); };
  // The 30 floats of points take 120 bytes and the front of the next array 8, so the first sweep
  // starts 128 bytes after points. The sweeps then follow one another every 4 + 8 = 12 bytes.
  EXPECT_EQ(at(sweeps[0]) - at(points), 30 * sizeof(float) + 8);
  for (std::size_t i = 1; i < sweeps.size(); ++i) EXPECT_EQ(at(sweeps[i]) - at(sweeps[i - 1]), sizeof(std::int32_t) + 8);
  EXPECT_EQ(at(wide) % alignof(double), 0u);
  // An upper bound and not an exact distance, because the padding before the doubles depends on
  // where the last sweep ends: at most 4 + 16 + 8 = 28 bytes.
  EXPECT_LE(at(wide) - at(sweeps.back()), sizeof(std::int32_t) + 16 + alignof(double));

  points(3, 10) = 1.5f;
  for (std::size_t i = 0; i < sweeps.size(); ++i) sweeps[i](1) = static_cast<std::int32_t>(i + 1);
  wide(3) = 2.25;
  EXPECT_EQ(points(3, 10), 1.5f);
  EXPECT_EQ(points(1, 1), 0.0f);
  for (std::size_t i = 0; i < sweeps.size(); ++i) EXPECT_EQ(sweeps[i](1), static_cast<std::int32_t>(i + 1));
  EXPECT_EQ(wide(3), 2.25);
  EXPECT_EQ(wide(1), 0.0);

  RecordArray<double> kept;
  kept.shareFrom(wide);
  // Every other sweep goes first, then the large arrays, then the remaining sweeps, so the
  // releases follow neither the order of adding nor its reverse.
  for (std::size_t i = 0; i < sweeps.size(); i += 2) sweeps[i].release();
  points.release();
  wide.release();
  for (std::size_t i = 1; i < sweeps.size(); i += 2) sweeps[i].release();
  ASSERT_TRUE(kept.isAllocated()) << "the batch lives while any of its arrays does";
  EXPECT_EQ(kept(3), 2.25);
}

// A batch block's front holds only the extents up to the last one that is not 1: every shape
// still reports its three extents and its size, is indexed by all three indices, and keeps its
// values when copied, resized into storage of its own, or read through another array.
TEST(RecordArray, EveryShapeInABatchKeepsItsExtentsAndIndices) {
  struct Shape {
    int n1, n2, n3;
  };
  // The shapes cover trailing extents of 1, a 1 in the middle that has to be kept because a 2
  // follows it, all ones, and a 0 in each of the three places.
  constexpr std::array<Shape, 8> kShapes{{{5, 1, 1}, {4, 3, 1}, {3, 1, 2}, {2, 3, 4}, {0, 3, 1}, {3, 0, 1},
                                          {1, 1, 1}, {2, 2, 0}}};
  std::array<RecordArray<std::int32_t>, kShapes.size()> arrays;
  RecordArray<double> wide;
  RecordArrayBatch batch;
  for (std::size_t s = 0; s < kShapes.size(); ++s) {
    ASSERT_TRUE(batch.add(arrays[s], kShapes[s].n1, kShapes[s].n2, kShapes[s].n3));
  }
  ASSERT_TRUE(batch.add(wide, 2, 1, 3));
  ASSERT_TRUE(batch.allocate());
  // Gives every element of every shape its own value, as the indices stay below 10: element (2, 3,
  // 4) of shape 3 is 3234. A misplaced read therefore shows which element it hit.
  const auto code = [](std::size_t s, int i, int j, int k) { return static_cast<std::int32_t>(1000 * s + 100 * i + 10 * j + k); };
  for (std::size_t s = 0; s < kShapes.size(); ++s) {
    const Shape& e = kShapes[s];
    for (int k = 1; k <= e.n3; ++k) {
      for (int j = 1; j <= e.n2; ++j) {
        for (int i = 1; i <= e.n1; ++i) arrays[s](i, j, k) = code(s, i, j, k);
      }
    }
  }
  wide(2, 1, 3) = 0.5;
  for (std::size_t s = 0; s < kShapes.size(); ++s) {
    const Shape& e = kShapes[s];
    SCOPED_TRACE(::testing::Message() << e.n1 << " x " << e.n2 << " x " << e.n3);
    RecordArray<std::int32_t> copy = arrays[s];
    RecordArray<std::int32_t> moved;
    moved.shareFrom(arrays[s]);
    // One more layer in the last dimension forces a real resize while existing elements keep their
    // offsets. For 2 x 2 x 0 it turns an empty array into one with four elements.
    ASSERT_TRUE(moved.resize(e.n1, e.n2, e.n3 + 1));
    for (const RecordArray<std::int32_t>* array : {&arrays[s], &copy, &moved}) {
      EXPECT_EQ(array->extent(1), e.n1);
      EXPECT_EQ(array->extent(2), e.n2);
      EXPECT_EQ(array->extent(3), array == &moved ? e.n3 + 1 : e.n3);
    }
    EXPECT_EQ(arrays[s].size(), e.n1 * e.n2 * e.n3);
    EXPECT_EQ(copy.size(), arrays[s].size());
    // Walks the raw storage in step with the loops, which run the first index innermost to match
    // the storage order.
    std::size_t at = 0;
    for (int k = 1; k <= e.n3; ++k) {
      for (int j = 1; j <= e.n2; ++j) {
        for (int i = 1; i <= e.n1; ++i) {
          EXPECT_EQ(arrays[s].values()[at++], code(s, i, j, k)) << "storage order, first index fastest";
          EXPECT_EQ(copy(i, j, k), code(s, i, j, k));
          EXPECT_EQ(moved(i, j, k), code(s, i, j, k));
        }
      }
    }
  }
  EXPECT_EQ(wide.extent(3), 3);
  // Element (2, 1, 3) of a 2 x 1 x 3 array lies at offset 1 + 0 + 2 * 2 = 5, the last of its six
  // values.
  EXPECT_EQ(wide.values()[5], 0.5);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.values().data()) % alignof(double), 0u);
}

TEST(RecordArray, ABatchWithARefusedArrayAllocatesNothing) {
  RecordArray<float> kept;
  ASSERT_TRUE(kept.allocate(2, 1, 1, 4.0f));
  RecordArray<float> huge;
  RecordArrayBatch batch;
  // Accepted, yet it changes nothing by itself: the array still has its 2 elements after the batch
  // fails.
  ASSERT_TRUE(batch.add(kept, 5));
  EXPECT_FALSE(batch.add(huge, INT_MAX, 2));
  // One refused array makes the whole batch fail, even though the other one was accepted, so
  // callers never get a partly allocated set.
  EXPECT_FALSE(batch.allocate());
  EXPECT_EQ(kept.size(), 2) << "the arrays stay as they were";
  EXPECT_EQ(kept(1), 4.0f);
  EXPECT_FALSE(huge.isAllocated());
}

TEST(RecordArray, ReservedRoomKeepsTheValuesWhileTheArrayGrows) {
  RecordArray<int> names;
  ASSERT_TRUE(names.allocate(1, 1, 1, 5));
  for (int n = 2; n <= 40; ++n) {
    ASSERT_TRUE(names.reserve(n));
    // The last argument fills only the elements the resize adds, so each step writes n at place n
    // and leaves earlier ones alone; that is why place 39 still reads 39 at the end.
    ASSERT_TRUE(names.resize(n, 1, 1, n));
  }
  EXPECT_EQ(names(1), 5);
  EXPECT_EQ(names(40), 40);
  RecordArray<int> copy = names;
  // A copy takes the size in use, whatever room was reserved in the source.
  EXPECT_EQ(copy.size(), 40);
  EXPECT_EQ(copy(39), 39);
}

}  // namespace
}  // namespace orva
