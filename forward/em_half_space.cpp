#include "forward/em_half_space.h"

#include <array>
#include <cmath>

namespace orva {
namespace {

using Complex = std::complex<double>;

// Below |z| = 1 the closed forms are summed as power series: there the brackets are a few tenths
// against terms of 9, and 26 terms of the series reach double precision.
constexpr double kSeriesRadius = 1.0;
constexpr int kSeriesTerms = 26;

// (-1)^n / n!, the coefficients of e^-z; 0 for n < 0.
constexpr double expMinusCoefficient(int n) {
  if (n < 0) return 0.0;
  double value = 1.0;
  for (int k = 1; k <= n; ++k) value /= -static_cast<double>(k);
  return value;
}

// Coefficient k of the power series of 9 - (9 + 9z + 4z^2 + z^3) e^-z (starting at k = 2).
constexpr std::array<double, kSeriesTerms> kCoplanarBracket = [] {
  std::array<double, kSeriesTerms> a{};
  for (int i = 0; i < kSeriesTerms; ++i) {
    const int k = i + 2;
    a[i] = -(9 * expMinusCoefficient(k) + 9 * expMinusCoefficient(k - 1) + 4 * expMinusCoefficient(k - 2) +
             expMinusCoefficient(k - 3));
  }
  return a;
}();

// Coefficient k of the power series of (3 + 3z + z^2) e^-z - 3 (starting at k = 2).
constexpr std::array<double, kSeriesTerms> kVerticalBracket = [] {
  std::array<double, kSeriesTerms> a{};
  for (int i = 0; i < kSeriesTerms; ++i) {
    const int k = i + 2;
    a[i] = 3 * expMinusCoefficient(k) + 3 * expMinusCoefficient(k - 1) + expMinusCoefficient(k - 2);
  }
  return a;
}();

// sum_i a[i] z^i, i.e. the bracket divided by z^2.
Complex bracketOverZ2(const std::array<double, kSeriesTerms>& a, Complex z) {
  Complex sum = 0.0;
  for (int i = kSeriesTerms - 1; i >= 0; --i) sum = sum * z + a[static_cast<std::size_t>(i)];
  return sum;
}

}  // namespace

Complex FemHalfSpaceHcp(double x) {
  const Complex z = std::sqrt(Complex(0.0, x));
  if (std::abs(z) < kSeriesRadius) return 2.0 * bracketOverZ2(kCoplanarBracket, z);
  const Complex z2 = z * z;
  return (2.0 / z2) * (9.0 - (9.0 + 9.0 * z + 4.0 * z2 + z2 * z) * std::exp(-z));
}

Complex FemHalfSpaceVcp(double x) {
  const Complex z = std::sqrt(Complex(0.0, x));
  if (std::abs(z) < kSeriesRadius) return 2.0 + 2.0 * bracketOverZ2(kVerticalBracket, z);
  const Complex z2 = z * z;
  return 2.0 * (1.0 - 3.0 / z2 + (3.0 + 3.0 * z + z2) * std::exp(-z) / z2);
}

double EmsLowInductionLimit(double B2) { return B2 < kLowInductionLimit ? B2 / 2.0 : 0.0; }

double EmsHalfSpaceVmd(double B2) {
  return B2 < kLowInductionLimit ? EmsLowInductionLimit(B2) : FemHalfSpaceHcp(2.0 * B2).imag();
}

double EmsHalfSpaceHmd(double B2) {
  return B2 < kLowInductionLimit ? EmsLowInductionLimit(B2) : FemHalfSpaceVcp(2.0 * B2).imag();
}

}  // namespace orva
