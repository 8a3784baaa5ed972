#pragma once
// The natural cubic spline through complex values at increasing real knots, in the caller's
// arrays (nothing process-wide). On [x_k, x_k+1] the spline is
//   y_k + b_k t + c_k t^2 + d_k t^3,   t = x - x_k,
// with zero second derivative at both ends. The coefficients are linear in the values y.

#include <complex>
#include <span>

namespace orva {

// Fills b, c and d (each of m values, the last ones of no interval) for the m knots x (m >= 3,
// strictly increasing) and values y; work: m reals of scratch. Does no checks.
void naturalSplineCoefficients(std::span<const double> x, std::span<const std::complex<double>> y,
                               std::span<std::complex<double>> b, std::span<std::complex<double>> c,
                               std::span<std::complex<double>> d, std::span<double> work);

}  // namespace orva
