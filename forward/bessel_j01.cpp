#include "forward/bessel_j01.h"

#include <array>
#include <cmath>
#include <numbers>

#include "forward/hankel_quadrature_tables.h"
#include "util/debug_log.h"

namespace orva {
namespace {

constexpr double kSeriesLimit = 12.0;       // power series up to here, asymptotic forms above
constexpr double kSeriesTolerance = 1e-15;  // a series term below this fraction of the sum ends it
constexpr int kSeriesTerms = 30;
constexpr double kEulerGamma = 0.5772156649015329;
constexpr double kTwoOverPi = 0.63661977236758;
constexpr double kInfiniteY = 1e300;  // |Y0|, |Y1| and their derivatives at x = 0
constexpr int kAsymptoticTerms = 12;  // correction terms of P and Q below x = 35
constexpr double kTenTermsFrom = 35.0;
constexpr double kEightTermsFrom = 50.0;
constexpr int kZeroWarningIndex = 140;

// Coefficient a_k(nu) = (mu - 1)(mu - 9)...(mu - (2k - 1)^2) / (k! 8^k), mu = 4 nu^2, of Hankel's
// expansions P(nu, x) = sum_k (-1)^k a_2k / x^2k and Q(nu, x) = sum_k (-1)^k a_2k+1 / x^(2k+1)
// (Abramowitz and Stegun 9.2.9 and 9.2.10).
constexpr double hankelCoefficient(int order, int k) {
  const double mu = 4.0 * order * order;
  double a = 1.0;
  for (int m = 1; m <= k; ++m) a *= (mu - (2.0 * m - 1) * (2.0 * m - 1)) / (8.0 * m);
  return a;
}

// Terms 0..12 of P (factor of x^-2k) and of Q (factor of x^-(2k+1)) for one order.
struct HankelSeries {
  std::array<double, kAsymptoticTerms + 1> p{};
  std::array<double, kAsymptoticTerms + 1> q{};
};

constexpr HankelSeries hankelSeries(int order) {
  HankelSeries s;
  for (int k = 0; k <= kAsymptoticTerms; ++k) {
    const double sign = k % 2 == 0 ? 1.0 : -1.0;
    s.p[static_cast<std::size_t>(k)] = sign * hankelCoefficient(order, 2 * k);
    s.q[static_cast<std::size_t>(k)] = sign * hankelCoefficient(order, 2 * k + 1);
  }
  return s;
}

constexpr HankelSeries kHankel0 = hankelSeries(0);
constexpr HankelSeries kHankel1 = hankelSeries(1);
static_assert(kHankel0.q[1] == 0.0732421875 && kHankel0.p[1] == -0.0703125, "published first coefficients");
static_assert(kHankel1.q[1] == -0.1025390625 && kHankel1.p[1] == 0.1171875, "published first coefficients");

// J and Y of one order from P and Q: s (P cos(x - phase) - Q sin(x - phase)) and
// s (P sin(x - phase) + Q cos(x - phase)), s = sqrt(2 / (pi x)).
void asymptoticPair(const HankelSeries& series, double x, double phase, int terms, double& j, double& y) {
  const double inverseSquare = 1.0 / (x * x);
  double p = 0.0;
  double q = 0.0;
  for (int k = terms; k >= 0; --k) {
    p = p * inverseSquare + series.p[static_cast<std::size_t>(k)];
    q = q * inverseSquare + series.q[static_cast<std::size_t>(k)];
  }
  q /= x;
  const double s = std::sqrt(kTwoOverPi / x);
  const double c = std::cos(x - phase);
  const double n = std::sin(x - phase);
  j = s * (p * c - q * n);
  y = s * (p * n + q * c);
}

bool seriesDone(double term, double sum) { return std::abs(term) < kSeriesTolerance * std::abs(sum); }

void powerSeries(double x, BesselJ01Values& v) {
  const double z = -x * x / 4.0;
  // J0 and the Y0 sum: terms z^k / (k!)^2 and H_k z^k / (k!)^2.
  double term = 1.0;
  double j0 = 1.0;
  double y0Sum = 0.0;
  double harmonic = 0.0;
  for (int k = 1; k < kSeriesTerms; ++k) {
    term *= z / (static_cast<double>(k) * k);
    harmonic += 1.0 / k;
    j0 += term;
    y0Sum += harmonic * term;
    if (seriesDone(term, j0) && seriesDone(harmonic * term, y0Sum)) break;
  }
  // J1 / (x/2) and the Y1 sum: terms z^k / (k! (k+1)!) and (1/(k+1) + 2 H_k) z^k / (k! (k+1)!).
  term = 1.0;
  double j1Sum = 1.0;
  double y1Sum = 1.0;
  harmonic = 0.0;
  for (int k = 1; k < kSeriesTerms; ++k) {
    term *= z / (static_cast<double>(k) * (k + 1));
    harmonic += 1.0 / k;
    const double yTerm = (1.0 / (k + 1) + 2.0 * harmonic) * term;
    j1Sum += term;
    y1Sum += yTerm;
    if (seriesDone(term, j1Sum) && seriesDone(yTerm, y1Sum)) break;
  }
  const double logTerm = std::log(x / 2.0) + kEulerGamma;
  v.j0 = j0;
  v.j1 = x / 2.0 * j1Sum;
  v.y0 = kTwoOverPi * (logTerm * v.j0 - y0Sum);
  v.y1 = kTwoOverPi * (logTerm * v.j1 - 1.0 / x - x / 4.0 * y1Sum);
}

}  // namespace

BesselJ01Values BesselJ01(double x) {
  BesselJ01Values v;
  if (x == 0.0) {
    v.j0 = 1.0;
    v.dj1 = 0.5;
    v.y0 = v.y1 = -kInfiniteY;
    v.dy0 = v.dy1 = kInfiniteY;
    return v;
  }
  if (x <= kSeriesLimit) {
    powerSeries(x, v);
  } else {
    const int terms = x < kTenTermsFrom ? kAsymptoticTerms : (x < kEightTermsFrom ? 10 : 8);
    asymptoticPair(kHankel0, x, std::numbers::pi / 4, terms, v.j0, v.y0);
    asymptoticPair(kHankel1, x, 3 * std::numbers::pi / 4, terms, v.j1, v.y1);
  }
  v.dj0 = -v.j1;
  v.dj1 = v.j0 - v.j1 / x;
  v.dy0 = -v.y1;
  v.dy1 = v.y0 - v.y1 / x;
  return v;
}

double BesselOrderValue(double x, int orderCode) {
  if (orderCode < kBesselJ0 || orderCode > kBesselJ1Prime) return 0.0;
  const BesselJ01Values v = BesselJ01(x);
  return orderCode == kBesselJ0 ? v.j0 : (orderCode == kBesselJ1 ? v.j1 : v.dj1);
}

double ZEROJ(int k, int orderCode) {
  if (orderCode < kBesselJ0 || orderCode > kBesselJ1Prime || k < 1 || k > kBesselZeroSlots) return 0.0;
  if (k > kZeroWarningIndex) writeDebugLogLine(" NEAR ERROR IN ZEROJ");
  return kBesselZeroTables[static_cast<std::size_t>(orderCode)][static_cast<std::size_t>(k - 1)];
}

}  // namespace orva
