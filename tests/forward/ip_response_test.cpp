#include "forward/ip_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/forward/dc_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::DcSoundingSpec;
using testing_support::makeDcSounding;
using testing_support::responseColumn;

// The IP value is a relative difference of two apparent resistivities, each good to the
// transform's 3e-4 on a half-space; their errors largely cancel.
constexpr double kIpAccuracy = 0.01;  // absolute, in the IP unit

SoundingRecord ipSounding(std::string_view type, std::vector<float> par, int layers, std::string_view unit) {
  SoundingRecord s = makeDcSounding({type, {3, 10, 30, 100}, par, layers, 2, false, 2});
  s.IpUnit.assign(unit);
  return s;
}

TEST(IpResponse, AHalfSpaceReturnsItsChargeabilityOnEveryArray) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    std::string_view type;
    std::string_view unit;
    float chargeability;
  };
  const Row rows[] = {
      {"Schlumberger in pfe", "Schlumberger Array  ", "(pfe)", 10.0f},
      {"Wenner in pfe, upper case", "Wenner Array        ", "(PFE)     ", 4.0f},
      {"dipole-dipole in mSec", "Dipole-Dipole Array ", "(mSec)", 30.0f},
      {"pole-pole in mRad", "Pole-Pole Array     ", "(mRad)", 15.0f},
      {"polar dipole in mSec", "Polar Dipole Array  ", "(mSec)", 25.0f},
      {"no chargeability", "Schlumberger Array  ", "(pfe)", 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = ipSounding(row.type, {100.0f, row.chargeability}, 1, row.unit);
    IpResponse(s, context);
    for (float rho : responseColumn(s, 1)) EXPECT_NEAR(rho, 100.0f, 0.1f);
    for (float ip : responseColumn(s, 2)) EXPECT_NEAR(ip, row.chargeability, kIpAccuracy);
    EXPECT_EQ(s.PAR(1), 100.0f) << "the resistivity is restored";
    EXPECT_TRUE(isTrue(s.ResponseValid));
  }
}

TEST(IpResponse, PositiveIpDataAreComparedByLogRatios) {
  testing_support::CollectingContext context;
  // A half-space of 100 ohm-m and 10 pfe against data 100 and 11 everywhere: only the IP column
  // misfits, by log10(10/11) at each of the 4 points of 8 values.
  SoundingRecord s = ipSounding("Schlumberger Array  ", {100.0f, 10.0f}, 1, "(pfe)");
  for (int i = 1; i <= 4; ++i) s.VOLTS(i, 2) = 11.0f;
  IpResponse(s, context);
  const double expected = std::sqrt(4 * std::pow(std::log10(10.0 / 11.0), 2) / 8);
  EXPECT_NEAR(s.Misfit, expected, 2e-3 * expected + 1e-5);
  EXPECT_NEAR(s.MisfitPercent, (std::pow(10.0, s.Misfit) - 1) * 100, 1e-3);
}

TEST(IpResponse, ANonPositiveIpDatumSwitchesBothWordsToTheRelativePercentForm) {
  testing_support::CollectingContext context;
  // pfe data 10, 0, 0.2, 10 against a 10 pfe half-space. The zero is divided by the floor
  // D = max(D0 = 0.5, smallest non-zero |IP| from it on = 0.2) = 0.5; the 0.2, being at most 1 in
  // magnitude, is divided by D0.
  SoundingRecord s = ipSounding("Schlumberger Array  ", {100.0f, 10.0f}, 1, "(pfe)");
  const float data[] = {10.0f, 0.0f, 0.2f, 10.0f};
  for (int i = 1; i <= 4; ++i) s.VOLTS(i, 2) = data[i - 1];
  IpResponse(s, context);
  // Residuals: column 1 log ratios near 0; column 2: (10-10)/10, (0-10)/0.5, (0.2-10)/0.5, 0.
  const double sum = std::pow(-10 / 0.5, 2) + std::pow(-9.8 / 0.5, 2);
  const double expected = 100 * std::sqrt(sum / 8);
  EXPECT_NEAR(s.Misfit, expected, 1e-3 * expected);
  EXPECT_EQ(s.Misfit, s.MisfitPercent);
}

TEST(IpResponse, TheRelativeFloorIsTheSmallestIpFromTheFirstNonPositiveDatumOn) {
  testing_support::CollectingContext context;
  // mSec data (D0 = 5): 20, 30, 0, 8: from the zero on the smallest non-zero magnitude is 8, so
  // the zero is divided by D = max(5, 8) = 8.
  SoundingRecord s = ipSounding("Schlumberger Array  ", {100.0f, 20.0f}, 1, "(mSec)");
  const float data[] = {20.0f, 30.0f, 0.0f, 8.0f};
  for (int i = 1; i <= 4; ++i) s.VOLTS(i, 2) = data[i - 1];
  IpResponse(s, context);
  // Column 2 residuals: 0, 10/30, (0-20)/max(5, 8) = -2.5, -12/8.
  const double sum = std::pow(10 / 30.0, 2) + std::pow(20 / 8.0, 2) + std::pow(12 / 8.0, 2);
  const double expected = 100 * std::sqrt(sum / 8);
  EXPECT_NEAR(s.Misfit, expected, 1e-3 * expected);
}

TEST(IpResponse, AnInvalidLayeringLeavesTheIpColumnAndRestoresTheResistivities) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeDcSounding({"Schlumberger Array  ", {10, 20}, {100, 10, 50, 1, 2, 3, 5, 5}, 3, 2, true, 2});
  s.SVOLT(1, 2) = 4.0f;
  s.SVOLT(2, 2) = 5.0f;
  IpResponse(s, context);
  EXPECT_EQ(s.Misfit, 1e10f);
  EXPECT_EQ(responseColumn(s, 1), (std::vector<float>{1e20f, 1e20f}));
  EXPECT_EQ(responseColumn(s, 2), (std::vector<float>{4.0f, 5.0f}));
  EXPECT_EQ(s.PAR(1), 100.0f);
  EXPECT_EQ(s.PAR(2), 10.0f);
  EXPECT_FALSE(isTrue(s.ResponseValid));
}

TEST(IpResponse, ImpossiblePointsGetNoIpValue) {
  testing_support::CollectingContext context;
  SoundingRecord s = ipSounding("Pole-Pole Array     ", {100.0f, 10.0f}, 1, "(pfe)");
  s.TIME(2, 1) = 0.0f;
  IpResponse(s, context);
  EXPECT_EQ(s.SVOLT(2, 1), 1e20f);
  EXPECT_EQ(s.SVOLT(2, 2), 1e20f);
  EXPECT_LT(s.Misfit, 1e-3f);
}

}  // namespace
}  // namespace orva
