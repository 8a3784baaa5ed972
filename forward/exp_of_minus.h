#pragma once
// e^-z for 0 <= Im z <= Re z <= 21: the factors e^-(u_k h'_k) of the layer recursion of the loop
// kernels (forward/loop_kernels.h), whose products u_k h'_k stay in that range (Re u_k >= Im u_k > 0,
// and a layer from |Re u_k h'_k| = 21 on is the basement). e^-Re z as 2^-(m/32) e^-r with
// |r| <= ln2/64 (a table of the 32 powers), and cos and sin of Im z reduced by multiples of pi/2 to
// |s| <= pi/4, each by its Taylor series to below the last bit: within 7e-16 of the library's e^-z,
// relative to |e^-z|, in fewer instructions than the library's calls and no more time (the library
// guards every argument; the recursion calls it for every layer at every wavenumber). Inline, as
// the recursion's own arithmetic is.

#include <array>
#include <bit>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "forward/lane_pair.h"

namespace orva {

inline constexpr double kExpOfMinusLargest = 21.0;  // the largest Re z (and Im z) of the range

namespace exp_of_minus_detail {

// ln 2 and pi/2 each split in two (Cody and Waite): the high parts end in zero bits, so that their
// products with the small integers of the reductions are exact.
inline constexpr int kTableSteps = 32;  // e^-a = 2^-(m/32) e^-r, a = m ln2/32 + r
inline constexpr double kStepsPerLn2 = kTableSteps * 1.4426950408889634074;
inline constexpr double kLn2High = 6.93147180369123816490e-01 / kTableSteps;
inline constexpr double kLn2Low = 1.90821492927058770002e-10 / kTableSteps;
inline constexpr double kTwoOverPi = 0.63661977236758134308;
inline constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
inline constexpr double kHalfPiLow = 6.07710050650619224932e-11;
inline constexpr int kExponentBias = 1023;
inline constexpr int kMantissaBits = 52;

// Taylor coefficients, the lowest power first: (-1)^n / n! for the powers 0, step, 2 step, ... (step
// 1), or (-1)^(n/2) / n! for the powers firstPower, firstPower + 2, ... (step 2).
template <std::size_t N>
constexpr std::array<double, N> taylorCoefficients(int firstPower, int step) {
  std::array<double, N> c{};
  for (std::size_t i = 0; i < N; ++i) {
    const int n = firstPower + static_cast<int>(i) * step;
    double factorial = 1.0;
    for (int m = 2; m <= n; ++m) factorial *= m;
    c[i] = ((step == 1 ? n : n / 2) % 2 != 0 ? -1.0 : 1.0) / factorial;
  }
  return c;
}

// 2^(-j/32), j = 0 .. 31, by the series of e^-y in long double.
inline constexpr std::array<double, kTableSteps> kPowersOfTwo = [] {
  std::array<double, kTableSteps> powers{};
  for (int j = 0; j < kTableSteps; ++j) {
    const long double y = 0.693147180559945309417232121458176568L * j / kTableSteps;
    long double term = 1.0L;
    long double sum = 1.0L;
    for (int n = 1; n < 40; ++n) {
      term *= -y / n;
      sum += term;
    }
    powers[static_cast<std::size_t>(j)] = static_cast<double>(sum);
  }
  return powers;
}();

// e^-r to r^7 (|r| <= ln2/64); sin s = s + s^3 P(s^2) to s^17; cos s = 1 + s^2 Q(s^2) to s^16. The
// first terms left out are below 2e-17.
inline constexpr auto kExpTerms = taylorCoefficients<8>(0, 1);
inline constexpr auto kSineTerms = taylorCoefficients<8>(3, 2);
inline constexpr auto kCosineTerms = taylorCoefficients<8>(2, 2);

// c_0 + c_1 z + ... + c_7 z^7 by Estrin's scheme: pairs, then pairs of pairs in z^2 and z^4. Its
// products are independent of one another, so that they overlap in the processor, where Horner's
// rule waits for each in turn (a chain as long as the polynomial, which took more time than the
// library's calls).
template <class Real>
[[gnu::always_inline]] inline Real estrin(const std::array<double, 8>& c, Real z) {
  const Real z2 = z * z;
  return (c[0] + c[1] * z) + (c[2] + c[3] * z) * z2 + ((c[4] + c[5] * z) + (c[6] + c[7] * z) * z2) * (z2 * z2);
}

}  // namespace exp_of_minus_detail

[[gnu::always_inline]] inline std::complex<double> ExpOfMinus(std::complex<double> z) {
  using namespace exp_of_minus_detail;
  // e^-a = 2^-(m/32) e^-r with a = m ln2/32 + r, 2^-(m/32) = 2^-(m div 32) 2^-(m mod 32 / 32).
  const double a = z.real();
  const int m = static_cast<int>(a * kStepsPerLn2 + 0.5);
  const double r = (a - m * kLn2High) - m * kLn2Low;
  const double size = estrin(kExpTerms, r) * kPowersOfTwo[static_cast<std::size_t>(m % kTableSteps)] *
                      std::bit_cast<double>(static_cast<std::uint64_t>(kExponentBias - m / kTableSteps) << kMantissaBits);
  // b = j pi/2 + s; the quadrant j mod 4 turns (cos s, sin s) into (cos b, sin b).
  const double b = z.imag();
  const int j = static_cast<int>(b * kTwoOverPi + 0.5);
  const double s = (b - j * kHalfPiHigh) - j * kHalfPiLow;
  const double s2 = s * s;
  const double sine = s + s * s2 * estrin(kSineTerms, s2);
  const double cosine = 1.0 + s2 * estrin(kCosineTerms, s2);
  switch (j % 4) {
    case 1:
      return {-size * sine, -size * cosine};
    case 2:
      return {-size * cosine, size * sine};
    case 3:
      return {size * sine, size * cosine};
    default:
      return {size * cosine, -size * sine};
  }
}

// e^-z of each lane, bit for bit what each lane gives alone: the same steps in vector code, the
// table and the exponent read lane by lane, and the quadrant's turn as a choice and a sign per lane.
[[gnu::always_inline]] inline ComplexOf<LanePair> ExpOfMinus(ComplexOf<LanePair> z) {
  using namespace exp_of_minus_detail;
  using IntPair = int __attribute__((vector_size(8)));
  using BitsPair = long long __attribute__((vector_size(16)));
  const LanePair a = z.re;
  const IntPair m = __builtin_convertvector(a * kStepsPerLn2 + 0.5, IntPair);  // truncation, as static_cast
  const LanePair mm = __builtin_convertvector(m, LanePair);
  const LanePair r = (a - mm * kLn2High) - mm * kLn2Low;
  const auto powerOfTwo = [&](int k) {
    return kPowersOfTwo[static_cast<std::size_t>(m[k] % kTableSteps)] *
           std::bit_cast<double>(static_cast<std::uint64_t>(kExponentBias - m[k] / kTableSteps) << kMantissaBits);
  };
  // The table's entry times 2^-(m div 32) is exact, so that this one product rounds as the scalar
  // form's two do.
  const LanePair size = estrin(kExpTerms, r) * LanePair{powerOfTwo(0), powerOfTwo(1)};
  const LanePair b = z.im;
  const IntPair j = __builtin_convertvector(b * kTwoOverPi + 0.5, IntPair);
  const LanePair jj = __builtin_convertvector(j, LanePair);
  const LanePair s = (b - jj * kHalfPiHigh) - jj * kHalfPiLow;
  const LanePair s2 = s * s;
  const LanePair sine = s + s * s2 * estrin(kSineTerms, s2);
  const LanePair cosine = 1.0 + s2 * estrin(kCosineTerms, s2);
  const BitsPair quadrant = __builtin_convertvector(j & 3, BitsPair);
  const BitsPair odd = (quadrant & 1) != 0;
  const LanePair re = size * (odd ? sine : cosine);
  const LanePair im = size * (odd ? cosine : sine);
  // Quadrants 1 and 2 turn the real part's sign, 0 and 1 the imaginary part's.
  return {((quadrant == 1) | (quadrant == 2)) ? -re : re, quadrant < 2 ? -im : im};
}

}  // namespace orva
