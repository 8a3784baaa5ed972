// DC geometric factors against closed forms over a table of arrays and spacings (metres and
// feet), against the K column of a real Schlumberger sounding and the four-electrode K of a real
// dipole-dipole line, and the counts of leading valid values.

#include "dialogs/dataentry/geom_factor.h"

#include "data/data_type.h"
#include "data/units.h"
#include "tests/support/dc_field_readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr double kPi = std::numbers::pi;

SoundingData dcSoundingOf(std::string_view type, float dipoleLength = 0.0f, std::string_view lengthUnit = "(m)") {
  SoundingData data;
  data.DataType.assign(type);
  data.DipoleLength = dipoleLength;
  data.LengthUnit.assign(lengthUnit);
  return data;
}

// rhoA of one reading from V and I, or -1 when the reading gives none.
float rhoAOf(const SoundingData& data, float a, float mn, float v, float i) {
  float vi = 0.0f;
  float rhoA = -1.0f;
  bool valid = false;
  GeomFactor(data, a, mn, v, i, vi, rhoA, kReadingFromVoltage, valid);
  return valid ? rhoA : -1.0f;
}

TEST(DataEntryGeomFactor, ApparentResistivityIsTheClosedFormKTimesVOverI) {
  struct Case {
    std::string_view type;
    float a;   // spacing, AB/2 or n
    float mn;  // Schlumberger MN
    float dipole;
    double k;  // the array's geometric factor in closed form
  };
  const std::vector<Case> cases = {
      {kWennerArray, 1.0f, 0.0f, 0.0f, 2 * kPi * 1},
      {kWennerArray, 37.5f, 0.0f, 0.0f, 2 * kPi * 37.5},
      {kPolePoleArray, 250.0f, 0.0f, 0.0f, 2 * kPi * 250},
      // pi (L^2 - l^2) / (2 l) with L = AB/2, l = MN/2
      {kSchlumbergerArray, 10.0f, 2.0f, 0.0f, kPi * (100 - 1) / 2},
      {kSchlumbergerArray, 400.0f, 40.0f, 0.0f, kPi * (160000 - 400) / 40},
      {kSchlumbergerArray, 1.5f, 0.5f, 0.0f, kPi * (2.25 - 0.0625) / 0.5},
      // pi n (n + 1)(n + 2) L
      {kDipoleDipoleArray, 1.0f, 0.0f, 10.0f, kPi * 1 * 2 * 3 * 10},
      {kDipoleDipoleArray, 6.0f, 0.0f, 2.5f, kPi * 6 * 7 * 8 * 2.5},
      // 2 pi n (n + 1) L
      {kPoleDipoleArray, 2.0f, 0.0f, 10.0f, 2 * kPi * 2 * 3 * 10},
      {kPoleDipoleArray, 5.0f, 0.0f, 4.0f, 2 * kPi * 5 * 6 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " a " + std::to_string(c.a));
    const SoundingData data = dcSoundingOf(c.type, c.dipole);
    // 6.2832 stands for 2 pi: the factors agree to 3e-6 of their size.
    EXPECT_NEAR(dcGeometricFactor(data, c.a, c.mn) * kTwoPiDc, c.k, 3e-6 * c.k);
    EXPECT_NEAR(rhoAOf(data, c.a, c.mn, 150.0f, 60.0f), c.k * 2.5, 3e-6 * c.k * 2.5);
  }
}

TEST(DataEntryGeomFactor, TheWorkedReadingsGiveTheirValues) {
  EXPECT_NEAR(rhoAOf(dcSoundingOf(kWennerArray), 10.0f, 0.0f, 100.0f, 50.0f), 125.664f, 1e-3f);
  const SoundingData schlumberger = dcSoundingOf(kSchlumbergerArray);
  EXPECT_FLOAT_EQ(dcGeometricFactor(schlumberger, 10.0f, 2.0f), 24.75f);
  EXPECT_NEAR(rhoAOf(schlumberger, 10.0f, 2.0f, 7.0f, 7.0f), 155.5092f, 1e-3f);
  EXPECT_FLOAT_EQ(dcGeometricFactor(dcSoundingOf(kDipoleDipoleArray, 10.0f), 1.0f, 0.0f), 30.0f);
  EXPECT_NEAR(dcGeometricFactor(dcSoundingOf(kPoleDipoleArray, 10.0f), 2.0f, 0.0f), 60.0f, 1e-4f);
  EXPECT_NEAR(rhoAOf(dcSoundingOf(kGroundingImpedance), 1.0f, 0.0f, 7.0f, 2.0f), 3.5f, 1e-5f);
}

