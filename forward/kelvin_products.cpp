// Products of modified Bessel functions of z = x e^(i pi/4): from the Kelvin functions up to
// x = 10, above from the large-argument series of the products.

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <tuple>
#include <numbers>

#include "forward/kelvin_functions.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr double kKelvinLimit = 10.0;  // above: the asymptotic series of the products
constexpr double kSeriesChangeLimit = 1e-6;
constexpr double kFirstComparison = 100.0;  // the partial sum before the first term is compared with it
// The series is asymptotic: for |z| > 10 the terms shrink until about k = 2|z| > 20, and the 1e-6
// criterion is met long before this many terms.
constexpr int kMaxTerms = 30;

// a_k(nu) = prod_{j=1..k} (4 nu^2 - (2j-1)^2) / (8j): I_nu(z) ~ e^z / sqrt(2 pi z) sum (-1)^k a_k z^-k,
// K_nu(z) ~ sqrt(pi / (2z)) e^-z sum a_k z^-k (A&S 9.7.1, 9.7.2).
constexpr std::array<double, kMaxTerms + 1> asymptoticCoefficients(int nu) {
  std::array<double, kMaxTerms + 1> a{};
  a[0] = 1;
  for (int k = 1; k <= kMaxTerms; ++k) {
    const double odd = 2.0 * k - 1;
    a[static_cast<std::size_t>(k)] = a[static_cast<std::size_t>(k - 1)] * (4.0 * nu * nu - odd * odd) / (8.0 * k);
  }
  return a;
}
constexpr auto kOrder0 = asymptoticCoefficients(0);
constexpr auto kOrder1 = asymptoticCoefficients(1);

// Coefficient of z^-k in [sum (-1)^j aI_j z^-j] [sum aK_j z^-j]: the product I K times 2z.
constexpr double productCoefficient(const std::array<double, kMaxTerms + 1>& aI,
                                    const std::array<double, kMaxTerms + 1>& aK, int k) {
  double c = 0;
  for (int j = 0; j <= k; ++j) {
    const double sign = j % 2 == 0 ? 1.0 : -1.0;
    c += sign * aI[static_cast<std::size_t>(j)] * aK[static_cast<std::size_t>(k - j)];
  }
  return c;
}

// The products in double precision; `difference` holds S = 2z (I0K1 - I1K0).
struct ProductsD {
  Complex i0k0, i1k1, i0k1, i1k0, difference;
};

ProductsD productsFromKelvinFunctions(double x) {
  std::array<double, kKelvinCount> f{};
  KelvinFunctions(x, kKelvinCount, f);
  const Complex i0(f[kBer0], f[kBei0]);
  const Complex k0(f[kKer0], f[kKei0]);
  const Complex order1I(f[kBer1], f[kBei1]);  // ber1 + i bei1 = i I1(z)
  const Complex order1K(f[kKer1], f[kKei1]);  // ker1 + i kei1 = -i K1(z)
  const Complex i(0, 1);
  const Complex i0k1 = i * i0 * order1K;
  const Complex i1k0 = -i * order1I * k0;
  const Complex z = Complex(1, 1) * (x / std::numbers::sqrt2);
  return {i0 * k0, order1I * order1K, i0k1, i1k0, 2.0 * z * (i0k1 - i1k0)};
}

// The series summed until S changes by no more than changeLimit in modulus.
ProductsD productsFromAsymptoticSeries(double x, double changeLimit) {
  const Complex z = Complex(1, 1) * (x / std::numbers::sqrt2);
  const Complex inverseZ = 1.0 / z;
  Complex i0k0 = 1, i1k1 = 1, i0k1 = 1, i1k0 = 1;  // each times 2z; the k = 0 terms are all 1
  Complex difference = 0;                          // S = 2z (I0K1 - I1K0)
  Complex power = 1;
  Complex previousDifference = kFirstComparison;
  double previousChange = std::numeric_limits<double>::infinity();
  // S has odd powers of 1/z only (and I0K0, I1K1 even ones): the powers are taken in pairs, so
  // that every step changes S and the stop criterion sees each term. The series is asymptotic: it
  // also stops before the first step that changes S more than the one before it.
  for (int k = 1; k + 1 <= kMaxTerms; k += 2) {
    const ProductsD before{i0k0, i1k1, i0k1, i1k0, difference};
    for (int termPower = k; termPower <= k + 1; ++termPower) {
      power *= inverseZ;
      i0k0 += productCoefficient(kOrder0, kOrder0, termPower) * power;
      i1k1 += productCoefficient(kOrder1, kOrder1, termPower) * power;
      const Complex termI0K1 = productCoefficient(kOrder0, kOrder1, termPower) * power;
      const Complex termI1K0 = productCoefficient(kOrder1, kOrder0, termPower) * power;
      i0k1 += termI0K1;
      i1k0 += termI1K0;
      difference += termI0K1 - termI1K0;
    }
    const double change = std::abs(difference - previousDifference);
    if (change > previousChange) {
      std::tie(i0k0, i1k1, i0k1, i1k0, difference) =
          std::tie(before.i0k0, before.i1k1, before.i0k1, before.i1k0, before.difference);
      break;
    }
    if (change <= changeLimit) break;
    previousChange = change;
    previousDifference = difference;
  }
  const Complex half = 0.5 * inverseZ;  // the factor 1/(2z) left when e^z and e^-z cancel
  return {half * i0k0, half * i1k1, half * i0k1, half * i1k0, difference};
}

ProductsD products(double x, double changeLimit) {
  return x <= kKelvinLimit ? productsFromKelvinFunctions(x) : productsFromAsymptoticSeries(x, changeLimit);
}

}  // namespace

void KelvinCsmt(double x, KelvinProducts& out) {
  const ProductsD p = products(x, kSeriesChangeLimit);
  out = {std::complex<float>(p.i0k0), std::complex<float>(p.i1k1), std::complex<float>(p.i0k1),
         std::complex<float>(p.i1k0), std::complex<float>(4.0 * p.i1k1 - 0.5 * p.difference)};
}

RotatedBesselProducts RotatedBesselProductsOf(double x) {
  const ProductsD p = products(x, 0.0);
  return {p.i0k0, p.i1k1, p.i0k1, p.i1k0};
}

void KelvinCsmtScaled(float y, KelvinProducts& out) {
  KelvinCsmt(static_cast<double>(y) * (1 / std::numbers::sqrt2), out);
}

}  // namespace orva
