/*
 * Checks EmsDepthRoot against a table of depths for dipole spacing, height and orientation. The
 * rows also cover an unknown orientation character and a spacing of zero or less, which yields
 * 1e20.
 */
#include "data/ems_depth_root.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

TEST(EmsDepthRoot, GivesTheDepthOfInvestigationOfEachDipole) {
  struct Row {
    std::string name;
    float spacing, height;
    char orientation;
    float depth;
  };
  const Row rows[] = {
      {"horizontal, on the ground", 10.0f, 0.0f, 'H', 5.876f},
      {"vertical, on the ground", 10.0f, 0.0f, 'V', 12.638f},
      {"horizontal, 1 above", 10.0f, 1.0f, 'H', 6.536f},
      {"vertical, 1 above", 10.0f, 1.0f, 'V', 11.927f},
      {"twice the spacing, twice the depth", 20.0f, 0.0f, 'V', 25.277f},
      {"any other character is the horizontal dipole", 10.0f, 0.0f, 'x', 5.876f},
      {"no spacing gives the no-value marker", 0.0f, 1.0f, 'V', 1e20f},
      {"a negative spacing too", -5.0f, 0.0f, 'H', 1e20f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The tolerance is relative: about 0.003 at a depth of 5.876, and wide enough for float
    // rounding at 1e20.
    EXPECT_NEAR(EmsDepthRoot(row.spacing, row.height, row.orientation), row.depth, 5e-4f * row.depth);
  }
}

}  // namespace
}  // namespace orva
