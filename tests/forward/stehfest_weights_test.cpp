#include "forward/stehfest_weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/diagnostics.h"

namespace orva {
namespace {

// f(t) ~ (ln 2 / t) sum V_i F(i ln 2 / t).
double invert(std::span<const double> v, double (*laplace)(double), double t) {
  double sum = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i) sum += v[i] * laplace(static_cast<double>(i + 1) * std::numbers::ln2 / t);
  return std::numbers::ln2 / t * sum;
}

TEST(StehfestWeights, TheTwelveWeightsAreThePublishedOnesAndSumToZero) {
  CollectedDiagnostics messages;
  const std::array<double, 12> published = {-1.0 / 60,   16.016667,   -1247,       27554.333,
                                            -263280.83,  1324138.7,   -3891705.5,  7053286.3,
                                            -8005336.5,  5552830.5,   -2155507.2,  359251.2};
  const auto& v = stehfestWeights12();
  double sum = 0.0;
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_NEAR(v[i], published[i], 5e-8 * std::abs(published[i]) + 1e-9) << i + 1;
    sum += v[i];
  }
  EXPECT_NEAR(sum, 0.0, 1e-8);  // the transform of a constant has no 1/s part
  std::array<double, 12> computed{};
  ASSERT_TRUE(StehfestWeights(computed, 12, messages));
  EXPECT_EQ(computed, v);
  EXPECT_TRUE(messages.reports().empty());
}

// Twelve terms invert smooth originals to about 1e-4 of their scale.
constexpr double kInversionTolerance = 1e-4;

// Known transform pairs: 1/(s + 1) <- e^-t, 1/s^2 <- t, 1/sqrt(s) <- 1/sqrt(pi t),
// e^-sqrt(s) / s <- erfc(1 / (2 sqrt t)).
TEST(StehfestWeights, InvertLaplaceTransformsWithKnownOriginals) {
  CollectedDiagnostics messages;
  struct Pair {
    std::string name;
    double (*laplace)(double s);
    double (*original)(double t);
  };
  const Pair pairs[] = {
      {"exp", [](double s) { return 1.0 / (s + 1.0); }, [](double t) { return std::exp(-t); }},
      {"ramp", [](double s) { return 1.0 / (s * s); }, [](double t) { return t; }},
      {"inverse root", [](double s) { return 1.0 / std::sqrt(s); },
       [](double t) { return 1.0 / std::sqrt(std::numbers::pi * t); }},
      {"diffusion step", [](double s) { return std::exp(-std::sqrt(s)) / s; },
       [](double t) { return std::erfc(1.0 / (2.0 * std::sqrt(t))); }},
  };
  for (const Pair& pair : pairs) {
    for (const double t : {0.1, 1.0, 10.0}) {
      SCOPED_TRACE(pair.name + " at " + std::to_string(t));
      EXPECT_NEAR(invert(stehfestWeights12(), pair.laplace, t), pair.original(t),
                  kInversionTolerance * std::max(1.0, std::abs(pair.original(t))));
    }
  }
  // The value of the published check: 0.367869 for e^-1.
  EXPECT_NEAR(invert(stehfestWeights12(), pairs[0].laplace, 1.0), 0.367869, 1e-6);
  // A higher order inverts more closely while it keeps digits.
  std::vector<double> v(18);
  ASSERT_TRUE(StehfestWeights(v, 18, messages));
  EXPECT_NEAR(invert(v, pairs[0].laplace, 1.0), std::exp(-1.0), 1e-6);
}

TEST(StehfestWeights, OrdersThatAreOddOrLoseAllDigitsAreRefusedWithAMessage) {
  CollectedDiagnostics messages;
  std::vector<double> v(70, 7.0);
  EXPECT_TRUE(StehfestWeights(v, 24, messages));  // sum |V_i| = 4.0e15, epsilon times that 0.89
  for (const int n : {0, -2, 13}) EXPECT_FALSE(StehfestWeights(v, n, messages)) << n;
  for (const int n : {26, 40, 64, 66}) EXPECT_FALSE(StehfestWeights(v, n, messages)) << n;  // 26: 2e17
  ASSERT_EQ(messages.reports().size(), 7u);
  EXPECT_EQ(messages.reports()[0].text, "Gaver-Stehfest order 0 is not an even number of at least 2");
  EXPECT_EQ(messages.reports()[2].text, "Gaver-Stehfest order 13 is not an even number of at least 2");
  EXPECT_EQ(messages.reports()[3].text, "Gaver-Stehfest order 26 loses all digits in double precision");
  EXPECT_EQ(messages.reports()[6].text, "Gaver-Stehfest order 66 loses all digits in double precision");
  // A refused order leaves the weights as they were.
  std::vector<double> untouched(40, 7.0);
  EXPECT_FALSE(StehfestWeights(untouched, 40, messages));
  EXPECT_EQ(untouched, std::vector<double>(40, 7.0));
  // A span too short for its order is refused.
  std::vector<double> shortSpan(10);
  EXPECT_FALSE(StehfestWeights(shortSpan, 12, messages));
}

}  // namespace
}  // namespace orva