TEST(DataEntryGeomFactor, ReadingsWithoutAFactorOrACurrentGiveNoResult) {
  const SoundingData wenner = dcSoundingOf(kWennerArray);
  for (int mode : {kReadingFromVoltage, kReadingFromCurrent, kReadingFromRatio}) {
    SCOPED_TRACE(mode);
    float v = 100.0f;
    float i = 0.0f;
    float vi = 4.0f;
    float rhoA = 77.0f;
    bool valid = true;
    GeomFactor(wenner, 10.0f, 0.0f, v, i, vi, rhoA, mode, valid);
    EXPECT_FALSE(valid);
    EXPECT_EQ(rhoA, 77.0f) << "left as it was";
    EXPECT_EQ(v, 100.0f);
    EXPECT_EQ(vi, 4.0f);
  }
  EXPECT_EQ(rhoAOf(dcSoundingOf("Gradient Array      "), 10.0f, 1.0f, 1.0f, 1.0f), -1.0f) << "no factor for the type";
  EXPECT_EQ(rhoAOf(wenner, 0.0f, 0.0f, 1.0f, 1.0f), -1.0f);
  EXPECT_EQ(rhoAOf(wenner, 10.0f, 0.0f, -1.0f, 1.0f), -1.0f) << "a negative voltage";
  EXPECT_EQ(rhoAOf(dcSoundingOf(kDipoleDipoleArray, 10.0f), 0.0f, 0.0f, 1.0f, 1.0f), -1.0f) << "n = 0";
  EXPECT_EQ(rhoAOf(dcSoundingOf(kDipoleDipoleArray, 0.0f), 2.0f, 0.0f, 1.0f, 1.0f), -1.0f) << "no dipole length";
  EXPECT_EQ(rhoAOf(dcSoundingOf(kPoleDipoleArray, 10.0f), 0.0f, 0.0f, 1.0f, 1.0f), -1.0f);
  // A Schlumberger MN of 0 writes nothing, not even V/I.
  float v = 10.0f;
  float i = 5.0f;
  float vi = -1.0f;
  float rhoA = 0.0f;
  bool valid = true;
  GeomFactor(dcSoundingOf(kSchlumbergerArray), 10.0f, 0.0f, v, i, vi, rhoA, kReadingFromVoltage, valid);
  EXPECT_FALSE(valid);
  EXPECT_EQ(vi, -1.0f);
}

TEST(DataEntryGeomFactor, ModeThreeTakesVFromTheRatio) {
  float v = 0.0f;
  float i = 50.0f;
  float vi = 4.0f;
  float rhoA = 0.0f;
  bool valid = false;
  GeomFactor(dcSoundingOf(kWennerArray), 10.0f, 0.0f, v, i, vi, rhoA, kReadingFromRatio, valid);
  ASSERT_TRUE(valid);
  EXPECT_FLOAT_EQ(v, 200.0f);
  EXPECT_NEAR(rhoA, 251.328f, 1e-3f);
}

