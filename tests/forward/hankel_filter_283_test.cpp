#include "forward/hankel_filter_283.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace orva {
namespace {

static_assert(J01Filter283.size() == 2 * 283, "two halves of 283 weights");

// The published check values are single-precision renderings of the weights (stored scaled by
// 1e20 in single precision), so they agree with the 8-digit weights to a float's precision.
constexpr double kSinglePrecisionRendering = 1e-7;  // relative

struct CheckValue {
  std::string name;
  int order;
  int index;       // 1..283 within the half
  double weight;   // true weight
};

TEST(Filter283, WeightsMatchEveryPublishedCheckValue) {
  const CheckValue rows[] = {
      {"J0 first", 0, 1, 2.19691008e-11},     {"J0 second", 0, 2, 4.12011594e-09},
      {"J0 third", 0, 3, -6.13229789e-09},    {"J0 middle", 0, 141, 0.382737183},
      {"J0 largest", 0, 143, -0.473426353},   {"J0 last", 0, 283, -1.70648720e-13},
      {"J1 first", 1, 1, -4.21297148e-16},    {"J1 second", 1, 2, 5.36670312e-15},
      {"J1 middle", 1, 141, -0.182805287},    {"J1 largest", 1, 142, 0.470146334},
      {"J1 last", 1, 283, -8.27409357e-11},
  };
  for (const CheckValue& row : rows) {
    SCOPED_TRACE(row.name);
    const double stored = filter283Weights(row.order)[row.index - 1];
    EXPECT_NEAR(stored, row.weight, std::abs(row.weight) * kSinglePrecisionRendering);
    // The same weight seen through the joined table: J1 weight k sits at entry 283 + k.
    EXPECT_EQ(J01Filter283[row.order * 283 + row.index - 1], stored);
  }
}

TEST(Filter283, EachHalfSumsToOneAsPublished) {
  // The published 8-digit weights sum to 0.99999997; a lost or mistyped weight moves the sum by
  // far more than the rounding of 283 eight-digit numbers.
  constexpr double kPublishedSum = 0.99999997;
  constexpr double kRoundingOfTheDigits = 3e-8;
  for (int order : {0, 1}) {
    SCOPED_TRACE(order);
    const auto weights = filter283Weights(order);
    EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0), kPublishedSum, kRoundingOfTheDigits);
  }
}

TEST(Filter283, NoWeightIsMissing) {
  // A table padded with zeros (a weight lost in transcription) would leave a zero somewhere.
  EXPECT_EQ(std::count(J01Filter283.begin(), J01Filter283.end(), 0.0), 0);
}

TEST(Filter283, LargestWeightsLieWhereThePublicationPutsThem) {
  for (auto [order, index] : {std::pair{0, 143}, std::pair{1, 142}}) {
    const auto weights = filter283Weights(order);
    const auto largest = std::max_element(weights.begin(), weights.end(),
                                          [](double a, double b) { return std::abs(a) < std::abs(b); });
    EXPECT_EQ(largest - weights.begin() + 1, index) << "order " << order;
  }
}

TEST(Filter283, AbscissaeStepByTheFilterSpacing) {
  constexpr double kB = 3.0;  // m
  EXPECT_DOUBLE_EQ(filter283Abscissa(141, kB), std::exp(0.2 * 141 - 26.30668) / kB);
  EXPECT_DOUBLE_EQ(filter283Abscissa(2, kB) / filter283Abscissa(1, kB), kFilter283StepUp);
  EXPECT_DOUBLE_EQ(kFilter283StepUp * kFilter283StepDown, 1.0);
}

// The full 283-term sum of two transform pairs with closed forms (r = b):
//   integral lambda e^(-lambda^2) J0(lambda r) dlambda = e^(-r^2/4) / 2,
//   integral lambda^2 e^(-lambda^2) J1(lambda r) dlambda = (r/4) e^(-r^2/4).
// A mistyped weight near the middle of either half spoils these at once.
TEST(Filter283, FullSumsReproduceGaussianTransformPairs) {
  constexpr double kFilterAccuracy = 1e-5;  // absolute; the filter's own error on these pairs
  for (double r : {0.5, 1.0, 1.5, 2.0}) {
    SCOPED_TRACE(r);
    double j0Sum = 0.0;
    double j1Sum = 0.0;
    for (int i = 1; i <= kFilter283Points; ++i) {
      const double lambda = filter283Abscissa(i, r);
      j0Sum += filter283Weights(0)[i - 1] * lambda * std::exp(-lambda * lambda);
      j1Sum += filter283Weights(1)[i - 1] * lambda * lambda * std::exp(-lambda * lambda);
    }
    EXPECT_NEAR(j0Sum / r, 0.5 * std::exp(-r * r / 4), kFilterAccuracy);
    EXPECT_NEAR(j1Sum / r, r / 4 * std::exp(-r * r / 4), kFilterAccuracy);
  }
}

}  // namespace
}  // namespace orva
