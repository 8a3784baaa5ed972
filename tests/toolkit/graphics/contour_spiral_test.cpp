// The search order of the regular-grid contours: a rectangular spiral that visits every node once.

#include "toolkit/graphics/contour_spiral.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>
#include <vector>

namespace orva {
namespace {

using Node = std::pair<int, int>;

// The size test lets the walk run to nx * ny + 1 nodes, one more than the grid holds. A spiral
// that never reports its end therefore stops with a wrong length, which the size checks catch,
// instead of looping for ever.
std::vector<Node> walk(int nx, int ny, int i, int j) {
  ContourSpiral spiral(nx, ny, i, j);
  std::vector<Node> order;
  int ni = 0, nj = 0;
  while (spiral.next(ni, nj) && order.size() <= static_cast<std::size_t>(nx * ny)) order.emplace_back(ni, nj);
  return order;
}

TEST(ContourSpiral, FromTheFirstNodeOfAFourByThreeGrid) {
  // Starting in a corner, the winding also passes positions outside the grid, such as column 0
  // after (1, 2). These must not show up in the order, so (3, 1) follows directly.
  EXPECT_THAT(walk(4, 3, 1, 1), testing::ElementsAre(Node{1, 1}, Node{2, 1}, Node{2, 2}, Node{1, 2}, Node{3, 1},
                                                     Node{3, 2}, Node{3, 3}, Node{2, 3}, Node{1, 3}, Node{4, 1},
                                                     Node{4, 2}, Node{4, 3}));
}

TEST(ContourSpiral, LegsGrowAroundAnInnerStart) {
  const std::vector<Node> order = walk(5, 5, 3, 3);
  ASSERT_GE(order.size(), 9U);
  // The legs are 1 right, 1 up, 2 left, 2 down, then the first two steps of the next leg to the
  // right.
  EXPECT_THAT(std::vector<Node>(order.begin(), order.begin() + 9),
              testing::ElementsAre(Node{3, 3}, Node{4, 3}, Node{4, 4}, Node{3, 4}, Node{2, 4}, Node{2, 3}, Node{2, 2},
                                   Node{3, 2}, Node{4, 2}));
}

TEST(ContourSpiral, VisitsEveryNodeOnceFromEveryStart) {
  for (int nx = 1; nx <= 6; ++nx) {
    for (int ny = 1; ny <= 6; ++ny) {
      for (int i = 1; i <= nx; ++i) {
        for (int j = 1; j <= ny; ++j) {
          const std::vector<Node> order = walk(nx, ny, i, j);
          // The set drops repeated nodes, so equal sizes mean that none came twice.
          const std::set<Node> distinct(order.begin(), order.end());
          EXPECT_EQ(order.size(), static_cast<std::size_t>(nx * ny)) << nx << "x" << ny << " from " << i << "," << j;
          EXPECT_EQ(distinct.size(), order.size()) << nx << "x" << ny << " from " << i << "," << j;
          EXPECT_EQ(order.front(), (Node{i, j}));
        }
      }
    }
  }
}

}  // namespace
}  // namespace orva
