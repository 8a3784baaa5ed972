#include "forward/random_deviates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orva {
namespace {

std::vector<float> gaussSequence(int seed, int n, RandomState& state) {
  std::vector<float> values;
  for (int k = 0; k < n; ++k) values.push_back(GaussDev(seed, state));
  return values;
}

TEST(RandomDeviates, ANegativeSeedRestartsTheSequenceAndBecomesOne) {
  RandomState state;
  int seed = -7;
  const float first = UniformDev(seed, state);
  EXPECT_EQ(seed, 1);
  const float second = UniformDev(seed, state);
  EXPECT_NE(first, second);
  seed = -7;
  EXPECT_EQ(UniformDev(seed, state), first);
  EXPECT_EQ(UniformDev(seed, state), second);

  // The same for the normal deviates, also when the last pair left its second deviate pending.
  RandomState other;
  const std::vector<float> run1 = gaussSequence(-3, 5, other);
  const std::vector<float> run2 = gaussSequence(-3, 5, other);
  EXPECT_EQ(run1, run2);
  // A different seed gives a different sequence; a fresh state starts like a reset one.
  RandomState fresh;
  EXPECT_NE(gaussSequence(-4, 5, fresh), run1);
  RandomState fresh3;
  EXPECT_EQ(gaussSequence(-3, 5, fresh3), run1);
}

TEST(RandomDeviates, TheSecondDeviateOfAPairCostsNoUniformValue) {
  RandomState gauss, uniform;
  int seed = -1;
  int uniformSeed = -1;
  GaussDev(seed, gauss);
  // The first call drew an even number of uniform values (pairs until one falls inside the
  // circle); the second draws none, so the generators stand where a uniform twin stands after
  // that many draws.
  RandomState probe = gauss;
  GaussDev(seed, gauss);
  EXPECT_EQ(gauss.S1, probe.S1);
  EXPECT_EQ(gauss.S3, probe.S3);
  int draws = 0;
  while (uniform.S1 != gauss.S1 || uniform.S3 != gauss.S3 || !uniform.initialised) {
    UniformDev(uniformSeed, uniform);
    ++draws;
    ASSERT_LT(draws, 100);
  }
  EXPECT_EQ(draws % 2, 0);
  EXPECT_GE(draws, 2);
}

TEST(RandomDeviates, UniformAndNormalDeviatesHaveTheirMoments) {
  constexpr int kCount = 200000;
  RandomState state;
  int seed = -11;
  double sum = 0, squares = 0;
  float smallest = 1, largest = 0;
  for (int k = 0; k < kCount; ++k) {
    const float u = UniformDev(seed, state);
    const double value = u;
    sum += value;
    squares += value * value;
    smallest = std::min(smallest, u);
    largest = std::max(largest, u);
  }
  const double mean = sum / kCount;
  EXPECT_NEAR(mean, 0.5, 0.005);
  EXPECT_NEAR(squares / kCount - mean * mean, 1.0 / 12, 0.002);
  EXPECT_GE(smallest, 0.0f);
  EXPECT_LE(largest, 1.0f);

  // Normal deviates: mean 0, variance 1, no skew, kurtosis 3; 68.3 % within one sigma. The bounds
  // are about five standard errors of each estimate.
  sum = squares = 0;
  double cubes = 0, fourth = 0;
  int withinOne = 0;
  seed = -5;
  for (int k = 0; k < kCount; ++k) {
    const double g = GaussDev(seed, state);
    sum += g;
    squares += g * g;
    cubes += g * g * g;
    fourth += g * g * g * g;
    if (std::abs(g) < 1) ++withinOne;
  }
  EXPECT_NEAR(sum / kCount, 0.0, 0.011);
  EXPECT_NEAR(squares / kCount, 1.0, 0.016);
  EXPECT_NEAR(cubes / kCount, 0.0, 0.03);
  EXPECT_NEAR(fourth / kCount, 3.0, 0.13);
  EXPECT_NEAR(static_cast<double>(withinOne) / kCount, 0.6827, 0.006);
}

TEST(RandomDeviates, AnySeedGivesValuesWithinTheUnitInterval) {
  for (const int seed0 : {-2147483647 - 1, -1000000000, -54774, 54774, 1000000000}) {
    RandomState state;
    int seed = seed0;
    for (int k = 0; k < 1000; ++k) {
      const float u = UniformDev(seed, state);
      ASSERT_GE(u, 0.0f) << "seed " << seed0;
      ASSERT_LE(u, 1.0f) << "seed " << seed0;
    }
  }
}

}  // namespace
}  // namespace orva
