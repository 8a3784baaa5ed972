/*
 * Checks the resolution matrix R = (N + damping I)^-1 N that InverseStats works out from a normal
 * matrix N. The helper fills a workspace, runs the calculation and returns the packed upper
 * triangle, which the tests compare with values worked by hand.
 */
#include "inversion/inverse_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

// Single-precision elimination of small, well-conditioned systems.
constexpr double kResolutionTolerance = 1e-6;

std::vector<float> resolutionOf(const std::vector<float>& normal, int np, float damping) {
  IterationWorkspace work;
  EXPECT_TRUE(sizeIterationWorkspace(work, 1, np, false));
  work.normalMatrix = normal;
  // Starts as false so that the check below proves InverseStats set it.
  bool present = false;
  InverseStats(damping, present, np, work);
  EXPECT_TRUE(present);
  return work.packedResolution;
}

TEST(InverseStats, GivesThePackedResolutionOfAKnownNormalMatrix) {
  struct Row {
    std::string name;
    int np;
    std::vector<float> normal;  // row by row
    float damping;
    std::vector<double> packed;  // R(1,1), R(1,2), R(2,2), R(1,3), ...
  };
  const Row rows[] = {
      {"diagonal: N/(N + damping)", 2, {4, 0, 0, 1}, 1.0f, {0.8, 0.0, 0.5}},
      {"a negative damping counts as its magnitude", 2, {4, 0, 0, 1}, -1.0f, {0.8, 0.0, 0.5}},
      // N = [[2, 1], [1, 2]], damping 1: (N + I)^-1 N = [[5/8, 1/8], [1/8, 5/8]].
      {"coupled parameters", 2, {2, 1, 1, 2}, 1.0f, {0.625, 0.125, 0.625}},
      {"no damping: fully resolved", 3, {3, 1, 0, 1, 3, 1, 0, 1, 3}, 0.0f, {1, 0, 1, 0, 0, 1}},
      {"a parameter without data: unresolved", 2, {4, 0, 0, 0}, 1.0f, {0.8, 0.0, 0.0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<float> packed = resolutionOf(row.normal, row.np, row.damping);
    ASSERT_EQ(packed.size(), row.packed.size());
    for (std::size_t k = 0; k < packed.size(); ++k) EXPECT_NEAR(packed[k], row.packed[k], kResolutionTolerance) << k;
  }
}

// Column j starts after the j(j-1)/2 entries of the columns before it, counted from 0. R(3,3) is
// thus at 3 + 2 = 5.
TEST(InverseStats, PacksTheUpperTriangleColumnByColumn) {
  EXPECT_EQ(packedIndex(1, 1), 0);
  EXPECT_EQ(packedIndex(1, 2), 1);
  EXPECT_EQ(packedIndex(2, 2), 2);
  EXPECT_EQ(packedIndex(1, 3), 3);
  EXPECT_EQ(packedIndex(3, 3), 5);
}

// With no data and no damping the matrix to be solved is singular. The result must be zeros, not
// NaN, and still be reported as present.
TEST(InverseStats, AnEmptySystemGivesAllZeros) {
  for (float value : resolutionOf({0, 0, 0, 0}, 2, 0.0f)) EXPECT_EQ(value, 0.0f);
}

}  // namespace
}  // namespace orva
