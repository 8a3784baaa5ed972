// The invariant curves of an MT file's two modes and the folding of phase curves.

#include "formats/mt/mt_invariant.h"

#include "base/no_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orva {
namespace {

struct ModePair {
  float rxy, pxy, ryx, pyx;
};

// The invariant resistivity and phase of one point, errors (2, 4) and (1, 3).
std::vector<float> invariantOf(const ModePair& p) {
  const float rxy = p.rxy, ryx = p.ryx, pxy = p.pxy, pyx = p.pyx;
  const float erxy = 2.0f, eryx = 4.0f, epxy = 1.0f, epyx = 3.0f;
  float rinv = 0.0f, erinv = 0.0f, pinv = 0.0f, epinv = 0.0f;
  MtInvariant({&rxy, 1}, {&ryx, 1}, {&erxy, 1}, {&eryx, 1}, {&pxy, 1}, {&pyx, 1}, {&epxy, 1}, {&epyx, 1},
              {&rinv, 1}, {&erinv, 1}, {&pinv, 1}, {&epinv, 1}, 1);
  return {rinv, pinv, erinv, epinv};
}

TEST(MtInvariant, IsTheAverageImpedanceWithTheProgramsDegreeFactors) {
  // Equal modes: the resistivity itself, the phase times 0.0175 * 57.296 = 1.00268.
  std::vector<float> equal = invariantOf({100.0f, 45.0f, 100.0f, 45.0f});
  EXPECT_NEAR(equal[0], 100.0f, 1e-3f);
  EXPECT_NEAR(equal[1], 45.1206f, 1e-3f);
  EXPECT_FLOAT_EQ(equal[2], 3.0f);  // errors averaged
  EXPECT_FLOAT_EQ(equal[3], 2.0f);
  // Phases 180 degrees apart nearly cancel: cos(3.15) = -0.99996.
  const std::vector<float> opposite = invariantOf({100.0f, 45.0f, 100.0f, -135.0f});
  EXPECT_NEAR(opposite[0], 100.0f * (1.0f + std::cos(3.15f)) * 0.5f, 1e-4f);
  EXPECT_LT(opposite[0], 0.01f);
  // Different resistivities at one phase: ((sqrt(a) + sqrt(b)) / 2)^2.
  EXPECT_NEAR(invariantOf({16.0f, 30.0f, 64.0f, 30.0f})[0], 36.0f, 1e-3f);
}

TEST(MtInvariant, AMissingValueOfEitherModeGivesNoInvariant) {
  for (const ModePair& p : {ModePair{kMissingValue, 45.0f, 10.0f, 45.0f}, ModePair{10.0f, 45.0f, 10.0f, kMissingValue}}) {
    const std::vector<float> result = invariantOf(p);
    EXPECT_EQ(result[0], kMissingValue);
    EXPECT_EQ(result[1], kMissingValue);
  }
}

TEST(MtPhaseFolding, ANegativeMeanGains180AndMissingValuesStayOutOfTheMean) {
  struct Case {
    std::vector<float> phases;
    std::vector<float> folded;
  };
  const std::vector<Case> cases = {
      {{-135.0f, -140.0f, -130.0f}, {45.0f, 40.0f, 50.0f}},
      {{-10.0f, 10.0f}, {-10.0f, 10.0f}},  // mean exactly 0: unchanged
      {{20.0f, 30.0f}, {20.0f, 30.0f}},
      // One missing point would make the mean positive: it is left out, and stays missing.
      {{-135.0f, kMissingValue, -130.0f}, {45.0f, kMissingValue, 50.0f}},
  };
  for (Case c : cases) {
    foldNegativePhases(c.phases, static_cast<int>(c.phases.size()));
    EXPECT_EQ(c.phases, c.folded);
  }
}

TEST(MtPhaseFolding, TheQuadrantRuleTurnsACurveBy180Or90FromItsMean) {
  struct Case {
    std::vector<float> phases;
    std::vector<float> folded;
    float turned;
  };
  const std::vector<Case> cases = {
      {{-135.0f, -140.0f, -130.0f}, {45.0f, 40.0f, 50.0f}, 180.0f},
      {{-45.0f, -50.0f, -40.0f}, {45.0f, 40.0f, 50.0f}, 90.0f},
      {{-90.0f, -80.0f, -100.0f}, {0.0f, 10.0f, -10.0f}, 90.0f},  // a mean of exactly -90 gains 90
      {{-10.0f, 10.0f}, {-10.0f, 10.0f}, 0.0f},                    // exactly 0: unchanged
      {{20.0f, 30.0f}, {20.0f, 30.0f}, 0.0f},
      {{-135.0f, kMissingValue}, {45.0f, kMissingValue}, 180.0f},  // a missing value stays out and missing
      {{kMissingValue}, {kMissingValue}, 0.0f},
  };
  for (Case c : cases) {
    EXPECT_EQ(foldPhasesByQuadrant(c.phases, static_cast<int>(c.phases.size())), c.turned);
    EXPECT_EQ(c.phases, c.folded);
  }
}

}  // namespace
}  // namespace orva
