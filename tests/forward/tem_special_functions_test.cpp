#include "forward/tem_special_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/forward/tem_closed_forms.h"

namespace orva {
namespace {

// Published error bounds of the approximations (Abramowitz and Stegun eq. 7.1.26, eqs. 9.4.4 and 9.4.6 and
// eqs. 9.8.1 to 9.8.4), with room for the rounding of their eight-digit coefficients.
constexpr double kErfBound = 1.5e-7;
constexpr double kBesselJ1Bound = 1.3e-7;   // eq. 9.4.4: 3 x 1.3e-8 at x = 3; eq. 9.4.6: about 1e-7
constexpr double kScaledBesselBound = 2.5e-7;  // the largest of the four bounds, 2.2e-7

TEST(HalfSpaceStep, FollowsTheClosedFormAndItsLimits) {
  // Late in the decay over a resistive basement the step response is a thousandth of the first
  // layer's half-space: the series below u = 0.4 must hold to far more than the four digits that
  // rounded coefficients gave (3.5e-6 at 0.4, 4e-8 at small u).
  for (double u : {1e-3, 0.01, 0.1, 0.3, 0.4, 0.41, 0.8, 1.5, 3.0, 8.9}) {
    SCOPED_TRACE(u);
    const double exact = tem_closed_forms::halfSpaceStep(u);
    EXPECT_NEAR(HalfSpaceStep(u), exact, 1e-12 * exact);
  }
  EXPECT_NEAR(HalfSpaceStep(std::nextafter(0.4, 1.0)) / HalfSpaceStep(0.4), 1.0, 1e-12) << "the switch to the closed form";
  EXPECT_EQ(HalfSpaceStep(9.5), 3.0);
}

TEST(HalfSpaceLoopKernel, FollowsTheClosedFieldAndItsLimits) {
  // On both sides of |k| = 2 (b = 2), where the series gives way to the closed form.
  for (double b : {1e-6, 0.01, 0.5, 1.999, 2.0, 2.001, 10.0, 300.0}) {
    SCOPED_TRACE(b);
    EXPECT_NEAR(HalfSpaceLoopKernel(b), tem_closed_forms::loopFieldInPhasePlusOne(b), 1e-13);
  }
  EXPECT_EQ(HalfSpaceLoopKernel(0.0), 1.0);
  EXPECT_NEAR(HalfSpaceLoopKernel(1e4), 0.0, 1e-30);
}

TEST(ErfApprox, AgreesWithTheLibrarysErrorFunction) {
  for (double x = 0.0; x <= 9.0; x += 0.0625) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(ErfApprox(x), std::erf(x), kErfBound);
    EXPECT_NEAR(ErfcApprox(x), std::erfc(x), kErfBound);
  }
  EXPECT_EQ(ErfApprox(9.5), 1.0);
  EXPECT_EQ(ErfcApprox(9.5), 0.0);
  EXPECT_NEAR(ErfcApprox(-1.0), std::erfc(-1.0), kErfBound);
}

TEST(BesselJ1, AgreesWithTheLibrarysBesselFunctionOnBothBranches) {
  for (double x = 0.0; x <= 40.0; x += 0.125) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(BesselJ1(x), std::cyl_bessel_j(1.0, x), kBesselJ1Bound);
  }
  // Either side of the switch at x = 3.
  EXPECT_NEAR(BesselJ1(3.0), std::cyl_bessel_j(1.0, 3.0), kBesselJ1Bound);
  EXPECT_NEAR(BesselJ1(std::nextafter(3.0, 4.0)), std::cyl_bessel_j(1.0, 3.0), kBesselJ1Bound);
}

TEST(ScaledBessel, AgreesWithTheLibrarysModifiedBesselFunctionsOnBothBranches) {
  for (double x = 0.0; x <= 60.0; x += 0.25) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(ScaledBesselI0(x), std::exp(-x) * std::cyl_bessel_i(0.0, x), kScaledBesselBound);
    EXPECT_NEAR(ScaledBesselI1(x), std::exp(-x) * std::cyl_bessel_i(1.0, x), kScaledBesselBound);
  }
}

TEST(BesselForms, CombineTheScaledFunctionsAsDefined) {
  for (double x : {0.5, 1.0, 2.0, 2.7, 2.8, 4.0, 8.0}) {
    SCOPED_TRACE(x);
    const double x2 = x * x;
    const double y = x2 / 2;
    const double i0 = std::exp(-y) * std::cyl_bessel_i(0.0, y);
    const double i1 = std::exp(-y) * std::cyl_bessel_i(1.0, y);
    // Each scaled function may be off by its bound; the forms multiply that by their coefficients.
    const double a = -2 * x2 * ((3 + x2) * i1 - x2 * i0);
    EXPECT_NEAR(BesselFormA(x), a, 2 * x2 * (3 + 2 * x2) * kScaledBesselBound);
    const double b = 2 * x2 * x2 * ((1 + x2) * i0 - (x2 + 2 + 4 / x2) * i1);
    EXPECT_NEAR(BesselFormB(x), b, 2 * x2 * x2 * (3 + 2 * x2 + 4 / x2) * kScaledBesselBound);
  }
  EXPECT_EQ(BesselFormB(0.0), 0.0);
}

}  // namespace
}  // namespace orva
