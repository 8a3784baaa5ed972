#pragma once
// The natural cubic spline of complex values y_1..y_n at unit spacing of their index, as the
// borehole H kernel interpolates its transform over ln(radius):
//   second differences d_i = y_(i+1) - 2 y_i + y_(i-1); a_(i-1) + 4 a_i + a_(i+1) = d_i with
//   a_1 = a_n = 0 (a_i one sixth of the second derivative); c_i = y_i - a_i,
//   b_i = (y_(i+1) - a_(i+1)) - (y_i - a_i), c_n = y_n;
//   at index Q in interval i (t = Q - (i - 1) in 0..1): (1 - t)^3 a_i + t^3 a_(i+1) + t b_i + c_i;
//   below the first node c_1 + b_1 Q, beyond the last y_n + b_(n-1) (Q - (n - 1)) (the end tangents).

#include <complex>
#include <span>

namespace orva {

struct ComplexSplineCoefficients {
  std::complex<double> a, b, c;
};

// Fills coefficients(1..n) (positions 0..n-1) from values(1..n); n >= 2 (with n < 2 nothing).
void ComplexSplineSetup(int n, std::span<const std::complex<double>> values,
                        std::span<ComplexSplineCoefficients> coefficients);

// The spline at the fractional index Q (0 at the first node); 0 for n < 2.
std::complex<double> complexSplineAtIndex(int n, double q, std::span<const ComplexSplineCoefficients> coefficients);

// The spline at x, its n nodes evenly spaced from x1 to xn.
std::complex<double> ComplexSplineValue(int n, double x, double x1, double xn,
                                        std::span<const ComplexSplineCoefficients> coefficients);

}  // namespace orva
