/*
 * Solves the tridiagonal system of a natural cubic spline once, then evaluates it at any index
 * from the stored coefficients. Setup must run first with the same n, and evaluation changes
 * nothing.
 */
#include "forward/complex_index_spline.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

}  // namespace

void ComplexSplineSetup(int n, std::span<const std::complex<double>> y, std::span<ComplexSplineCoefficients> s) {
  if (n < 2 || y.size() < static_cast<std::size_t>(n) || s.size() < static_cast<std::size_t>(n)) return;
  // Forward sweep: g and e in b and c of the coefficients, a by back substitution.
  s[at(1)] = {};
  std::complex<double> gPrevious = 0.0, ePrevious = 0.0;
  for (int i = 2; i <= n - 1; ++i) {
    const std::complex<double> d = y[at(i + 1)] - 2.0 * y[at(i)] + y[at(i - 1)];
    const std::complex<double> pivot = 4.0 + gPrevious;
    // Each step writes a_i = g_i a_(i+1) + e_i. The pivots run 4, 3.75, 3.733 and stay above 3.7,
    // so the division needs no guard.
    s[at(i)].b = -1.0 / pivot;                  // g_i
    s[at(i)].c = (d - ePrevious) / pivot;       // e_i
    gPrevious = s[at(i)].b;
    ePrevious = s[at(i)].c;
  }
  s[at(n)].a = 0.0;
  // Runs downwards because a_i needs a_(i+1), and before the next loop overwrites g and e.
  for (int i = n - 1; i >= 2; --i) s[at(i)].a = s[at(i)].b * s[at(i + 1)].a + s[at(i)].c;
  s[at(1)].a = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    s[at(i)].c = y[at(i)] - s[at(i)].a;
    s[at(i)].b = (y[at(i + 1)] - s[at(i + 1)].a) - s[at(i)].c;
  }
  s[at(n)].c = y[at(n)];
  s[at(n)].b = 0.0;
}

std::complex<double> complexSplineAtIndex(int n, double q, std::span<const ComplexSplineCoefficients> s) {
  if (n < 2) return {};
  if (q < 0.0) return s[at(1)].c + s[at(1)].b * q;
  // Must catch q = n - 1, for which the cubic would read node n + 1. The slope is taken from n -
  // 1, as b_n is 0.
  if (q >= n - 1) return s[at(n)].c + s[at(n - 1)].b * (q - (n - 1));
  // With n = 5 and q = 2.25, i is 3 and t 0.25, between nodes 3 and 4.
  const int i = static_cast<int>(std::floor(q)) + 1;
  const double t = q - (i - 1);
  const double u = 1.0 - t;
  return u * u * u * s[at(i)].a + t * t * t * s[at(i + 1)].a + t * s[at(i)].b + s[at(i)].c;
}

std::complex<double> ComplexSplineValue(int n, double x, double x1, double xn,
                                        std::span<const ComplexSplineCoefficients> s) {
  const double spacing = (xn - x1) / (n - 1);
  return complexSplineAtIndex(n, (x - x1) / spacing, s);
}

}  // namespace orva
