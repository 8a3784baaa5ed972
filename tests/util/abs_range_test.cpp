/*
 * Runs a table of inputs through AbsRange, which narrows the caller's vmin and vmax to the
 * magnitudes of the values it accepts. In these rows 0, NaN, 1e-16 and 2e15 are passed over.
 */
#include "util/abs_range.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

TEST(AbsRange, TakesTheMagnitudesOfUsableValuesOnly) {
  struct Row {
    std::string name;
    std::vector<float> values;
    int n;
    float vmin;
    float vmax;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {"signs do not matter", {-3.0f, 2.0f, -0.5f}, 3, 0.5f, 3.0f},
      {"zeros, NaN and extremes are skipped", {0.0f, nan, 1e-16f, 2e15f, 4.0f}, 5, 4.0f, 4.0f},
      {"only the first n values", {1.0f, 2.0f, 100.0f}, 2, 1.0f, 2.0f},
      {"no usable value keeps the starting values", {0.0f, nan}, 2, 1e30f, -1e30f},
      {"a count beyond the array is clamped", {7.0f}, 5, 7.0f, 7.0f},
      {"a count of 0", {7.0f}, 0, 1e30f, -1e30f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The range starts inverted, so the first usable magnitude replaces both ends; a row with
    // nothing usable expects these two values back.
    float vmin = 1e30f;
    float vmax = -1e30f;
    AbsRange(row.values, row.n, vmin, vmax);
    EXPECT_EQ(vmin, row.vmin);
    EXPECT_EQ(vmax, row.vmax);
  }
}

}  // namespace
}  // namespace orva
