#include "forward/tem_special_functions.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

namespace orva {
namespace {

// HalfSpaceStep: its Taylor series below u = 0.4 (ten terms, to u^23: the first left out is below
// 1e-15 of the sum there), its value 3 above u = 9.
constexpr double kStepSeriesLimit = 0.4;
constexpr int kStepSeriesTerms = 10;
constexpr double kStepSaturation = 9.0;
constexpr double kStepFinal = 3.0;
constexpr double kTwoOverSqrtPi = 2.0 * std::numbers::inv_sqrtpi;

// HalfSpaceLoopKernel: its series in k below |k| = 2 (30 terms: the first left out is below 1e-20).
constexpr double kLoopKernelSeriesLimit = 2.0;
constexpr int kLoopKernelSeriesTerms = 30;

// Abramowitz and Stegun eq. 7.1.26.
constexpr double kErfP = 0.3275911;
constexpr double kErfA[] = {0.254829592, -0.284496736, 1.421413741, -1.453152027, 1.061405429};
constexpr double kErfRange = 9.0;

// eq. 9.4.4: J1(x)/x in (x/3)^2, for x <= 3.
constexpr double kJ1Small[] = {0.5, -0.56249985, 0.21093573, -0.03954289, 0.00443319, -0.00031761, 0.00001109};
// eq. 9.4.6: f1 and the polynomial part of theta1 in 3/x, for x > 3.
constexpr double kJ1Amplitude[] = {0.79788456, 0.00000156, 0.01659667, 0.00017105, -0.00249511, 0.00113653, -0.00020033};
constexpr double kJ1Phase[] = {0.0, 0.12499612, 0.00005650, -0.00637879, 0.00074348, 0.00079824, -0.00029166};
constexpr double kJ1Switch = 3.0;

// eqs. 9.8.1 (I0) and 9.8.3 (I1/x) in (x/3.75)^2 below 3.75;
// eqs. 9.8.2 and 9.8.4 (sqrt(x) e^-x I) in 3.75/x above.
constexpr double kI0Small[] = {1.0, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813};
constexpr double kI1Small[] = {0.5, 0.87890594, 0.51498869, 0.15084934, 0.02658733, 0.00301532, 0.00032411};
constexpr double kI0Large[] = {0.39894228, 0.01328592, 0.00225319, -0.00157565, 0.00916281,
                               -0.02057706, 0.02635537, -0.01647633, 0.00392377};
constexpr double kI1Large[] = {0.39894228, -0.03988024, -0.00362018, 0.00163801, -0.01031555,
                               0.02282967, -0.02895312, 0.01787654, -0.00420059};
constexpr double kBesselISwitch = 3.75;

// c0 + c1 z + c2 z^2 + ... by Horner's rule.
template <std::size_t N>
double polynomial(const double (&coefficients)[N], double z) {
  double value = 0.0;
  for (std::size_t i = N; i-- > 0;) value = value * z + coefficients[i];
  return value;
}

double scaledBesselI(double x, const double (&small)[7], const double (&large)[9], bool firstOrder) {
  if (x < kBesselISwitch) {
    const double t = x / kBesselISwitch;
    return (firstOrder ? x : 1.0) * polynomial(small, t * t) * std::exp(-x);
  }
  return polynomial(large, kBesselISwitch / x) / std::sqrt(x);
}

}  // namespace

double HalfSpaceStep(double u) {
  if (u <= kStepSeriesLimit) {
    // The terms of u and u^3 cancel: S = (2/sqrt(pi)) sum over n >= 2 of (-1)^n 4 u^(2n+1) / ((n-2)! (2n+1)).
    const double u2 = u * u;
    double power = u2 * u2 * u;  // u^(2n+1)
    double factorial = 1.0;      // (n-2)!
    double sum = 0.0;
    for (int n = 2; n < 2 + kStepSeriesTerms; ++n) {
      const double term = 4.0 * power / (factorial * (2 * n + 1));
      sum += n % 2 == 0 ? term : -term;
      power *= u2;
      factorial *= n - 1;
    }
    return kTwoOverSqrtPi * sum;
  }
  if (u > kStepSaturation) return kStepFinal;
  return kStepFinal * (std::erf(u) - kTwoOverSqrtPi * (u + 2.0 / 3.0 * u * u * u) * std::exp(-u * u));
}

double HalfSpaceLoopKernel(double b) {
  const std::complex<double> k = std::complex<double>(1.0, 1.0) * std::sqrt(b);
  if (std::abs(k) >= kLoopKernelSeriesLimit) return -std::real(2.0 / (k * k) * (3.0 + 3.0 * k + k * k) * std::exp(-k));
  // (3 + 3k + k^2) e^-k = sum of (-1)^n (n-1)(n-3) k^n / n!; the terms of k^0 and k^1 give 6/k^2, imaginary.
  std::complex<double> power = 1.0;  // k^(n-2)
  double factorial = 2.0;             // n!
  std::complex<double> sum = 0.0;
  for (int n = 2; n < 2 + kLoopKernelSeriesTerms; ++n) {
    const std::complex<double> term = static_cast<double>((n - 1) * (n - 3)) / factorial * power;
    sum += n % 2 == 0 ? term : -term;
    power *= k;
    factorial *= n + 1;
  }
  return -2.0 * sum.real();
}

double ErfcApprox(double x) {
  const double z = std::abs(x);
  const double value = z > kErfRange ? 0.0 : [&] {
    const double t = 1.0 / (1.0 + kErfP * z);
    return t * polynomial(kErfA, t) * std::exp(-z * z);
  }();
  return x >= 0.0 ? value : 2.0 - value;
}

double ErfApprox(double x) { return 1.0 - ErfcApprox(x); }

double BesselJ1(double x) {
  if (x <= kJ1Switch) {
    const double t = x / kJ1Switch;
    return x * polynomial(kJ1Small, t * t);
  }
  const double t = kJ1Switch / x;
  return polynomial(kJ1Amplitude, t) / std::sqrt(x) * std::sin(x - std::numbers::pi / 4 + polynomial(kJ1Phase, t));
}

double ScaledBesselI0(double x) { return scaledBesselI(x, kI0Small, kI0Large, false); }

double ScaledBesselI1(double x) { return scaledBesselI(x, kI1Small, kI1Large, true); }

double BesselFormA(double x) {
  const double x2 = x * x;
  const double y = x2 / 2.0;
  return -2.0 * x2 * ((3.0 + x2) * ScaledBesselI1(y) - x2 * ScaledBesselI0(y));
}

double BesselFormB(double x) {
  if (x == 0.0) return 0.0;
  const double x2 = x * x;
  const double y = x2 / 2.0;
  return 2.0 * x2 * x2 * ((1.0 + x2) * ScaledBesselI0(y) - (x2 + 2.0 + 4.0 / x2) * ScaledBesselI1(y));
}

}  // namespace orva
