// I0, K0, I1 and K1 of z = x e^(i pi/4): polynomial approximations up to x = 8 (Abramowitz and
// Stegun 9.11.1-9.11.8, absolute errors 1e-9 to 8e-8), large-argument expansions above.

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "forward/kelvin_functions.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

constexpr double kPolynomialLimit = 8.0;
constexpr double kQuarterPi = std::numbers::pi / 4;
// Where the controlled-source kernel takes e^-z as 0: e^-21 is about 7.6e-10.
constexpr double kSmallExponentCut = 21.0;

// Coefficients in powers of t = (x/8)^4, A&S 9.11.1-9.11.8.
constexpr std::array<double, 8> kBer = {1, -64, 113.77777774, -32.36345652, 2.64191397, -.08349609, .00122552, -.00000901};
// The factor (x/8)^2 common to the bei and kei series is left out of their tables; fromPolynomials
// multiplies it back in as s. The derivative tables likewise lack a factor x or x * s.
constexpr std::array<double, 7> kBei = {16, -113.77777774, 72.81777742, -10.56765779, .52185615, -.01103667, .00011346};
constexpr std::array<double, 8> kKer = {-.57721566,  -59.05819744, 171.36272133, -60.60977451,
                                        5.65539121, -.19636347,   .00309699,    -.00002458};
constexpr std::array<double, 7> kKei = {6.76454936, -142.91827687, 124.23569650, -21.30060904,
                                        1.17509064, -.02695875,    .00029532};
constexpr std::array<double, 7> kBerPrime = {-4, 14.22222222, -6.06814810, .66047849, -.02609253, .00045957, -.00000394};
constexpr std::array<double, 7> kBeiPrime = {0.5, -10.66666666, 11.37777772, -2.31167514, .14677204, -.00379386, .00004609};
constexpr std::array<double, 7> kKerPrime = {-3.69113734, 21.42034017, -11.36433272, 1.41384780,
                                             -.06136358,  .00116137,   -.00001075};
constexpr std::array<double, 7> kKeiPrime = {.21139217, -13.39858846, 19.41182758, -4.65950823,
                                             .33049424, -.00926707,   .00011997};

// Horner's rule from the highest power down, so the tables must list their coefficients in
// ascending powers. The test k-- > 0 lets the unsigned index reach 0 without wrapping inside the
// body.
template <std::size_t N>
double polynomial(const std::array<double, N>& c, double t) {
  double sum = 0;
  for (std::size_t k = N; k-- > 0;) sum = sum * t + c[k];
  return sum;
}

// Builds the functions from the Kelvin functions: I0 is ber + i bei and K0 is ker + i kei. Needs x
// above 0 for the logarithm and the divisions by x. For x = 4, s is 0.25 and t is 0.0625; at the
// limit x = 8 both are 1.
Complex fromPolynomials(double x, int code) {
  const double s = (x / 8) * (x / 8);
  const double t = s * s;
  const double logHalf = std::log(x / 2);
  const double ber = polynomial(kBer, t);
  const double bei = s * polynomial(kBei, t);
  switch (code) {
    case kI0:
      return {ber, bei};
    case kK0:
      return {-logHalf * ber + kQuarterPi * bei + polynomial(kKer, t),
              -logHalf * bei - kQuarterPi * ber + s * polynomial(kKei, t)};
    case kI1:
    case kK1: {
      const double berPrime = x * s * polynomial(kBerPrime, t);
      const double beiPrime = x * polynomial(kBeiPrime, t);
      const double invSqrt2 = 1 / std::numbers::sqrt2;
      // Differentiating I0(x e^(i pi/4)) by x gives e^(i pi/4) I1, so I1 is ber' + i bei' turned
      // back by 45 degrees, which mixes the two parts and divides by the square root of 2.
      if (code == kI1) return {(berPrime + beiPrime) * invSqrt2, (beiPrime - berPrime) * invSqrt2};
      // The terms ber / x and, below, bei / x come from differentiating the logarithm in ker and
      // kei.
      const double kerPrime = -logHalf * berPrime - ber / x + kQuarterPi * beiPrime + x * s * polynomial(kKerPrime, t);
      const double keiPrime = -logHalf * beiPrime - bei / x - kQuarterPi * berPrime + x * polynomial(kKeiPrime, t);
      // The same turn as for I1 with the sign reversed, since the derivative of K0 is -K1.
      return {-(kerPrime + keiPrime) * invSqrt2, (kerPrime - keiPrime) * invSqrt2};
    }
    default:
      return {};
  }
}

// A&S 9.7.1 (I_nu) and 9.7.2 (K_nu) with mu = 4 nu^2 and the term ratio (mu - (2k-1)^2)/(8zk),
// k = 1..6; the I series alternates in sign.
Complex fromExpansions(double x, int code, bool cutSmallExponential) {
  constexpr int kCorrectionTerms = 6;
  const bool isI = code == kI0 || code == kI1;
  const double mu = (code == kI1 || code == kK1) ? 4.0 : 0.0;
  // Both parts of z equal x / sqrt(2), so the exponentials grow or decay with that and not with x
  // itself.
  const Complex z = Complex(1, 1) * (x / std::numbers::sqrt2);
  Complex term = 1, sum = 1;
  for (int k = 1; k <= kCorrectionTerms; ++k) {
    const double odd = 2.0 * k - 1;
    term *= (mu - odd * odd) / (8.0 * z * static_cast<double>(k));
    sum += (isI && k % 2 == 1) ? -term : term;
  }
  if (isI) return std::exp(z) / std::sqrt(2 * std::numbers::pi * z) * sum;
  // Reached by K0 and K1 only. The real part x / sqrt(2) passes 21 at x of about 29.7, and the
  // result is exactly 0 from there on.
  if (cutSmallExponential && z.real() >= kSmallExponentCut) return {};
  return std::sqrt(std::numbers::pi / (2.0 * z)) * std::exp(-z) * sum;
}

std::complex<float> rotatedBessel(float x, int code, bool cutSmallExponential) {
  // The negated test turns away NaN along with 0 and negative arguments, which would break the
  // logarithm and the divisions by x; the result is then 0.
  if (code < kI0 || code > kK1 || !(x > 0)) return {};
  const double argument = x;
  const Complex value =
      argument <= kPolynomialLimit ? fromPolynomials(argument, code) : fromExpansions(argument, code, cutSmallExponential);
  // The evaluation runs in double and is rounded to float once, here.
  return std::complex<float>(value);
}

}  // namespace

// Keeps the decaying tail of K0 and K1, where CsmtKernel returns 0 from x of about 29.7; below
// that the two agree.
std::complex<float> BesselAsym(float x, int code) { return rotatedBessel(x, code, false); }

std::complex<float> CsmtKernel(float x, int code) { return rotatedBessel(x, code, true); }

}  // namespace orva
