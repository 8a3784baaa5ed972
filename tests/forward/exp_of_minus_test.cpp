#include "forward/exp_of_minus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace orva {
namespace {

constexpr double kRelativeBound = 7e-16;  // of |e^-z|

double relativeError(std::complex<double> z) { return std::abs(ExpOfMinus(z) - std::exp(-z)) / std::abs(std::exp(-z)); }

TEST(ExpOfMinus, AgreesWithTheLibraryOverTheLayerRecursionsRange) {
  // 0 <= Im z <= Re z <= 21, on a grid that meets every entry of the table and every quadrant.
  double worst = 0.0;
  for (double a = 0.0; a <= 21.0; a += 0.0137) {
    for (double b = 0.0; b <= a; b += 0.0131) worst = std::max(worst, relativeError({a, b}));
  }
  EXPECT_LE(worst, kRelativeBound);
  // The ends of the range and the switches of the reductions, on both sides.
  constexpr double kHalfPi = std::numbers::pi / 2;
  constexpr double kTableStep = std::numbers::ln2 / 32;
  for (const std::complex<double> z : {std::complex<double>{21.0, 21.0}, {21.0, 0.0}, {0.5 * kTableStep, 0.0},
                                       {31.5 * kTableStep, 0.0}, {32.5 * kTableStep, 0.0}, {20.0, 0.5 * kHalfPi},
                                       {20.0, 1.5 * kHalfPi}, {20.0, 2.5 * kHalfPi}, {20.0, 3.5 * kHalfPi},
                                       {20.0, 12.5 * kHalfPi}}) {
    SCOPED_TRACE(z.real());
    SCOPED_TRACE(z.imag());
    EXPECT_LE(relativeError(z), kRelativeBound);
    EXPECT_LE(relativeError({std::nextafter(z.real(), 0.0), std::nextafter(z.imag(), 0.0)}), kRelativeBound);
  }
  EXPECT_EQ(ExpOfMinus(std::complex<double>(0.0, 0.0)), std::complex<double>(1.0, 0.0)) << "a layer of thickness 0";
}

// Two lanes give, each, bit for bit what the scalar form gives: across the range, in every quadrant
// and table entry, the lanes in different ones.
TEST(ExpOfMinus, GivesTwoLanesAsEachAlone) {
  int compared = 0;
  for (double a = 0.0; a <= 21.0; a += 0.0731) {
    for (double b = 0.0; b <= a; b += 0.0677) {
      const double a2 = 21.0 - a;
      const double b2 = std::min(b * 1.37, a2);
      const ComplexOf<LanePair> both = ExpOfMinus(ComplexOf<LanePair>{LanePair{a, a2}, LanePair{b, b2}});
      const std::complex<double> first = ExpOfMinus(std::complex<double>(a, b));
      const std::complex<double> second = ExpOfMinus(std::complex<double>(a2, b2));
      ASSERT_EQ(both.re[0], first.real()) << a << " " << b;
      ASSERT_EQ(both.im[0], first.imag()) << a << " " << b;
      ASSERT_EQ(both.re[1], second.real()) << a2 << " " << b2;
      ASSERT_EQ(both.im[1], second.imag()) << a2 << " " << b2;
      ++compared;
    }
  }
  EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace orva
