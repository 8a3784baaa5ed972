// A land TEM sounding inverted through the inversion loop with the land TEM solver.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "forward/random_deviates.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/inversion/recovery_check.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

// A 3-layer earth (100, 10 and 100 ohm-m; 50 m and 100 m thick) under a 100 m central loop, seen at
// 20 gates from 10 us to 10 ms with 2 % noise, inverted from a start a factor 3 away in every
// parameter: the fit goes down at every iteration and ends within the noise, and every combination
// of parameters the resolution matrix resolves is recovered within the noise (2 %, 0.0086 in
// log10), and so is each parameter resolved to at least 0.8 (the top layer, the conductor and its
// depth; the conductor's thickness and the basement are less well resolved by gates up to 10 ms).
TEST(TemInversion, ASyntheticThreeLayerCentralLoopSoundingRecoversItsModelWithinItsResolution) {
  testing_support::CollectingContext context;
  const std::vector<float> truth = {100.0f, 10.0f, 100.0f, 50.0f, 100.0f};
  constexpr double kNoise = 0.02;
  constexpr double kWellResolved = 0.8;
  SoundingRecord s = testing_support::makeTemSounding({kCentralLoopTEM, testing_support::logGates(0.01, 10.0, 20),
                                                       {truth[0], truth[1], truth[2]}, {truth[3], truth[4]}});
  testing_support::makeReadyForInversion(s, true);
  CalcTEM(s, context);
  RandomState noise;
  int seed = -11;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const double deviate = GaussDev(seed, noise);
    s.VOLTS(i, 1) = static_cast<float>(static_cast<double>(s.SVOLT(i, 1)) * (1.0 + kNoise * deviate));
    s.UVOLTS(i, 1) = static_cast<float>(100.0 * kNoise);  // percent, as the program keeps TEM error bars
  }
  testing_support::invertFromAndExpectRecovery(s, CalcTEM, {300.0f, 30.0f, 30.0f, 150.0f, 300.0f}, truth,
                                               std::log10(1.0 + kNoise), kWellResolved);
  EXPECT_LT(s.MisfitPercent, 2.5f) << "within the noise";
}

}  // namespace
}  // namespace orva