TEST(DataEntryGeomFactor, FeetAreConvertedToMetresBeforeTheFactor) {
  const SoundingData feet = dcSoundingOf(kWennerArray, 0.0f, kLengthUnitFeet);
  const SoundingData metres = dcSoundingOf(kWennerArray);
  EXPECT_FLOAT_EQ(dcLengthInMetres(feet, 100.0f), 30.48f);
  EXPECT_FLOAT_EQ(dcLengthInMetres(metres, 100.0f), 100.0f);
  EXPECT_FLOAT_EQ(rhoAOf(feet, dcLengthInMetres(feet, 100.0f), 0.0f, 3.0f, 1.0f),
                  rhoAOf(metres, 30.48f, 0.0f, 3.0f, 1.0f));
  const SoundingData schlumbergerFeet = dcSoundingOf(kSchlumbergerArray, 0.0f, "(FEET)    ");
  EXPECT_NEAR(dcGeometricFactor(schlumbergerFeet, dcLengthInMetres(schlumbergerFeet, 50.0f),
                                dcLengthInMetres(schlumbergerFeet, 10.0f)) * kTwoPiDc,
              kPi * (15.24 * 15.24 - 1.524 * 1.524) / 3.048, 3e-6 * 237);
}

// The K column of a real Schlumberger sounding (AB/2, MN/2, K, ...): every K is the factor of
// AB/2 and MN = 2 MN/2.
TEST(DataEntryGeomFactor, TheKColumnOfARealSchlumbergerSounding) {
  const std::vector<testing_support::DcFieldReading> readings =
      testing_support::dcFieldReadings("Mawlamyine_data_locations_1.csv");
  ASSERT_EQ(readings.size(), 26u) << "run from tests/";
  const SoundingData data = dcSoundingOf(kSchlumbergerArray);
  for (const testing_support::DcFieldReading& r : readings) {
    // The file's K has four decimals; single precision and the constant 6.2832 keep 3e-6 of it.
    EXPECT_NEAR(dcGeometricFactor(data, static_cast<float>(r.ab2), static_cast<float>(2 * r.mn2)) * kTwoPiDc, r.k,
                3e-6 * r.k + 5e-5)
        << "AB/2 " << r.ab2 << " MN/2 " << r.mn2;
  }
}

// The first line of a real dipole-dipole survey (UBC format: A, B, M, N in metres): A at 0, B at
// 4 m, the potential dipole at n = 1..5 dipole lengths. The magnitude of the four-electrode K
// 2 pi / (1/AM - 1/AN - 1/BM + 1/BN) is the dipole-dipole factor of n and L = 4.
TEST(DataEntryGeomFactor, TheDipoleDipoleFactorIsTheFourElectrodeK) {
  const double electrodes[5][4] = {{0, 4, 8, 12}, {0, 4, 12, 16}, {0, 4, 16, 20}, {0, 4, 20, 24}, {0, 4, 24, 28}};
  const SoundingData data = dcSoundingOf(kDipoleDipoleArray, 4.0f);
  for (int n = 1; n <= 5; ++n) {
    const auto& e = electrodes[n - 1];
    const double am = e[2] - e[0];
    const double an = e[3] - e[0];
    const double bm = e[2] - e[1];
    const double bn = e[3] - e[1];
    const double k = std::fabs(2 * kPi / (1 / am - 1 / an - 1 / bm + 1 / bn));
    EXPECT_NEAR(dcGeometricFactor(data, static_cast<float>(n), 0.0f) * kTwoPiDc, k, 3e-6 * k) << "n " << n;
  }
}

TEST(DataEntryGeomFactor, CountsStopAtTheFirstInvalidValue) {
  const std::vector<float> withZero = {5, 3, 0, 7};
  const std::vector<float> positive = {5, 3, 1, 7};
  const std::vector<float> withNegative = {5, 0, -2, 7};
  EXPECT_EQ(CountPositive(withZero, 4), 2);
  EXPECT_EQ(CountNonNegative(withZero, 4), 4);
  EXPECT_EQ(CountPositive(positive, 4), 4);
  EXPECT_EQ(CountNonNegative(positive, 4), 4);
  EXPECT_EQ(CountNonNegative(withNegative, 4), 2);
  EXPECT_EQ(CountPositive(positive, 2), 2) << "among the first n only";
  EXPECT_EQ(CountPositive(positive, 0), 0);
  EXPECT_EQ(CountPositive(positive, -3), 0);
  EXPECT_EQ(CountPositive(positive, 9), 4) << "never past the values";
}

}  // namespace
}  // namespace orva
