#include "forward/calc_clbz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/circular_loop_quadrature.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

// A circular-loop sounding: loop diameter and offset (m), frequencies (Hz), observed amplitude 1
// and phase 10 degrees.
SoundingRecord loopSounding(float diameter, float offset, const std::vector<float>& frequencies,
                            std::vector<float> rho, std::vector<float> thickness) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float f : frequencies) readings.push_back({f, 0, 0});
  SoundingRecord s = testing_support::makeCoilSounding(
      {kCircularLoopHz, readings, std::move(rho), std::move(thickness), false, 1, 1.0f});
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 2) = 10.0f;
  s.LoopSizeX = diameter;
  s.RxX = offset;
  return s;
}

// The frequency at which U = omega (mu0 / 2) r0^2 / rho = 1 for 100 ohm-m and r0 = 100 m, with the
// solver's constants.
const float kUnitInductionFrequency = static_cast<float>(100.0 / (6.283185e-7 * 1e4) / 6.283186);

TEST(CalcClbz, ADipoleOnAHalfSpaceGivesWaitsClosedForm) {
  testing_support::CollectingContext context;
  // |FemHalfSpaceHcp(2)| and its phase at U = 1 (evaluated independently).
  SoundingRecord s = loopSounding(1, 100, {kUnitInductionFrequency, 1e-3f}, {100}, {});
  CalcClbz(s, context);
  EXPECT_NEAR(s.SVOLT(1, 1), 1.1780291, 1e-6);
  EXPECT_NEAR(s.SVOLT(1, 2), 3.0118, 1e-4);
  // Towards zero frequency the field is the free-space field.
  EXPECT_NEAR(s.SVOLT(2, 1), 1.0, 1e-6);
  EXPECT_NEAR(s.SVOLT(2, 2), 0.0, 1e-4);
}

TEST(CalcClbz, ALargeLoopReadsOneAtLowFrequencyOverAResistiveEarth) {
  testing_support::CollectingContext context;
  for (const float diameter : {10.0f, 50.0f, 100.0f, 180.0f}) {
    SoundingRecord s = loopSounding(diameter, 100, {1e-3f, 1}, {1000, 10000}, {20});
    CalcClbz(s, context);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_NEAR(s.SVOLT(i, 1), 1.0, 1e-5) << "D " << diameter << " f " << s.TIME(i, 1);
      EXPECT_NEAR(s.SVOLT(i, 2), 0.0, 1e-3) << "D " << diameter << " f " << s.TIME(i, 1);
    }
  }
}

TEST(CircularLoopQuadrature, ItsFreeSpaceSumIsTheLoopsFieldByEllipticIntegrals) {
  // In the plane of a loop of radius a, at distance r0 > a, the area integral of 1 / d^3 is
  // -2 [K(k) + (a^2 - r0^2) / (r0 - a)^2 E(k)] / (a + r0), k^2 = 4 a r0 / (a + r0)^2.
  for (const double a : {2.5, 10.0, 30.0, 60.0, 90.0}) {
    const double r0 = 100.0;
    const double k = std::sqrt(4 * a * r0) / (a + r0);
    const double exact = -2 * (std::comp_ellint_1(k) + (a * a - r0 * r0) / ((r0 - a) * (r0 - a)) * std::comp_ellint_2(k)) /
                         (a + r0);
    CircularLoopQuadrature loop;
    ASSERT_TRUE(prepareCircularLoop(loop, a, r0));
    EXPECT_NEAR(loop.discWeight + loop.freeSpace, exact, 2e-3 * exact) << "a " << a;
  }
}

TEST(CalcClbz, AFiniteLoopOverALayeredEarthAgreesWithTheIndependentModeller) {
  testing_support::CollectingContext context;
  // empymod 2.5.4: the loop as 360 straight wire segments (srcpts=9), Hz at the receiver, over the
  // earth and in free space, the ratio's amplitude and phase:
  //   empymod.bipole(src=[x1, x2, y1, y2, 0, 0], rec=[r0, 0, 0, 0, 90], depth=[0, 8],
  //   res=[2e14, 100, 10], freqtime=f, mrec=True, srcpts=9, epermH=0, epermV=0, xdirect=True,
  //   ht='qwe', htarg={rtol: 1e-8}) summed over the segments, free space with res=[2e14], depth=[].
  struct Row {
    float frequency;
    double amplitude, phase;
  };
  const Row rows[] = {{10, 1.00037103, 0.20157975},
                      {1000, 1.11788549, 4.63508306},
                      {10000, 1.20281841, -11.64873523},
                      {100000, 0.66352224, -33.49881973}};
  std::vector<float> frequencies;
  for (const Row& row : rows) frequencies.push_back(row.frequency);
  SoundingRecord s = loopSounding(40, 50, frequencies, {100, 10}, {8});
  CalcClbz(s, context);
  for (int i = 1; i <= 4; ++i) {
    const Row& row = rows[i - 1];
    const std::complex<double> reference = std::polar(row.amplitude, row.phase * std::numbers::pi / 180);
    const std::complex<double> computed = std::polar(double{s.SVOLT(i, 1)}, double{s.SVOLT(i, 2)} * std::numbers::pi / 180);
    EXPECT_LE(std::abs(computed - reference), 1e-3 * row.amplitude) << "f " << row.frequency;
  }
}

TEST(CalcClbz, ALoopJustAboveTheDipoleSizeGivesNearlyTheDipolesField) {
  testing_support::CollectingContext context;
  SoundingRecord dipole = loopSounding(5.0f, 100, {100, 3000, 30000}, {100, 10}, {20});
  SoundingRecord loop = loopSounding(5.01f, 100, {100, 3000, 30000}, {100, 10}, {20});
  CalcClbz(dipole, context);
  CalcClbz(loop, context);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(loop.SVOLT(i, 1), dipole.SVOLT(i, 1), 1e-3 * double{dipole.SVOLT(i, 1)});
    EXPECT_NEAR(loop.SVOLT(i, 2), dipole.SVOLT(i, 2), 0.05);
  }
}

