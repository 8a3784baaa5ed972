// Calculate > Inverse... > Multiple Iterations through the program's own loop on noise-free
// horizontal coplanar soundings in ppm (coils 10 m apart, 1 m above the ground, 13 frequencies
// log-spaced over a two-coil system's 110 Hz to 56.32 kHz), each from four starts a factor 3 off,
// with the usual inversion settings (ratio 0.98, target 1 %, 9 iterations). Every start reaches the
// target. (The step once measured the data in ppm as plain differences while the misfit that
// accepts it weighs the in-phase relative to its size: two starts of each earth stalled on a slope
// at 20 % to 24 %, the others ended above the target after 9 iterations.)

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "forward/calc_max_min.h"
#include "shell/shell.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

constexpr int kCoilFrequencies = 13;
constexpr double kLowestCoilFrequency = 110.0;     // Hz
constexpr double kHighestCoilFrequency = 56320.0;  // Hz
constexpr float kCoilSpacing = 10.0f;              // m
constexpr float kCoilHeight = 1.0f;                // m

// The sounding of a three-layer model (resistivities in ohm-m, then the two thicknesses in m).
SoundingRecord ppmCoilSounding(const std::vector<float>& par) {
  const std::vector<testing_support::CoilReadingSpec> readings = testing_support::logSpacedCoilReadings(
      kCoilFrequencies, kLowestCoilFrequency, kHighestCoilFrequency, kCoilSpacing, kCoilHeight);
  SoundingRecord s = testing_support::makeCoilSounding(
      {kHorizontalCoplanar, readings, {par.begin(), par.begin() + 3}, {par.begin() + 3, par.end()}});
  s.DataUnit.assign("(ppm)");
  s.LengthUnit.assign("(meters)");
  return s;
}

TEST(CoilInversionSession, MultipleIterationsFitAPpmSoundingFromFourStartsAFactorThreeOff) {
  struct Start {
    std::string name;
    std::vector<float> factors;  // start / truth, parameter by parameter
  };
  const Start starts[] = {
      {"resistivities x3, /3, x3, thicknesses x3, /3", {3.0f, 1 / 3.0f, 3.0f, 3.0f, 1 / 3.0f}},
      {"resistivities /3, x3, /3, thicknesses /3, x3", {1 / 3.0f, 3.0f, 1 / 3.0f, 1 / 3.0f, 3.0f}},
      {"every parameter three times", {3.0f, 3.0f, 3.0f, 3.0f, 3.0f}},
      {"every parameter a third", {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f}},
  };
  const std::vector<std::vector<float>> earths = {
      {300.0f, 10.0f, 100.0f, 2.0f, 4.0f},    // a conductive layer between resistive ones
      {30.0f, 1000.0f, 100.0f, 2.0f, 4.0f},  // a resistive layer between conductive ones
  };

  testing_support::ScriptedSession session{{"LINEDB.OVP"}};
  testing_support::writeFixtureDatabase("LINEDB", 0, 1);
  ASSERT_TRUE(session.start());
  session.key(testing_support::kKeyRight, stateCommon().ProfileWindow);
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  Shell& shell = session.shell();
  ASSERT_EQ(shell.InversionParameters.ImprovementRatio, 0.98f);
  ASSERT_EQ(shell.InversionParameters.TargetMisfit, 1.0f);
  ASSERT_EQ(shell.InversionParameters.MaxIterations, 9);

  for (const std::vector<float>& truth : earths) {
    testing_support::CollectingContext context;
    SoundingRecord truthSounding = ppmCoilSounding(truth);
    CalcMaxMin(truthSounding, context);
    for (const Start& start : starts) {
      SCOPED_TRACE(start.name + ", earth " + std::to_string(truth[0]) + " / " + std::to_string(truth[1]) + " / " +
                   std::to_string(truth[2]));
      std::vector<float> par = truth;
      for (std::size_t j = 0; j < par.size(); ++j) par[j] *= start.factors[j];
      SoundingRecord s = ppmCoilSounding(par);
      testing_support::makeReadyForInversion(s, /*logComponents=*/false);
      for (int c = 1; c <= 2; ++c) {
        for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, c) = truthSounding.SVOLT(i, c);
      }
      s.SoundingName.assign("COIL");
      shell.WorkSounding = std::move(s);
      shareSoundingData(shell.WorkTwin, shell.WorkSounding);

      session.command(testing_support::kForwardCommand, window);
      const float entry = shell.WorkSounding.MisfitPercent;
      session.command(testing_support::kMultipleIterationsCommand, window);
      EXPECT_TRUE(session.boxTexts().empty());
      EXPECT_TRUE(isTrue(shell.WorkSounding.ResponseValid));
      EXPECT_LT(shell.WorkSounding.MisfitPercent, shell.InversionParameters.TargetMisfit) << "from " << entry << " %";
    }
  }
}

}  // namespace
}  // namespace orva
