#include "forward/bessel_zeros.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orva {
namespace {

// The zeros are bracketed by sign changes on a grid finer than any spacing of consecutive zeros
// of these functions (more than 2 for every order), then refined by Newton steps kept inside
// their bracket.
constexpr double kScanStep = 0.25;
constexpr int kMostRefinements = 100;
// No accuracy finer than a few units of the last place is asked of the steps.
constexpr double kFinestAccuracy = 4.0 * std::numeric_limits<double>::epsilon();

// The function of the kind and its derivative at x > 0; the second derivative of J_a and Y_a
// from Bessel's equation, f'' = -f'/x - (1 - a^2/x^2) f.
struct FunctionValue {
  double f;
  double slope;
};

FunctionValue valueAt(double a, BesselZeroKind kind, double x) {
  const bool second = kind == BesselZeroKind::Y || kind == BesselZeroKind::YPrime;
  const double c = second ? std::cyl_neumann(a, x) : std::cyl_bessel_j(a, x);
  const double next = second ? std::cyl_neumann(a + 1.0, x) : std::cyl_bessel_j(a + 1.0, x);
  const double derivative = a / x * c - next;
  if (kind == BesselZeroKind::J || kind == BesselZeroKind::Y) return {c, derivative};
  return {derivative, -derivative / x - (1.0 - a * a / (x * x)) * c};
}

// The zero inside [lo, hi], where the function changes sign.
double refinedZero(double a, BesselZeroKind kind, double lo, double hi, double eps) {
  double fLo = valueAt(a, kind, lo).f;
  double x = 0.5 * (lo + hi);
  for (int k = 0; k < kMostRefinements; ++k) {
    const FunctionValue v = valueAt(a, kind, x);
    if (v.f == 0.0) return x;
    if ((v.f < 0.0) == (fLo < 0.0)) {
      lo = x;
      fLo = v.f;
    } else {
      hi = x;
    }
    double next = x - v.f / v.slope;
    // A Newton step that leaves the bracket gives way to halving it.
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    const double step = std::abs(next - x);
    x = next;
    if (step <= eps * x || hi - lo <= eps * x) break;
  }
  return x;
}

}  // namespace

bool BesselZeros(double a, int n, BesselZeroKind kind, double eps, std::span<double> z) {
  if (!(a >= 0.0 && a <= kBesselZerosHighestOrder) || n < 0 || z.size() < static_cast<std::size_t>(n)) return false;
  const double accuracy = std::max(eps, kFinestAccuracy);
  int found = 0;
  if (a == 0.0 && kind == BesselZeroKind::JPrime && n > 0) z[static_cast<std::size_t>(found++)] = 0.0;
  // Every zero of these functions lies beyond the order: the scan starts there (or just off 0).
  double lo = std::max(a, 1e-3);
  double fLo = valueAt(a, kind, lo).f;
  while (found < n) {
    const double hi = lo + kScanStep;
    const double fHi = valueAt(a, kind, hi).f;
    if (fHi == 0.0) {
      // A zero on the grid: the scan goes on from just beyond it, where the sign has changed.
      z[static_cast<std::size_t>(found++)] = hi;
      lo = hi * (1.0 + kFinestAccuracy);
      fLo = valueAt(a, kind, lo).f;
      continue;
    }
    if ((fLo < 0.0) != (fHi < 0.0)) {
      z[static_cast<std::size_t>(found++)] = refinedZero(a, kind, lo, hi, accuracy);
    }
    lo = hi;
    fLo = fHi;
  }
  return true;
}

}  // namespace orva