TEST(CalcClbz, ALoopTooLargeForItsOffsetIsReportedAndMarkedInvalid) {
  testing_support::CollectingContext context;
  SoundingRecord largest = loopSounding(180, 100, {1000}, {100}, {});
  CalcClbz(largest, context);
  EXPECT_TRUE(isTrue(largest.ResponseValid));
  EXPECT_TRUE(context.messages.reports().empty());

  SoundingRecord tooLarge = loopSounding(181, 100, {1000}, {100}, {});
  tooLarge.SVOLT.fill(7.0f);
  CalcClbz(tooLarge, context);
  ASSERT_EQ(context.messages.reports().size(), 1u);
  EXPECT_EQ(context.messages.reports()[0].text, "Finite loop size too large!");
  EXPECT_EQ(tooLarge.Misfit, kInvalidMisfit);
  EXPECT_EQ(tooLarge.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(tooLarge.SVOLT(1, 2), 7.0f);
  EXPECT_FALSE(isTrue(tooLarge.ResponseValid));
}

TEST(CalcClbz, BadGeometryOrModelGetsTheMarksWithoutAMessage) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    float diameter, offset, frequency;
    std::vector<float> rho;
  };
  const Row rows[] = {{"zero_offset_and_diameter", 0, 0, 1000, {100}},
                      {"zero_frequency", 10, 100, 0, {100}},
                      {"zero_resistivity", 10, 100, 1000, {100, 0}}};
  for (const Row& row : rows) {
    SoundingRecord s = loopSounding(row.diameter, row.offset, {1000, row.frequency}, row.rho,
                                    std::vector<float>(row.rho.size() - 1, 10.0f));
    CalcClbz(s, context);
    EXPECT_EQ(s.Misfit, kInvalidMisfit) << row.name;
    EXPECT_EQ(s.SVOLT(2, 1), kMissingValue) << row.name;
    EXPECT_FALSE(isTrue(s.ResponseValid)) << row.name;
  }
  EXPECT_TRUE(context.messages.reports().empty());
}

TEST(CalcClbz, TheMisfitTakesLogRatiosOfAmplitudesAndShiftedPhasesOverTheUsableValues) {
  testing_support::CollectingContext context;
  SoundingRecord s = loopSounding(20, 100, {100, 1000, 10000}, {100, 10}, {20});
  s.VOLTS(1, 1) = 0.0f;   // no ratio against 0: left out, and kept
  s.LMASK(2, 2) = kTrue;  // masked although UseMask is off
  s.VOLTS(3, 1) = 2e10f;  // missing
  s.WeightMisfit = kTrue;
  s.UVOLTS.fill(0.5f);
  CalcClbz(s, context);
  EXPECT_EQ(s.VOLTS(1, 1), 0.0f);
  const auto phase = [](double syn, double obs) { return std::log10((std::abs(syn) + 45) / (std::abs(obs) + 45)); };
  const double phases[] = {phase(s.SVOLT(1, 2), 10), phase(s.SVOLT(3, 2), 10)};
  const double amplitude = std::log10(double{s.SVOLT(2, 1)});
  const double sum = phases[0] * phases[0] + amplitude * amplitude + phases[1] * phases[1];
  EXPECT_FLOAT_EQ(s.Misfit, static_cast<float>(std::sqrt(sum / 3)));
  EXPECT_FLOAT_EQ(s.MisfitPercent, static_cast<float>((std::pow(10.0, std::sqrt(sum / 3)) - 1) * 100));
  // Error bars of 0.5 % (no log flags: log scales) in the measure of each residual: log10(1.005)
  // for the amplitude, 0.05 degrees of a phase of 10 as log10(55.05 / 55).
  const double wPhase = 1.0 / std::log10(55.05 / 55.0);
  const double wAmplitude = 1.0 / std::log10(1.005);
  const double weighted = std::sqrt((wPhase * wPhase * (phases[0] * phases[0] + phases[1] * phases[1]) +
                                     wAmplitude * wAmplitude * amplitude * amplitude) /
                                    (2 * wPhase * wPhase + wAmplitude * wAmplitude));
  EXPECT_FLOAT_EQ(s.WeightedMisfit, static_cast<float>(weighted));

  for (int i = 1; i <= 3; ++i) s.LMASK(i, 1) = s.LMASK(i, 2) = kTrue;
  CalcClbz(s, context);
  EXPECT_EQ(s.Misfit, 1e10f) << "nothing counts: the invalid-fit mark";
  EXPECT_EQ(s.MisfitPercent, 1e10f);
  EXPECT_EQ(s.WeightedMisfit, 1e10f);
}

TEST(CalcClbz, LengthsInFeetGiveTheSameFieldAsTheSameLengthsInMetres) {
  testing_support::CollectingContext context;
  SoundingRecord metres = loopSounding(30.48f, 60.96f, {1000, 10000}, {100, 10}, {20});
  SoundingRecord feet = loopSounding(100, 200, {1000, 10000}, {100, 10}, {20});
  feet.LengthUnit.assign("(feet)");
  CalcClbz(metres, context);
  CalcClbz(feet, context);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(feet.SVOLT(i, 1), metres.SVOLT(i, 1), 1e-5);
    EXPECT_NEAR(feet.SVOLT(i, 2), metres.SVOLT(i, 2), 1e-3);
  }
}

}  // namespace
}  // namespace orva
