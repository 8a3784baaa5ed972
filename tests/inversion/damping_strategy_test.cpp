/*
 * Checks what each damping strategy adds to the normal equations, without running an inversion.
 * Each test builds a toy record, sets its OccamSwitch where Occam is wanted, and lets the strategy
 * chosen for that record add its terms to a zeroed matrix and right-hand side. What comes back is
 * therefore the damping contribution alone, which is compared with small matrices worked out by
 * hand.
 */
#include "inversion/damping_strategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/inversion/toy_solvers.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;

// The assembled terms are sums of a few single-precision values.
constexpr double kAssemblyTolerance = 1e-6;

// The matrix is square and stored row by row: element (r, c) is at r * np + c.
struct Assembled {
  std::vector<float> matrix;
  std::vector<float> rhs;
};

// Both arrays must be sized and zeroed here because addDamping adds to what they already hold.
Assembled assemble(const ModelRecord& model, float lambda) {
  const auto np = static_cast<std::size_t>(model.NumParams);
  Assembled a{std::vector<float>(np * np, 0.0f), std::vector<float>(np, 0.0f)};
  dampingStrategyFor(model).addDamping(a.matrix, a.rhs, lambda, model);
  return a;
}

void expectMatrix(const Assembled& a, const std::vector<std::vector<double>>& expected) {
  const std::size_t np = expected.size();
  for (std::size_t r = 0; r < np; ++r) {
    for (std::size_t c = 0; c < np; ++c) EXPECT_NEAR(a.matrix[r * np + c], expected[r][c], kAssemblyTolerance) << r << "," << c;
  }
}

TEST(DampingStrategy, RidgeRegressionAddsTheDampingToTheDiagonalOnly) {
  SoundingRecord record = makeToyRecord(3, 1, {10.0f, 100.0f, 1000.0f, 5.0f, 20.0f}, 1, 1);
  const Assembled a = assemble(record, 2.0f);
  expectMatrix(a, {{2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 0, 2, 0, 0}, {0, 0, 0, 2, 0}, {0, 0, 0, 0, 2}});
  // The resistivities differ from layer to layer, so a roughness pull would show up here as
  // nonzero entries.
  for (float r : a.rhs) EXPECT_EQ(r, 0.0f);
  EXPECT_FALSE(dampingStrategyFor(record).weighsRoughness());
}

TEST(DampingStrategy, OccamSmoothsTheResistivitiesAndDampsTheThicknessesLikeRidge) {
  // lambda = 2: (lambda/2)·DᵀD on the three resistivities, lambda on the two thicknesses.
  SoundingRecord record = makeToyRecord(3, 1, {10.0f, 100.0f, 1000.0f, 5.0f, 20.0f}, 1, 1);
  record.OccamSwitch = kTrue;
  const Assembled a = assemble(record, 2.0f);
  expectMatrix(a, {{1, -1, 0, 0, 0}, {-1, 2, -1, 0, 0}, {0, -1, 1, 0, 0}, {0, 0, 0, 2, 0}, {0, 0, 0, 0, 2}});
  // -(lambda/2)·DᵀD·log10(p) with log10(p) = 1, 2, 3: (1, 0, -1).
  const double expected[] = {1.0, 0.0, -1.0, 0.0, 0.0};
  for (std::size_t j = 0; j < 5; ++j) EXPECT_NEAR(a.rhs[j], expected[j], kAssemblyTolerance) << j;
  EXPECT_TRUE(dampingStrategyFor(record).weighsRoughness());
}

TEST(DampingStrategy, OccamSmoothsEachPropertyBlockOnItsOwn) {
  // Two layers with resistivity and IP: blocks (1, 2) and (3, 4) are not coupled; 5 is the thickness.
  SoundingRecord record = makeToyRecord(2, 2, {10.0f, 10.0f, 5.0f, 5.0f, 3.0f}, 1, 1);
  record.OccamSwitch = kTrue;
  // With lambda = 4 each block gets 4/2 = 2 times {1, -1; -1, 1}, while the thickness gets the
  // full 4.
  const Assembled a = assemble(record, 4.0f);
  expectMatrix(a, {{2, -2, 0, 0, 0}, {-2, 2, 0, 0, 0}, {0, 0, 2, -2, 0}, {0, 0, -2, 2, 0}, {0, 0, 0, 0, 4}});
  for (float r : a.rhs) EXPECT_NEAR(r, 0.0, kAssemblyTolerance) << "a smooth model is not pulled";
}

// A single layer has no neighbour to be smoothed against, so both properties get the full lambda =
// 3 on the diagonal, not half of it.
TEST(DampingStrategy, OccamWithOneLayerIsRidgeRegression) {
  SoundingRecord record = makeToyRecord(1, 2, {10.0f, 5.0f}, 1, 1);
  record.OccamSwitch = kTrue;
  expectMatrix(assemble(record, 3.0f), {{3, 0}, {0, 3}});
}

TEST(DampingStrategy, AnUnusableParameterValueDoesNotTurnTheOccamPullIntoNaN) {
  SoundingRecord record = makeToyRecord(2, 1, {0.0f, 10.0f, 5.0f}, 1, 1);
  record.OccamSwitch = kTrue;
  // log10(0) is minus infinity, which would spread through the differences between layers into the
  // right-hand side.
  for (float r : assemble(record, 2.0f).rhs) EXPECT_TRUE(std::isfinite(r));
}

}  // namespace
}  // namespace orva
