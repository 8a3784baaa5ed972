#pragma once
// Closed forms of a circular loop on a uniform half-space, for checking the TEM transforms and the
// step response (Ward and Hohmann 1988, Electromagnetic Theory for Geophysical Applications, in
// Nabighian (ed.), Electromagnetic Methods in Applied Geophysics 1, eqs. 4.94 and 4.98). In the
// dimensionless time t' = t/tau and frequency b = omega tau, tau = mu0 sigma a^2 / 2:
// - the field at the loop's centre in units of the primary I/(2a) is
//   h(b) = (2/k^2)[3 - (3 + 3k + k^2) e^-k], k = (1 + i) sqrt(b), so 1 + Re h(b) (the 1 only adds a
//   spike at t = 0) has the cosine transform (pi/2) S(1/sqrt(2 t'));
// - -dBz/dt after the current is switched off is S(u) / (sigma a^3) per ampere, u = 1/sqrt(2 t'),
//   with S(u) = 3 erf(u) - (2/sqrt(pi)) (3u + 2u^3) e^(-u^2).
// Both are summed as series where their closed forms cancel.

#include <cmath>
#include <complex>
#include <numbers>

namespace orva::tem_closed_forms {

// S(u), by its Taylor series below u = 1 (40 terms; independent of the short series the program uses).
inline double halfSpaceStep(double u) {
  if (u >= 1.0) {
    return 3 * std::erf(u) - 2 * std::numbers::inv_sqrtpi * (3 * u + 2 * u * u * u) * std::exp(-u * u);
  }
  double sum = 0.0;
  double factorial = 1.0;  // n!
  for (int n = 0; n < 40; ++n) {
    if (n > 0) factorial *= n;
    const double sign = n % 2 == 0 ? 1.0 : -1.0;
    // u^(2n+1) coefficient: 3 erf gives 3 (-1)^n / (n! (2n+1)); the second term 3 (-1)^n / n! and
    // 2 (-1)^(n-1) / (n-1)!, all times 2/sqrt(pi).
    double c = 3 * sign / (factorial * (2 * n + 1)) - 3 * sign / factorial;
    if (n > 0) c -= 2 * (-sign) * n / factorial;
    sum += 2 * std::numbers::inv_sqrtpi * c * std::pow(u, 2 * n + 1);
  }
  return sum;
}

// 1 + Re h(b), by its series in k below |k| = 2.
inline double loopFieldInPhasePlusOne(double b) {
  const std::complex<double> k = std::complex<double>(1.0, 1.0) * std::sqrt(b);
  if (std::abs(k) >= 2.0) return -std::real(2.0 / (k * k) * (3.0 + 3.0 * k + k * k) * std::exp(-k));
  // (3 + 3k + k^2) e^-k = sum c_n k^n; the k^0 term gives 6/k^2, which is imaginary.
  std::complex<double> sum = 0.0;
  double factorial = 2.0;  // (n-2)! n (n-1) = n!, starting at n = 2
  for (int n = 2; n < 60; ++n) {
    if (n > 2) factorial *= n;
    const double sign = n % 2 == 0 ? 1.0 : -1.0;
    const double c = (3.0 * sign - 3.0 * sign * n + sign * n * (n - 1)) / factorial;
    sum += 2.0 * c * std::pow(k, n - 2);
  }
  return -std::real(sum);
}

}  // namespace orva::tem_closed_forms
