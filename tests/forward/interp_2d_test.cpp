#include "forward/interp_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/no_value.h"

namespace orva {
namespace {

// z = 2 x + 10 y on x = 1, 2, 4 and y = 10, 20 (column by column), and the same table on
// decreasing axes.
const std::vector<float> kX = {1, 2, 4};
const std::vector<float> kY = {10, 20};
const std::vector<float> kPlane = {102, 104, 108, 202, 204, 208};
const std::vector<float> kXDown = {4, 2, 1};
const std::vector<float> kYDown = {20, 10};
const std::vector<float> kPlaneDown = {208, 204, 202, 108, 104, 102};

TEST(Interp2D, ReproducesAPlaneAtNodesBetweenThemAndBeyondOnEitherOrdering) {
  struct Point {
    float x, y;
  };
  const Point points[] = {{1, 10}, {4, 20}, {2, 20}, {1.5f, 12}, {3, 17}, {0, 5}, {6, 25}, {5, 10}};
  for (const Point& p : points) {
    const float expected = 2 * p.x + 10 * p.y;
    EXPECT_FLOAT_EQ(Interp2D(kPlane, 3, 2, kX, kY, p.x, p.y), expected) << p.x << " " << p.y;
    EXPECT_FLOAT_EQ(Interp2D(kPlaneDown, 3, 2, kXDown, kYDown, p.x, p.y), expected) << p.x << " " << p.y;
  }
}

TEST(Interp2D, AMissingCornerGivesWayToTheNearerNeighbourOnItsRow) {
  std::vector<float> z = kPlane;
  z[0] = kMissingValue;  // (1, 10)
  // Nearer to x = 2 on the first row: its value; along y the second row is complete.
  EXPECT_FLOAT_EQ(Interp2D(z, 3, 2, kX, kY, 1.8f, 10), 104);
  EXPECT_FLOAT_EQ(Interp2D(z, 3, 2, kX, kY, 1.8f, 15), (104 + 203.6f) / 2);
  // Nearer to the missing corner: missing.
  EXPECT_TRUE(isDummy(Interp2D(z, 3, 2, kX, kY, 1.2f, 10)));
  // Along y the same rule: nearer the complete row it is taken, and a node of that row is exact.
  EXPECT_FLOAT_EQ(Interp2D(z, 3, 2, kX, kY, 1.2f, 20), 202.4f);
  EXPECT_FLOAT_EQ(Interp2D(z, 3, 2, kX, kY, 1.2f, 16), 202.4f);
  EXPECT_TRUE(isDummy(Interp2D(z, 3, 2, kX, kY, 1.2f, 14)));
}

TEST(Interp2D, SmallAndDegenerateTablesHaveSoundAnswers) {
  EXPECT_EQ(Interp2D(kPlane, 0, 2, kX, kY, 2, 15), 0.0f);
  EXPECT_EQ(Interp2D({}, 3, 2, kX, kY, 2, 15), 0.0f);
  const std::vector<float> one = {7};
  EXPECT_EQ(Interp2D(one, 1, 1, one, one, 3, 4), 7.0f);
  // One abscissa along y: a line along x; one along x: a line along y.
  EXPECT_FLOAT_EQ(Interp2D(kPlane, 3, 1, kX, kY, 3, 99), 106);
  const std::vector<float> column = {102, 202};
  EXPECT_FLOAT_EQ(Interp2D(column, 1, 2, kX, kY, 99, 15), 152);
  // Repeated abscissae are passed over.
  const std::vector<float> repeated = {1, 1, 2, 4, 4};
  const std::vector<float> line = {2, 2, 4, 8, 8};
  EXPECT_FLOAT_EQ(Interp2D(line, 5, 1, repeated, kY, 0.5f, 10), 1);
  EXPECT_FLOAT_EQ(Interp2D(line, 5, 1, repeated, kY, 5, 10), 10);
  // Counts beyond the arrays are clamped; a short table drops its last column.
  EXPECT_FLOAT_EQ(Interp2D(kPlane, 9, 2, kX, kY, 3, 15), 156);
  const std::vector<float> firstRowOnly(kPlane.begin(), kPlane.begin() + 3);
  EXPECT_FLOAT_EQ(Interp2D(firstRowOnly, 3, 2, kX, kY, 3, 15), 106);
}

}  // namespace
}  // namespace orva
