/*
 * Checks the layered-earth MT kernels against independent references: a closed-form recursion,
 * rounded sounding-curve values and formulas worked out in the tests. MtImpedance and MtPhase take
 * a period in seconds and a model whose flag tells thicknesses (false) from depths (true). They
 * may rewrite the arrays they are given, so the tests pass mutable float vectors. The lower-level
 * steps, MtLayerStep, mtTopResponseD and MtRecursionD, take the angular frequency and mu0 as
 * arguments and are tested with whichever mu0 their expected value uses.
 */
#include "forward/mt_impedance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "tests/forward/mt_closed_form.h"
#include "tests/support/row_name.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

using testing_support::closedFormMt;
using testing_support::ClosedFormMt;
using testing_support::kExactMu0;
constexpr double kImpedanceRhoAccuracy = testing_support::kMtRhoAccuracy;
constexpr double kImpedancePhaseAccuracy = testing_support::kMtPhaseAccuracy;

// One layered earth. thickness has one entry fewer than rho because the basement has no base, so a
// half-space has an empty thickness list.
struct LayeredImpedanceRow {
  std::string name;
  std::vector<double> rho;        // ohm-m
  std::vector<double> thickness;  // m
};

// The function-local static is built on the first call, so the rows exist whenever the suite
// instantiation asks for them, whatever the order of static initialisation.
const std::vector<LayeredImpedanceRow>& layeredImpedanceRows() {
  static const std::vector<LayeredImpedanceRow> rows = {
      {"half_space", {100}, {}},
      {"conductive_basement", {100, 10}, {1000}},
      {"resistive_basement", {10, 1000}, {200}},
      {"buried_conductor", {300, 5, 300}, {500, 100}},
      {"five_layers", {50, 500, 20, 2000, 1}, {30, 200, 800, 1500}},
  };
  return rows;
}

// Six decades in Hz: in 100 ohm-m the skin depth, 503 sqrt(rho / f), runs from about 159 km at
// 1e-3 Hz to 159 m at 1 kHz.
const std::vector<double> kImpedanceFrequencies = {1e-3, 1e-2, 0.1, 1, 10, 100, 1e3};

class LayeredResponse : public ::testing::TestWithParam<LayeredImpedanceRow> {};

// The kernels get single-precision copies while the reference works from the double rows. The row
// values are whole numbers that a float holds exactly, so the conversion adds no error of its own.
TEST_P(LayeredResponse, AgreesWithTheClosedFormAtEveryFrequency) {
  const LayeredImpedanceRow& row = GetParam();
  for (double f : kImpedanceFrequencies) {
    // Copied afresh for every frequency, so a value rewritten by one call cannot reach the next.
    std::vector<float> rho(row.rho.begin(), row.rho.end());
    std::vector<float> thickness(row.thickness.begin(), row.thickness.end());
    const MtLayers model{rho, thickness, false};
    const ClosedFormMt expected = closedFormMt(row.rho, row.thickness, f);
    const float period = static_cast<float>(1 / f);
    // The resistivity bound is relative, as the values span decades; the phase bound below is
    // absolute, in degrees.
    EXPECT_NEAR(MtImpedance(period, model), expected.rho, kImpedanceRhoAccuracy * expected.rho) << "f " << f;
    EXPECT_NEAR(MtPhase(period, model), expected.phase, kImpedancePhaseAccuracy) << "f " << f;
  }
}

TEST_P(LayeredResponse, DepthsGiveTheSameResponseAsThicknesses) {
  const LayeredImpedanceRow& row = GetParam();
  std::vector<float> rho(row.rho.begin(), row.rho.end());
  std::vector<float> thickness(row.thickness.begin(), row.thickness.end());
  std::vector<float> depths;
  float depth = 0;
  // Running sum of the thicknesses: {30, 200, 800, 1500} becomes {30, 230, 1030, 2530}. The sums
  // are whole numbers, exact in a float; a half-space leaves the list empty.
  for (float h : thickness) depths.push_back(depth += h);
  constexpr float kPeriod = 3.0f;
  EXPECT_FLOAT_EQ(MtImpedance(kPeriod, {rho, depths, true}), MtImpedance(kPeriod, {rho, thickness, false}));
  EXPECT_FLOAT_EQ(MtPhase(kPeriod, {rho, depths, true}), MtPhase(kPeriod, {rho, thickness, false}));
}

INSTANTIATE_TEST_SUITE_P(Models, LayeredResponse, ::testing::ValuesIn(layeredImpedanceRows()),
                         testing_support::rowName<LayeredImpedanceRow>);

// Values recomputed with the exact mu0 for 100 ohm-m, 1000 m over 10 ohm-m.
TEST(MtImpedance, TwoLayerModelGivesTheKnownSoundingCurve) {
  struct Point {
    double f, rho, phase;
  };
  // The goldens are rounded to two decimals: half a unit of their last digit on top.
  constexpr double kGoldenRounding = 0.005;
  for (const Point p : {Point{100, 102.66, 44.17}, Point{10, 83.58, 61.04}, Point{1, 27.07, 62.11},
                        Point{0.1, 14.20, 53.27}, Point{0.001, 10.36, 46.00}}) {
    std::vector<float> rho = {100, 10};
    std::vector<float> thickness = {1000};
    const float period = static_cast<float>(1 / p.f);
    // Both errors add up: for 102.66 ohm-m the bound is 0.005 + 1e-4 * 102.66, about 0.015.
    EXPECT_NEAR(MtImpedance(period, {rho, thickness, false}), p.rho, kGoldenRounding + kImpedanceRhoAccuracy * p.rho)
        << p.f;
    EXPECT_NEAR(MtPhase(period, {rho, thickness, false}), p.phase, kGoldenRounding + kImpedancePhaseAccuracy) << p.f;
  }
}

