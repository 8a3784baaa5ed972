#include "forward/tem_rhoa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "forward/wire_factors.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::makeTemSounding;

std::vector<float> lateTimeOf(SoundingRecord& s, const std::vector<float>& values) {
  std::vector<float> rhoa(values.size(), -1.0f);
  TemRhoA(s.TIME.values(), values, rhoa, s.LoopSizeX, static_cast<int>(values.size()), s, true);
  return rhoa;
}

TEST(TemRhoA, LateTimeGivesTheHalfSpaceBackFromItsOwnResponse) {
  testing_support::CollectingContext context;
  // The solver's response of a 100 ohm-m half-space, converted back, late in the decay where the
  // asymptote holds (to 0.5 % in the voltage at 5 ms, a third of that in rho).
  const std::vector<float> gates = {5.0f, 10.0f, 20.0f};
  for (const std::string_view type : {kCentralLoopTEM, kFixedLoopTEM, kCoincidentLoopTEM}) {
    SCOPED_TRACE(std::string(type));
    for (const char* unit : {"(nV/A-m^2)", "(uV/Amp)", "(V/Amp)", "(nV/m^2)"}) {
      SCOPED_TRACE(unit);
      SoundingRecord s = makeTemSounding({type, gates, {100.0f}, {}, 100.0f, 10.0f, 5.0f});
      s.DataUnit.assign(unit);
      s.AREA(1) = 314.0f;
      s.AMPS(1) = 6.0f;
      s.NTURNS(1) = 3;
      CalcTEM(s, context);
      const std::vector<float> rhoa = lateTimeOf(s, {s.SVOLT(1, 1), s.SVOLT(2, 1), s.SVOLT(3, 1)});
      for (float rho : rhoa) EXPECT_NEAR(rho, 100.0f, 1.0f);
    }
  }
}

TEST(TemRhoA, LateTimeFollowsTheWorkedLoopFormulaAndKeepsTheSign) {
  // A 100 m x 100 m loop, receiver at the centre, nV/(A m^2): o = 100, A = 100 and
  // rho = (q^(5/2) 1e4 / (1.1136656e-7 |d|))^0.666667 with q = mu0/(0.001 t), mu0 = 1.2566e-6.
  SoundingRecord s = makeTemSounding({kCentralLoopTEM, {1.0f, 2.0f, 3.0f, 4.0f}, {100.0f}, {}});
  const std::vector<float> rhoa = lateTimeOf(s, {5.0f, -5.0f, 1e11f, 0.0f});
  const double q = 1.2566e-6 / 0.001;
  EXPECT_NEAR(rhoa[0], std::pow(std::pow(q, 2.5) * 1e4 / (1.1136656e-7 * 5.0), 0.666667), 1e-4 * double{rhoa[0]});
  const double q2 = 1.2566e-6 / 0.002;
  EXPECT_NEAR(rhoa[1], -std::pow(std::pow(q2, 2.5) * 1e4 / (1.1136656e-7 * 5.0), 0.666667), 1e-4 * std::abs(double{rhoa[1]}));
  EXPECT_EQ(rhoa[2], kMissingValue) << "no datum";
  EXPECT_EQ(rhoa[3], kMissingValue) << "a zero datum has no resistivity";
  // A point at a time of 0 keeps its value.
  std::vector<float> values = {5.0f}, out = {42.0f}, times = {0.0f};
  TemRhoA(times, values, out, 100.0f, 1, s, true);
  EXPECT_EQ(out[0], 42.0f);
}

TEST(TemRhoA, EarlyTimeDividesByTheSourcesWireFactors) {
  SoundingRecord s = makeTemSounding({kFixedLoopTEM, {1.0f, 2.0f}, {100.0f}, {}, 100.0f, 10.0f, -20.0f});
  float sum = 0;
  for (auto [length, along, across] : {std::tuple{100.0f, 10.0f, 70.0f}, std::tuple{100.0f, 10.0f, 30.0f},
                                       std::tuple{100.0f, -20.0f, 40.0f}, std::tuple{100.0f, -20.0f, 60.0f}}) {
    float F = 0, R = 0;
    WireRhoA(length, along, across, F, R);
    sum += F;
  }
  std::vector<float> rhoa(2);
  TemRhoA(s.TIME.values(), std::vector<float>{3.0f, 6.0f}, rhoa, 100.0f, 2, s, false);
  EXPECT_NEAR(rhoa[0], 3.0f / std::abs(sum), 1e-5f * rhoa[0]);
  EXPECT_NEAR(rhoa[1], 2 * rhoa[0], 1e-5f * rhoa[1]) << "no time dependence";
}

TEST(TemRhoA, TheVerticalFieldFormulaRepairsTheCurrentAndRefusesWhatItCannotConvert) {
  SoundingRecord s = makeTemSounding({kVerticalHFieldTEM, {1.0f, 2.0f}, {100.0f}, {}});
  s.TxNorthing1 = -500.0f, s.TxNorthing2 = 500.0f;
  s.Easting = 1000.0f;
  s.AMPS(1) = 0.0f;
  std::vector<float> rhoa(2);
  TemRhoA(s.TIME.values(), std::vector<float>{1e3f, -1.0f}, rhoa, 0.0f, 2, s, true);
  EXPECT_EQ(s.AMPS(1), 1.0f);
  // z = l I |cos phi| / (2e-9 r d), phi = atan2(0, 1000) - pi/2 + atan2(1000, 0) = 0.
  const double z = 1000.0 / (2e-9 * 1000.0 * 1e3);
  EXPECT_NEAR(rhoa[0], (std::pow(z, 0.666667) - 1) * 1.13094e-6 * 1e6 / 8000.0, 1e-4 * double{rhoa[0]});
  EXPECT_EQ(rhoa[1], kMissingValue);
}

TEST(PolygonArea, IsPositiveClockwiseAndNegativeAnticlockwise) {
  EXPECT_FLOAT_EQ(PolygonArea(std::vector<float>{0, 0, 1, 1}, std::vector<float>{0, 1, 1, 0}, 4), 1.0f);
  EXPECT_FLOAT_EQ(PolygonArea(std::vector<float>{0, 1, 1, 0}, std::vector<float>{0, 0, 1, 1}, 4), -1.0f);
  EXPECT_EQ(PolygonArea(std::vector<float>{3}, std::vector<float>{4}, 1), 0.0f);
}

TEST(RhoAPolynomial, FollowsItsThreeBranches) {
  // Small x: r = y P(y)^2 with y = x^(2/3), P(0) = 1.71.
  const double y = std::pow(1e-6, 2.0 / 3.0);
  EXPECT_NEAR(RhoAPolynomial(1e-6f), y * 1.71 * 1.71, 1e-3 * y * 1.71 * 1.71);
  // It grows with x through both corrected branches (r from 1.4 on, and from 2.8 on).
  float previous = RhoAPolynomial(0.001f);
  for (float x = 0.0011f; x < 0.2f; x *= 1.1f) {
    const float r = RhoAPolynomial(x);
    EXPECT_GT(r, previous) << x;
    previous = r;
  }
  EXPECT_GT(previous, 2.8f);
}

}  // namespace
}  // namespace orva
