#include "forward/coincident_half_space_pair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orva {
namespace {

// The kernel of the first layer's half-space against one of x times its conductivity tends to this.
double logLimit(double x) { return std::log(x) / (4.0 * std::numbers::pi); }

TEST(CoincidentHalfSpacePair, AgreesWithThePairsTransformFromLowToHighFrequency) {
  const CoincidentHalfSpacePair& pair = coincidentHalfSpacePair();
  int compared = 0;
  for (const double x : {0.5, 1e-2, 2e-5, 1e-8}) {
    for (double logB = -20.0; logB <= 30.0; logB += 0.37) {
      const double b = std::exp(logB);
      if (!pair.covers(x, b)) continue;
      ++compared;
      EXPECT_NEAR(pair(x, b), TransformedHalfSpacePair(x, b, 1e-7), 1e-7 * std::abs(logLimit(x))) << "x " << x << ", ln b " << logB;
    }
  }
  EXPECT_GT(compared, 400);
}

TEST(CoincidentHalfSpacePair, VanishesAtLowFrequencyAndTendsToTheLogOfTheRatioAtHigh) {
  const CoincidentHalfSpacePair& pair = coincidentHalfSpacePair();
  for (const double x : {0.1, 1e-4}) {
    EXPECT_NEAR(pair(x, 1e-9), 0.0, 1e-9) << x;
    // The first layer's own term falls to its limit as 1/sqrt(b), the reference's at x b.
    EXPECT_NEAR(pair(x, 1e16), logLimit(x), 1e-6) << x;
  }
  EXPECT_FALSE(pair.covers(1e-4, 1e-13));  // x b below the grid
  EXPECT_FALSE(pair.covers(0.5, 1e20));    // b above it
}

}  // namespace
}  // namespace orva