// The repair is written back to the caller's vectors, so they are compared after the call and its
// return value is not needed.
TEST(MtImpedance, RepairsNonPositiveResistivitiesAndThicknessesInPlace) {
  std::vector<float> rho = {0, -5, 10};
  std::vector<float> thickness = {-1, 0};
  MtImpedance(1.0f, {rho, thickness, false});
  EXPECT_EQ(rho, (std::vector<float>{10, 10, 10}));
  EXPECT_EQ(thickness, (std::vector<float>{10, 10}));

  // rho was already repaired by the call above, so this call has only the depths to change: 0
  // becomes 10, and 50 stays because it still lies below it.
  std::vector<float> depths = {0, 50};  // only the first depth is a thickness of its own
  MtPhase(1.0f, {rho, depths, true});
  EXPECT_EQ(depths, (std::vector<float>{10, 50}));
}

TEST(MtImpedance, LayersBelowTheExponentCutDoNotMatter) {
  // 2kh far beyond 21 at 1000 Hz: the basement is invisible and the top layer acts as a half-space.
  std::vector<float> rho = {100, 1};
  std::vector<float> thickness = {5000};
  // The real part of 2kh is twice the thickness over the skin depth: 2 * 5000 / 159, about 63, so
  // the echo from the base is damped by e^-63.
  EXPECT_NEAR(MtImpedance(1e-3f, {rho, thickness, false}), 100, kImpedanceRhoAccuracy * 100);
  EXPECT_NEAR(MtPhase(1e-3f, {rho, thickness, false}), 45, kImpedancePhaseAccuracy);
}

TEST(MtLayerStep, TheBasementGivesItsIntrinsicImpedanceForAComplexConductivity) {
  const Complex sigma(0.01, 0.002);
  const double omega = 10;
  // With an empty list and index -1 there is nothing below to combine, so the result must be
  // sqrt(i omega mu / sigma) alone.
  const Complex z = MtLayerStep(sigma, omega, kMtMu0, {}, -1);
  const Complex expected = std::sqrt(Complex(0, omega * kMtMu0) / sigma);
  EXPECT_NEAR(z.real(), expected.real(), 1e-12);
  EXPECT_NEAR(z.imag(), expected.imag(), 1e-12);
}

TEST(MtTopResponseD, AUniformEarthGivesItsResistivityAndFortyFiveDegrees) {
  const std::vector<float> rho = {25, 25, 25};
  const std::vector<float> h = {100, 300};
  for (double f : kImpedanceFrequencies) {
    const double omega = 2 * std::numbers::pi * f;
    const Complex c = mtTopResponseD(rho, omega, kExactMu0, h, 3);
    // In a uniform earth c is 1 / k with k = sqrt(i omega mu / rho). Its squared modulus is rho /
    // (omega mu), which the factor turns back into rho, and its argument is -45 degrees, hence the
    // 90 added below.
    EXPECT_NEAR(omega * kExactMu0 * std::norm(c), 25, 1e-9) << f;
    EXPECT_NEAR(std::arg(c) * 180 / std::numbers::pi + 90, 45, 1e-9) << f;
  }
}

TEST(MtRecursionD, CarriesTheResponseToTheBaseOfTheFirstLayer) {
  // E(h) / E(0) in layer 1 from the field e^(-kz) + R e^(-2kh) e^(kz), R the reflection at its base.
  const std::vector<float> rho = {0.3f, 1.0f};
  const std::vector<float> h = {100.0f};
  const double omega = 2 * std::numbers::pi * 0.01;
  // The double 0.3 differs from the 0.3f handed to the kernel by about 4e-8 relative, well inside
  // the 1e-6 bound.
  const Complex k1 = std::sqrt(Complex(0, omega * kExactMu0) / 0.3);
  const Complex c2 = 1.0 / std::sqrt(Complex(0, omega * kExactMu0) / 1.0);
  // k1 c2 is sqrt(1 / 0.3) = 1.826, so the reflection is 0.826 / 2.826, about 0.29.
  const Complex r = (k1 * c2 - 1.0) / (k1 * c2 + 1.0);
  const Complex e = std::exp(-k1 * 100.0);
  // The field at z = h, e^(-kh) + R e^(-2kh) e^(kh), over the field at z = 0, 1 + R e^(-2kh), with
  // e standing for e^(-kh).
  const Complex ratio = (e + r * e) / (1.0 + r * e * e);
  const Complex expected = mtTopResponseD(rho, omega, kExactMu0, h, 2) * ratio;

  std::complex<float> c;
  ASSERT_TRUE(MtRecursionD(c, rho, omega, kExactMu0, h, 2));
  constexpr double kSingle = 1e-6;  // the result is rounded to single precision
  EXPECT_NEAR(c.real(), expected.real(), kSingle * std::abs(expected));
  EXPECT_NEAR(c.imag(), expected.imag(), kSingle * std::abs(expected));
}

TEST(MtRecursionD, WritesNothingForOneLayerOrANonPositiveFirstThickness) {
  // A sentinel value: the final comparison shows that neither refused call wrote to c.
  const std::complex<float> untouched(-7, -7);
  std::complex<float> c = untouched;
  const std::vector<float> rho = {1, 2};
  EXPECT_FALSE(MtRecursionD(c, rho, 1.0, kMtMu0, std::vector<float>{100}, 1));
  EXPECT_FALSE(MtRecursionD(c, rho, 1.0, kMtMu0, std::vector<float>{0}, 2));
  EXPECT_EQ(c, untouched);
}

}  // namespace
}  // namespace orva
