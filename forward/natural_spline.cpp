#include "forward/natural_spline.h"

namespace orva {

void naturalSplineCoefficients(std::span<const double> x, std::span<const std::complex<double>> y,
                               std::span<std::complex<double>> b, std::span<std::complex<double>> c,
                               std::span<std::complex<double>> d, std::span<double> work) {
  // The tridiagonal system of the second-derivative coefficients c (Burden and Faires, Numerical
  // Analysis, algorithm 3.4), solved forward with mu in work and the intermediate z in c.
  const std::size_t m = x.size();
  std::span<double> mu = work;
  mu[0] = 0.0;
  c[0] = 0.0;
  for (std::size_t k = 1; k + 1 < m; ++k) {
    const double h0 = x[k] - x[k - 1];
    const double h1 = x[k + 1] - x[k];
    const std::complex<double> alpha = 3.0 / h1 * (y[k + 1] - y[k]) - 3.0 / h0 * (y[k] - y[k - 1]);
    const double l = 2.0 * (x[k + 1] - x[k - 1]) - h0 * mu[k - 1];
    mu[k] = h1 / l;
    c[k] = (alpha - h0 * c[k - 1]) / l;
  }
  c[m - 1] = 0.0;
  b[m - 1] = 0.0;
  d[m - 1] = 0.0;
  for (std::size_t k = m - 1; k-- > 0;) {
    const double h = x[k + 1] - x[k];
    c[k] -= mu[k] * c[k + 1];
    b[k] = (y[k + 1] - y[k]) / h - h * (c[k + 1] + 2.0 * c[k]) / 3.0;
    d[k] = (c[k + 1] - c[k]) / (3.0 * h);
  }
}

}  // namespace orva
