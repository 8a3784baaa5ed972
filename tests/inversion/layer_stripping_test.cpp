#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "inversion/layer_stripping.h"

namespace orva {
namespace {

// The resistivity transform of a layered earth by Pekeris' recurrence from the bottom up:
// T_n = rho_n; T_j = (T_j+1 + rho_j tanh(lambda h_j)) / (1 + T_j+1 tanh(lambda h_j) / rho_j).
double layeredTransform(const std::vector<double>& rho, const std::vector<double>& h, double lambda) {
  double t = rho.back();
  for (std::size_t j = h.size(); j-- > 0;) {
    const double th = std::tanh(lambda * h[j]);
    t = (t + rho[j] * th) / (1.0 + t * th / rho[j]);
  }
  return t;
}

// Transform values at 6 points per decade from lambda1 down over the given decades.
std::vector<float> sampledTransform(const std::vector<double>& rho, const std::vector<double>& h, double lambda1,
                                    int points) {
  std::vector<float> t;
  for (int i = 0; i < points; ++i) {
    t.push_back(static_cast<float>(layeredTransform(rho, h, lambda1 * std::pow(10.0, -i / 6.0))));
  }
  return t;
}

const float kRatio = std::pow(10.0f, 1.0f / 6.0f);

TEST(StripLayers, RecoversTheLayersOfAnExactTransform) {
  struct Row {
    const char* name;
    std::vector<double> rho;
    std::vector<double> h;
    double tolerance;  // relative
  };
  const Row rows[] = {
      {"a conductive layer below", {100.0, 10.0}, {10.0}, 0.01},
      {"a resistive layer below", {10.0, 100.0}, {10.0}, 0.01},
      {"three layers (a thin resistive layer: its rho h trades)", {50.0, 500.0, 20.0}, {3.0, 40.0}, 0.04},
  };
  const double lambda1 = 1.0 / (1.89 * 0.5);
  for (const Row& row : rows) {
    const std::vector<float> t = sampledTransform(row.rho, row.h, lambda1, 30);
    StrippedLayers layers;
    ASSERT_TRUE(stripLayers(t, static_cast<float>(lambda1), kRatio, t.front(), layers)) << row.name;
    ASSERT_EQ(layers.resistivities.size(), row.rho.size()) << row.name;
    ASSERT_EQ(layers.thicknesses.size(), row.h.size()) << row.name;
    for (std::size_t j = 0; j < row.rho.size(); ++j) {
      EXPECT_NEAR(double{layers.resistivities[j]} / row.rho[j], 1.0, row.tolerance) << row.name << " layer " << j;
    }
    for (std::size_t j = 0; j < row.h.size(); ++j) {
      EXPECT_NEAR(double{layers.thicknesses[j]} / row.h[j], 1.0, row.tolerance) << row.name << " thickness " << j;
    }
  }
}

TEST(StripLayers, CutsAnImpossibleReflectionToAContrastOf99) {
  // A transform of the two-layer form with k = 1.5, which no earth has, sampled where it is still
  // finite: the fit finds k >= 1, which becomes 0.98, so the layer below gets 99 times the
  // resistivity above.
  const double k = 1.5;
  const double h = 5.0;
  std::vector<float> t;
  for (int i = 0; i < 8; ++i) {
    const double e = k * std::exp(-2.0 * h * std::pow(10.0, -i / 6.0));
    t.push_back(static_cast<float>((1.0 + e) / (1.0 - e)));
  }
  StrippedLayers layers;
  ASSERT_TRUE(stripLayers(t, 1.0f, kRatio, 1.0f, layers));
  ASSERT_EQ(layers.resistivities.size(), 2u);
  EXPECT_NEAR(layers.resistivities[1] / layers.resistivities[0], 99.0f, 1e-3f);
}

TEST(StripLayers, EndsAtFourteenLayers) {
  // A staircase of twenty layers, each three times as resistive as the one above and ten times as
  // thick: a step of the transform every decade.
  std::vector<double> rho = {1.0};
  std::vector<double> h;
  for (int j = 1; j < 20; ++j) {
    rho.push_back(3.0 * rho.back());
    h.push_back(std::pow(10.0, j - 1));
  }
  const std::vector<float> t = sampledTransform(rho, h, 10.0, 6 * 22);
  StrippedLayers layers;
  ASSERT_TRUE(stripLayers(t, 10.0f, kRatio, t.front(), layers));
  EXPECT_EQ(layers.resistivities.size(), static_cast<std::size_t>(kMostStrippedBoundaries + 1));
  EXPECT_EQ(layers.thicknesses.size() + 1, layers.resistivities.size());
  for (const float value : layers.resistivities) EXPECT_TRUE(value > 0.0f && std::isfinite(value));
  for (const float value : layers.thicknesses) EXPECT_TRUE(value > 0.0f && std::isfinite(value));
}

TEST(StripLayers, GivesAFlatTransformOrNoneAHalfSpace) {
  StrippedLayers layers;
  const std::vector<float> flat(20, 42.0f);
  ASSERT_TRUE(stripLayers(flat, 1.0f, kRatio, 42.0f, layers));
  EXPECT_EQ(layers.resistivities, std::vector<float>{42.0f});
  EXPECT_TRUE(layers.thicknesses.empty());
  ASSERT_TRUE(stripLayers({}, 1.0f, kRatio, 42.0f, layers));
  EXPECT_EQ(layers.resistivities, std::vector<float>{42.0f});
}

}  // namespace
}  // namespace orva
