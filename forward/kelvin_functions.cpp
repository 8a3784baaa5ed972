// Kelvin functions of order 0 and 1: power series below x = 8, asymptotic expansions above.

#include "forward/kelvin_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orva {
namespace {

// The series and the asymptotic expansions agree to about 1e-7 relative at the switch.
constexpr double kSeriesLimit = 8.0;
// The series stop once every term being formed is at most this large.
constexpr double kSeriesTermLimit = 5e-15;
constexpr double kLn2MinusEuler = 0.1159315156584124;  // ln 2 - Euler's constant
constexpr double kQuarterPi = std::numbers::pi / 4;

struct KelvinSeries {
  double ber = 0, bei = 0, ker = 0, kei = 0;
  double berPrime = 0, beiPrime = 0, kerPrime = 0, keiPrime = 0;
};

// A&S 9.9.10 and 9.9.12 with r = x/2, u = r^4: ber = sum (-1)^k u^k / ((2k)!)^2,
// bei = sum (-1)^k r^2 u^k / ((2k+1)!)^2, and the ker, kei series with the harmonic numbers
// H(2k) and H(2k+1). d/dx u^k = 4k u^k / x gives the derivatives term by term.
KelvinSeries kelvinSeries(double x, bool wantK, bool wantDerivatives) {
  const double r = x / 2;
  const double u = r * r * r * r;
  const double minusLogTerm = kLn2MinusEuler - std::log(x);  // -(ln(x/2) + Euler's constant)

  double berTerm = 1.0;      // (-1)^k u^k / ((2k)!)^2
  double beiTerm = r * r;    // (-1)^k r^2 u^k / ((2k+1)!)^2
  double harmonicEven = 0;   // H(2k)
  double harmonicOdd = 1.0;  // H(2k+1)

  KelvinSeries s;
  s.ber = berTerm;
  s.bei = beiTerm;
  s.beiPrime = 2 * beiTerm / x;
  double kerSum = 0, keiSum = harmonicOdd * beiTerm;
  double kerPrimeSum = 0, keiPrimeSum = harmonicOdd * 2 * beiTerm / x;

  for (int k = 1;; ++k) {
    const double twoK = 2.0 * k;
    berTerm *= -u / (twoK * (twoK - 1) * twoK * (twoK - 1));
    beiTerm *= -u / ((twoK + 1) * twoK * (twoK + 1) * twoK);
    harmonicEven = harmonicOdd + 1 / twoK;
    harmonicOdd = harmonicEven + 1 / (twoK + 1);
    const double berDerivativeFactor = 4.0 * k / x;      // d/dx of u^k, over u^k
    const double beiDerivativeFactor = (4.0 * k + 2) / x;  // d/dx of r^2 u^k, over r^2 u^k

    s.ber += berTerm;
    s.bei += beiTerm;
    double largest = std::max(std::abs(berTerm), std::abs(beiTerm));
    if (wantK) {
      kerSum += harmonicEven * berTerm;
      keiSum += harmonicOdd * beiTerm;
      largest = std::max({largest, std::abs(harmonicEven * berTerm), std::abs(harmonicOdd * beiTerm)});
    }
    if (wantDerivatives) {
      s.berPrime += berDerivativeFactor * berTerm;
      s.beiPrime += beiDerivativeFactor * beiTerm;
      largest = std::max({largest, std::abs(berDerivativeFactor * berTerm), std::abs(beiDerivativeFactor * beiTerm)});
      if (wantK) {
        kerPrimeSum += harmonicEven * berDerivativeFactor * berTerm;
        keiPrimeSum += harmonicOdd * beiDerivativeFactor * beiTerm;
        largest = std::max({largest, std::abs(harmonicEven * berDerivativeFactor * berTerm),
                            std::abs(harmonicOdd * beiDerivativeFactor * beiTerm)});
      }
    }
    if (k >= 2 && largest <= kSeriesTermLimit) break;
  }

  if (wantK) {
    s.ker = minusLogTerm * s.ber + kQuarterPi * s.bei + kerSum;
    s.kei = minusLogTerm * s.bei - kQuarterPi * s.ber + keiSum;
    if (wantDerivatives) {
      s.kerPrime = minusLogTerm * s.berPrime - s.ber / x + kQuarterPi * s.beiPrime + kerPrimeSum;
      s.keiPrime = minusLogTerm * s.beiPrime - s.bei / x - kQuarterPi * s.berPrime + keiPrimeSum;
    }
  }
  return s;
}

struct KelvinOfOrder {
  double ber = 0, bei = 0, ker = 0, kei = 0;
};

// cos(k pi/4) and sin(k pi/4) for k modulo 8.
double cosEighth(int k) {
  static constexpr double kValues[8] = {1, std::numbers::sqrt2 / 2, 0, -std::numbers::sqrt2 / 2,
                                        -1, -std::numbers::sqrt2 / 2, 0, std::numbers::sqrt2 / 2};
  return kValues[k % 8];
}
double sinEighth(int k) { return cosEighth(k + 6); }

// A&S 9.10.1-9.10.4 for order nu with mu = 4 nu^2: the term D_k = D_(k-1) (mu - (2k-1)^2)/(8xk)
// enters the ker/kei sums as it is and the ber/bei sums with the sign (-1)^k. The sums stop
// before the terms start to grow: the term before the first growing one is taken out again.
KelvinOfOrder kelvinAsymptotic(double x, int nu) {
  constexpr double kTermCountLimit = 15.0;  // from x = 15 on a fixed 30 terms are enough
  constexpr int kLargeArgumentTerms = 30;
  const int terms = x < kTermCountLimit ? static_cast<int>(2 * x) : kLargeArgumentTerms;
  const double mu = 4.0 * nu * nu;

  double ck = 0, sk = 0, ci = 0, si = 0;
  double previousD = 1.0;
  for (int k = 1; k <= terms; ++k) {
    const double d = previousD * (mu - (2.0 * k - 1) * (2.0 * k - 1)) / (8.0 * x * k);
    if (std::abs(d) > std::abs(previousD)) {
      if (k >= 2) {
        const double e = (k - 1) % 2 == 0 ? previousD : -previousD;
        ck -= previousD * cosEighth(k - 1);
        sk -= previousD * sinEighth(k - 1);
        ci -= e * cosEighth(k - 1);
        si -= e * sinEighth(k - 1);
      }
      break;
    }
    const double e = k % 2 == 0 ? d : -d;
    ck += d * cosEighth(k);
    sk += d * sinEighth(k);
    ci += e * cosEighth(k);
    si += e * sinEighth(k);
    previousD = d;
  }

  const double r = x / std::numbers::sqrt2;
  const double alpha = r + (2.0 * nu - 0.5) * kQuarterPi;
  const double beta = alpha + kQuarterPi;
  constexpr double kSqrtHalfPi = 1.2533141373155;
  constexpr double kSqrtTwoPi = 2.506628274631001;
  constexpr double kTinyGuard = 1e-38;  // keeps the growing prefactor finite where e^-r underflows
  const double decaying = kSqrtHalfPi * std::exp(-r) / std::sqrt(x);
  const double growing = 1 / (kSqrtTwoPi * std::exp(-r) * std::sqrt(x) + kTinyGuard);

  KelvinOfOrder v;
  v.ker = decaying * ((1 + ck) * std::cos(beta) - sk * std::sin(beta));
  v.kei = -decaying * ((1 + ck) * std::sin(beta) + sk * std::cos(beta));
  v.ber = growing * ((1 + ci) * std::cos(alpha) + si * std::sin(alpha)) - v.kei * std::numbers::inv_pi;
  v.bei = growing * ((1 + ci) * std::sin(alpha) - si * std::cos(alpha)) + v.ker * std::numbers::inv_pi;
  return v;
}

}  // namespace

