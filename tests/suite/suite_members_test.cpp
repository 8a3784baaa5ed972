// One member of a suite: the abscissa its points run along, generated abscissae, the varied
// quantity applied to a member's copy, the display conversions (received and normalized voltages,
// the surface-to-borehole voltage, loop normalisation), the combination with the second model
// (difference, percent, and the marine FEM modes with the phase in degrees), the noise level and
// the air wave against their formulas.

#include "suite/suite_members.h"

#include "base/no_value.h"
#include "data/data_type.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace orva {
namespace {

// Recomputes by hand what the suite's member functions should return and compares the two, mostly
// in double precision with a relative tolerance. A member starts as a copy of a base sounding,
// gets its varied value, has its response converted for display and may then be combined with a
// second model; each stage is called here directly on small synthetic soundings. Responses are
// flat vectors, one component after another, so with n points the second component of point i is
// at index n + i - 1. Where a single value cannot be computed, kMissingValue is expected instead
// of an infinity.
constexpr double kTwoPi = 6.283186;

TEST(SuiteAbscissae, LogarithmicRunsTenPerDecadeAndLinearStepsByTheStart) {
  // Three decades in 30 steps: each value is the one before times 10^(3/30) = 1.2589, so every
  // tenth lands on a power of ten. The tolerances widen with the values because float spacing
  // does.
  const std::vector<float> log = generatedAbscissae(1.0f, 1000.0f, 31, true);
  ASSERT_EQ(log.size(), 31u);
  EXPECT_FLOAT_EQ(log[0], 1.0f);
  EXPECT_NEAR(log[1], 1.2589f, 1e-4f);
  EXPECT_NEAR(log[10], 10.0f, 1e-4f);
  EXPECT_NEAR(log[20], 100.0f, 1e-3f);
  EXPECT_NEAR(log[30], 1000.0f, 1e-2f);
  // The end plays no part in linear spacing, so 0 is passed for it; value k is k times the start.
  EXPECT_EQ(generatedAbscissae(50.0f, 0.0f, 4, false), (std::vector<float>{50.0f, 100.0f, 150.0f, 200.0f}));
  EXPECT_TRUE(generatedAbscissae(1.0f, 10.0f, 0, true).empty());
  // A start of 0 on a logarithmic axis gives no infinities: every value stays the start.
  for (const float v : generatedAbscissae(0.0f, 10.0f, 5, true)) EXPECT_TRUE(std::isfinite(v));
}

// The abscissa cannot be the quantity that tells the members apart. A marine TEM time series that
// varies time therefore runs along offset, and an offset series that varies offset runs along
// time. The last three rows show the other families ignoring the series column.
TEST(SuiteAbscissae, AMarineTemSuiteRunsAlongItsSeriesOwnAbscissaUnlessItVariesIt) {
  // These are also the column numbers of TIME: column 2 holds the offset, column 1 the time, or
  // the frequency for marine FEM.
  constexpr int kTime = 1;
  constexpr int kOffset = 2;
  const struct {
    SuiteFamily family;
    int seriesColumn;  // the sounding's own abscissa
    int kind;          // ISuiteType
    int column;
  } rows[] = {
      {SuiteFamily::MarineTem, kTime, kVaryLayerResistivity, kTime},
      {SuiteFamily::MarineTem, kTime, kVaryOffset, kTime},
      {SuiteFamily::MarineTem, kTime, kVaryTime, kOffset},
      {SuiteFamily::MarineTem, kOffset, kVaryLayerResistivity, kOffset},
      {SuiteFamily::MarineTem, kOffset, kVarySeaDepth, kOffset},
      {SuiteFamily::MarineTem, kOffset, kVaryTime, kOffset},
      {SuiteFamily::MarineTem, kOffset, kVaryOffset, kTime},
      {SuiteFamily::MarineFem, kTime, kVaryLayerResistivity, kOffset},
      {SuiteFamily::LandTem, kOffset, kVaryLayerResistivity, kTime},
      {SuiteFamily::SurfaceBorehole, kOffset, kVaryLayerResistivity, kTime},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(suiteAbscissaKind(row.family, row.seriesColumn, row.kind), row.column)
        << static_cast<int>(row.family) << " series " << row.seriesColumn << " varying " << row.kind;
  }
}

// Amps times the two lengths is 10 * 200 * 5 = 10000, the factor between a voltage and its
// normalized form in the tests below. More than one member is the default because a suite of one
// leaves its member unchanged.
SuiteRunSettings runOf(SuiteFamily family, int kind, int members = 3) {
  SuiteRunSettings run;
  run.family = family;
  run.kind = kind;
  run.members = members;
  run.choices = suiteChoiceCount(family);
  run.layer = 2;
  run.txAmps = 10.0f;
  run.txLength = 200.0f;
  run.rxLength = 5.0f;
  return run;
}

// Three layers make five parameters: PAR 1 to 3 are the resistivities 100, 10 and 300, and PAR 4
// and 5 belong to the two layers above the last.
SoundingRecord landTem() {
  return testing_support::makeTemSounding(
      {.gatesMs = testing_support::logGates(0.01, 10.0, 8), .rho = {100.0f, 10.0f, 300.0f}, .thickness = {40.0f, 80.0f}});
}

// Three points at one frequency with offsets 1000, 2000 and 4000. SVOLT column 1 takes the
// amplitude and column 2 the phase.
SoundingRecord marineFem(std::string_view type = kMarineFEMInlineE) {
  return testing_support::makeCsemSounding(type, 0.25f, {1000.0f, 2000.0f, 4000.0f});
}

TEST(SuiteMemberValue, EachQuantityGoesWhereItsFamilyKeepsIt) {
  // An empty model is enough here, since none of these quantities is mixed with the base model's
  // parameters.
  const ModelRecord noModel;
  SoundingRecord tem = landTem();
  const SoundingRecord second = tem;
  SoundingRecord member = tem;
  applyMemberValue(runOf(SuiteFamily::LandTem, kVaryLayerResistivity), 33.0f, member, nullptr, noModel, second, 0, 0);
  EXPECT_EQ(member.PAR(2), 33.0f);
  member = tem;
  // The index is the number of layers plus the layer varied: 3 + 2 = 5.
  applyMemberValue(runOf(SuiteFamily::LandTem, kVaryLayerThickness), 55.0f, member, nullptr, noModel, second, 0, 0);
  EXPECT_EQ(member.PAR(5), 55.0f) << "the boundary below layer 2";
  member = tem;
  // The last two arguments are the base loop's sides, 100 by 60. The varied value becomes the X
  // side and Y keeps the proportion: 60 * 50 / 100 = 30.
  applyMemberValue(runOf(SuiteFamily::LandTem, kVaryLoopSize), 50.0f, member, nullptr, noModel, second, 100.0f, 60.0f);
  EXPECT_FLOAT_EQ(member.LoopSizeX, 50.0f);
  EXPECT_FLOAT_EQ(member.LoopSizeY, 30.0f);
  member = tem;
  applyMemberValue(runOf(SuiteFamily::LandTem, kVaryRampTime), 7.0f, member, nullptr, noModel, second, 0, 0);
  EXPECT_EQ(member.RAMP(1), 7.0f);
  member = tem;
  applyMemberValue(runOf(SuiteFamily::LandTem, kVaryReceiverY), 12.0f, member, nullptr, noModel, second, 0, 0);
  EXPECT_EQ(member.RxY, 12.0f);
  // One member is the base itself.
  member = tem;
  // With a member count of 1 the value 33 is ignored and PAR(2) keeps the fixture's 10.
  applyMemberValue(runOf(SuiteFamily::LandTem, kVaryLayerResistivity, 1), 33.0f, member, nullptr, noModel, second, 0, 0);
  EXPECT_EQ(member.PAR(2), 10.0f);

  // Marine TEM: the offset of every point, and the two ranges joint E/H data are computed at when
  // they are a time series; the second model's too.
  SoundingRecord joint = testing_support::makeMarineTemSounding(
      {.type = kMarineTEMEHData, .times = {0.1f, 1.0f}, .ranges = {2000.0f}, .rho = {1.0f}, .boundaries = {}, .components = 2});
  // The two offsets start out different from each other and from 800, so the checks pass only if
  // both are written.
  joint.EOffset = 2000.0f;
  joint.HOffset = 2500.0f;
  SoundingRecord jointSecond = joint;
  member = joint;
  // The pointer argument is the second model's sounding, changed in place along with the member;
  // the calls above pass null because they have none.
  applyMemberValue(runOf(SuiteFamily::MarineTem, kVaryOffset), 800.0f, member, &jointSecond, noModel, joint, 0, 0);
  for (const SoundingRecord* s : {&member, &jointSecond}) {
    for (int i = 1; i <= s->NumPoints; ++i) EXPECT_EQ(s->TIME(i, 2), 800.0f);
    EXPECT_EQ(s->EOffset, 800.0f);
    EXPECT_EQ(s->HOffset, 800.0f);
  }

  // Marine FEM: the frequency column of every point; the sea depth in the second model too.
  SoundingRecord fem = marineFem();
  SoundingRecord femSecond = fem;
  member = fem;
  // Kind 5 selects the frequency for this family. Kinds are read together with the family, so a
  // bare number means nothing without it.
  applyMemberValue(runOf(SuiteFamily::MarineFem, 5), 3.0f, member, nullptr, noModel, fem, 0, 0);
  for (int i = 1; i <= member.NumPoints; ++i) EXPECT_EQ(member.TIME(i, 1), 3.0f);
  member = fem;
  applyMemberValue(runOf(SuiteFamily::MarineFem, kVarySeaDepth), 700.0f, member, &femSecond, noModel, fem, 0, 0);
  EXPECT_EQ(member.SeaDepth, 700.0f);
  EXPECT_EQ(femSecond.SeaDepth, 700.0f);
}

TEST(SuiteMemberValue, FadeInMovesEveryParameterLinearlyTowardTheSecondModel) {
  SoundingRecord base = landTem();
  ModelRecord baseModel;
  // The mix starts from these stored base parameters, so the model has to be read before the value
  // is applied.
  ASSERT_EQ(GetModel(base, baseModel), 0);
  SoundingRecord second = testing_support::makeTemSounding(
      {.gatesMs = {1.0f}, .rho = {200.0f, 30.0f, 100.0f}, .thickness = {60.0f, 40.0f}});
  SoundingRecord member = base;
  // The value is a percentage: 25 gives 0.75 of the base plus 0.25 of the second model. Layer 1
  // becomes 0.75 * 100 + 0.25 * 200 = 125, and the last parameter 0.75 * 80 + 0.25 * 40 = 70, a
  // mix of thicknesses and not of depths.
  applyMemberValue(runOf(SuiteFamily::LandTem, 9), 25.0f, member, nullptr, baseModel, second, 0, 0);
  const std::vector<float> expected = {125.0f, 15.0f, 250.0f, 45.0f, 70.0f};
  for (int j = 1; j <= 5; ++j) EXPECT_FLOAT_EQ(member.PAR(j), expected[static_cast<std::size_t>(j - 1)]) << j;
}

// An apparent resistivity times current and both lengths, over 2 pi r^power, gives the voltage;
// the power is 2 for the crossline H type and 3 for the two inline E types.
TEST(SuiteDisplay, MarineApparentResistivitiesBecomeVoltagesByTheOffsetPower) {
  struct Case {
    std::string_view type;
    SuiteFamily family;
    int power;
  };
  for (const Case& c : {Case{kMarineFEMInlineE, SuiteFamily::MarineFem, 3},
                        Case{"Marine TEM XLine H  ", SuiteFamily::MarineTem, 2},
                        Case{"Marine TEM Inline E ", SuiteFamily::MarineTem, 3}}) {
    // The FEM fixture serves the marine TEM types too: the conversion needs the offsets in TIME
    // column 2, and the type text and family pick the power.
    SoundingRecord s = marineFem(c.type);
    s.DataType.assign(c.type);
    for (int i = 1; i <= 3; ++i) {
      s.SVOLT(i, 1) = 2.0f;
      s.SVOLT(i, 2) = 45.0f;
    }
    s.SVOLT(3, 1) = kMissingValue;
    SuiteRunSettings run = runOf(c.family, 1);
    run.rhoaDisplay = false;
    const std::vector<float> v = displayedResponse(run, s, 0.0f);
    for (int i = 1; i <= 2; ++i) {
      const double r = s.TIME(i, 2);
      // At r = 1000 and power 3 this is 2e13 / 6.283e9, about 3183.
      const double expected = 2.0 * 10.0 * 200.0 * 5.0 * 1e9 / (kTwoPi * std::pow(r, c.power));
      EXPECT_NEAR(v[static_cast<std::size_t>(i - 1)], expected, 1e-5 * expected) << c.type << " point " << i;
      EXPECT_EQ(v[static_cast<std::size_t>(3 + i - 1)], 45.0f) << "the phase is left as it is";
    }
    EXPECT_EQ(v[2], kMissingValue) << "a no-value mark stays one";
    if (c.family == SuiteFamily::MarineFem) {
      // Normalizing drops the current and both lengths, so the first point falls by their product
      // 10000, from about 3183 to 0.318.
      run.normVolt = true;
      const double r = s.TIME(1, 2);
      EXPECT_NEAR(displayedResponse(run, s, 0.0f)[0], 2.0 * 1e9 / (kTwoPi * r * r * r), 1e-5 * 2e9 / (kTwoPi * r * r * r));
    }
    run.rhoaDisplay = true;
    run.normVolt = false;
    EXPECT_EQ(displayedResponse(run, s, 0.0f)[0], 2.0f) << "apparent resistivity as the solver gave it";
  }
}

TEST(SuiteDisplay, BoreholeVoltageAndTheLoopNormalisation) {
  SoundingRecord s = landTem();
  s.DataType.assign("Surface-Borehole Ez ");
  s.TxEasting1 = -300.0f;
  s.TxEasting2 = 500.0f;
  s.RxDepth = 100.0f;
  s.SVOLT(1, 1) = 4.0f;
  SuiteRunSettings run = runOf(SuiteFamily::SurfaceBorehole, 1);
  run.rhoaDisplay = false;
  // The transmitter ends lie on either side of the receiver, at eastings -300 and 500; only their
  // distances count, not the signs. The transmitter length does not enter the formula, because the
  // two distances already describe the wire.
  const double r1 = 300.0;
  const double r2 = 500.0;
  const double k = kTwoPi * std::pow(r1, 3) * std::pow(r2, 3) / ((std::pow(r2, 3) - std::pow(r1, 3)) * 100.0);
  const double expected = 4.0 * 10.0 * 5.0 * 1e9 / k;
  EXPECT_NEAR(displayedResponse(run, s, 0.0f)[0], expected, 1e-5 * expected);
  // Equal distances make r2^3 - r1^3 zero, which would be a division by zero in the factor.
  s.TxEasting1 = 500.0f;  // both ends as far: no factor, no infinity
  EXPECT_EQ(displayedResponse(run, s, 0.0f)[0], kMissingValue);

  SoundingRecord tem = landTem();
  tem.SVOLT(1, 1) = 8.0f;
  SuiteRunSettings loop = runOf(SuiteFamily::LandTem, kVaryLoopSize);
  loop.rhoaDisplay = false;
  loop.normLoop = true;
  // The last argument is the member's loop size. Relative to a side of 100 the area is (50 /
  // 100)^2 = 0.25, and 8 / 0.25 = 32.
  EXPECT_FLOAT_EQ(displayedResponse(loop, tem, 50.0f)[0], 32.0f) << "divided by (50 / 100)^2";
  EXPECT_EQ(displayedResponse(loop, tem, 0.0f)[0], kMissingValue);
  // Loop normalisation applies to voltages alone, so it is left on here to show that the
  // resistivity display ignores it.
  loop.rhoaDisplay = true;
  EXPECT_FLOAT_EQ(displayedResponse(loop, tem, 50.0f)[0], 8.0f);
}

TEST(SuiteCombination, DifferencesAndPercentsWithEveryDivisionGuarded) {
  SuiteRunSettings run = runOf(SuiteFamily::MarineTem, 1);
  std::vector<float> member = {5.0f, 3.0f, kMissingValue};
  const std::vector<float> second = {4.0f, 0.0f, 1.0f};
  // The combination overwrites its first vector, so the difference runs on a copy and the original
  // is kept for the percent run. The last two arguments are the points and the components.
  std::vector<float> difference = member;
  combineWithSecond(run, difference, second, 3, 1);
  EXPECT_EQ(difference, (std::vector<float>{1.0f, 3.0f, kMissingValue}));
  run.dataPercent = true;
  combineWithSecond(run, member, second, 3, 1);
  EXPECT_EQ(member, (std::vector<float>{25.0f, kMissingValue, kMissingValue})) << "(m - s) 100 / s; s = 0 is no value";
}

TEST(SuiteCombination, MarineFemModesKeepThePhaseInDegrees) {
  SuiteRunSettings run = runOf(SuiteFamily::MarineFem, 1);
  // Amplitudes 1 and 1 at 90 and 0 degrees; the second point has a zero second amplitude.
  const std::vector<float> member = {1.0f, 2.0f, 90.0f, 10.0f};
  const std::vector<float> second = {1.0f, 0.0f, 0.0f, 0.0f};
  // 0.0175 stands in for pi / 180 and must match the factor the code uses, or the phase check
  // would miss its tolerance. The result has an amplitude of about 1.417 and a phase of about
  // 134.8 degrees.
  const std::complex<double> z = std::polar(1.0, 90.0 * 0.0175) - std::polar(1.0, 0.0);
  // Mode 1 is the complex difference, mode 2 the amplitude ratio with the phase difference, and
  // mode 3 the complex difference over the second response. Modes 1 and 3 agree at the first point
  // because the second amplitude there is 1 at phase 0.
  for (int mode : {1, 2, 3}) {
    run.diffMode = mode;
    std::vector<float> m = member;
    combineWithSecond(run, m, second, 2, 2);
    if (mode == 2) {
      EXPECT_FLOAT_EQ(m[0], 1.0f);
      EXPECT_FLOAT_EQ(m[2], 90.0f);
      EXPECT_EQ(m[1], kMissingValue) << "divided by a zero amplitude";
      continue;
    }
    EXPECT_NEAR(m[0], std::abs(z), 1e-5) << "mode " << mode;
    EXPECT_NEAR(m[2], std::arg(z) / 0.0175, 1e-3) << "mode " << mode << ": degrees, not radians";
    // Left in radians the phase would be about 2.36, far below this bound.
    EXPECT_GT(m[2], 90.0f);
    if (mode == 3) {
      EXPECT_EQ(m[1], kMissingValue);
    }
    if (mode == 1) {
      // Subtracting a zero amplitude is harmless, so without a division the point keeps its 2.
      EXPECT_FLOAT_EQ(m[1], 2.0f);
    }
  }
}

TEST(SuiteNoise, VoltageLevelOrTheApparentResistivityOfTheNoise) {
  SoundingRecord s = marineFem();
  SuiteRunSettings run = runOf(SuiteFamily::MarineFem, 1);
  run.rhoaDisplay = false;
  EXPECT_EQ(suiteNoiseLevel(run, s, 0.5f), (std::vector<float>(3, 0.5f)));
  run.rhoaDisplay = true;
  const std::vector<float> level = suiteNoiseLevel(run, s, 0.5f);
  ASSERT_EQ(level.size(), 3u);
  // The voltage conversion solved for resistivity: at r = 2000, 8e9 * 0.5 * 6.283e-9 / 10000 is
  // about 0.00251. The level rises with the cube of the offset, whereas the voltage level above is
  // the same at each point.
  const double expected = std::pow(2000.0, 3) * 0.5 * 6.283186e-9 / (10.0 * 5.0 * 200.0);
  EXPECT_NEAR(level[1], expected, 1e-5 * expected);
  run.txAmps = 0.0f;
  EXPECT_TRUE(suiteNoiseLevel(run, s, 0.5f).empty()) << "no division by a zero moment";
}

TEST(SuiteAirWave, TheSeaAttenuatedFieldOverTheOffsetPower) {
  SoundingRecord s = marineFem();
  computeAirWave(s);
  const double rho = s.SeaResistivity;
  const double delta = std::sqrt(2.0 * rho / (7.89568e-6 * 0.25));
  for (int i = 1; i <= 3; ++i) {
    // The sea depth counts twice in the exponent, so deeper or less resistive water weakens the
    // field. Over offset it falls with the cube: from 1000 to 2000 it drops to an eighth.
    const double attenuation = std::exp(-2.0 * static_cast<double>(s.SeaDepth) / delta);
    const double expected = attenuation * 6.2832 * rho / std::pow(static_cast<double>(s.TIME(i, 2)), 3) / 39.5;
    EXPECT_NEAR(s.SVOLT(i, 1), expected, 1e-5 * expected);
    EXPECT_EQ(s.SVOLT(i, 2), 0.0f);
  }
  EXPECT_TRUE(isTrue(s.ResponseValid));
}

}  // namespace
}  // namespace orva