void KelvinFunctions(double x, int n, std::span<double, kKelvinCount> out) {
  if (n < 1 || n > kKelvinCount || !(x > 0)) return;
  std::array<double, kKelvinCount> all{};
  if (x < kSeriesLimit) {
    const KelvinSeries s = kelvinSeries(x, n > kBei0 + 1, n > kKei0 + 1);
    const double invSqrt2 = 1 / std::numbers::sqrt2;
    all = {s.ber,
           s.bei,
           s.ker,
           s.kei,
           (s.berPrime - s.beiPrime) * invSqrt2,
           (s.berPrime + s.beiPrime) * invSqrt2,
           (s.kerPrime - s.keiPrime) * invSqrt2,
           (s.kerPrime + s.keiPrime) * invSqrt2};
  } else {
    const KelvinOfOrder zero = kelvinAsymptotic(x, 0);
    all[kBer0] = zero.ber;
    all[kBei0] = zero.bei;
    all[kKer0] = zero.ker;
    all[kKei0] = zero.kei;
    if (n > kKei0 + 1) {
      const KelvinOfOrder one = kelvinAsymptotic(x, 1);
      all[kBer1] = one.ber;
      all[kBei1] = one.bei;
      all[kKer1] = one.ker;
      all[kKei1] = one.kei;
    }
  }
  for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = all[static_cast<std::size_t>(i)];
}

}  // namespace orva
