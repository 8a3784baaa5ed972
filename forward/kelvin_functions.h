#pragma once
// Kelvin functions of order 0 and 1 and the modified Bessel functions of the rotated argument
// z = x e^(i pi/4) that the fields of a dipole over a homogeneous earth are written with.
//
// Relations used throughout (Abramowitz and Stegun 9.9.1, 9.9.2, 9.9.14):
//   I0(z) = ber x + i bei x           K0(z) = ker x + i kei x
//   I1(z) = bei1 x - i ber1 x         K1(z) = -kei1 x + i ker1 x
//   sqrt2 ber1 = ber' - bei'   sqrt2 bei1 = ber' + bei'   (the same for ker1, kei1 with ker', kei')

#include <array>
#include <complex>
#include <span>

namespace orva {

// Positions of the results of `KelvinFunctions`.
enum KelvinIndex : int { kBer0, kBei0, kKer0, kKei0, kBer1, kBei1, kKer1, kKei1, kKelvinCount };

// Writes the first n of ber x, bei x, ker x, kei x, ber1 x, bei1 x, ker1 x, kei1 x into out
// (order 0 first). Below x = 8 by the power series (A&S 9.9.10, 9.9.12 and their derivatives),
// from x = 8 on by the asymptotic expansions (A&S 9.10). Only the series that the first n results
// need are formed. Nothing is written for n outside 1..8 or x <= 0 (or x not a number).
void KelvinFunctions(double x, int n, std::span<double, kKelvinCount> out);

// The products of modified Bessel functions at z = x e^(i pi/4) and one combination of them.
struct KelvinProducts {
  std::complex<float> i0k0;         // I0(z) K0(z)
  std::complex<float> i1k1;         // I1(z) K1(z)
  std::complex<float> i0k1;         // I0(z) K1(z)
  std::complex<float> i1k0;         // I1(z) K0(z)
  std::complex<float> combination;  // 4 I1K1 - z (I0K1 - I1K0); tends to 1 as x tends to 0
};

// The products at z = x e^(i pi/4), x > 0: from `KelvinFunctions` up to x = 10, above by the
// large-argument series of the products (in which e^z and e^-z cancel), summed until the partial
// sum S standing for 2z (I0K1 - I1K0) changes by no more than 1e-6 in modulus. S holds only odd
// powers of 1/z, so the powers are added in pairs: every step then changes S.
void KelvinCsmt(double x, KelvinProducts& out);

// The same products in double precision, for the closed forms of the controlled-source fields at
// any distance: from `KelvinFunctions` up to x = 10 (good to about 1e-7 relative between 8 and 10,
// where its two ways meet), above by the product series summed to its smallest term (its error
// then falls as e^-2x: 2e-9 at x = 10, below double precision from x = 19).
struct RotatedBesselProducts {
  std::complex<double> i0k0, i1k1, i0k1, i1k0;  // I0(z) K0(z), I1(z) K1(z), I0(z) K1(z), I1(z) K0(z)
};
RotatedBesselProducts RotatedBesselProductsOf(double x);

// `KelvinCsmt` for the argument x = y / sqrt2.
void KelvinCsmtScaled(float y, KelvinProducts& out);

// Which modified Bessel function of z = x e^(i pi/4) `BesselAsym` and `CsmtKernel` return.
enum RotatedBesselCode : int { kI0 = 1, kK0 = 2, kI1 = 3, kK1 = 4 };

// I0(z), K0(z), I1(z) or K1(z) (code 1..4) at z = x e^(i pi/4), x > 0: by the polynomial
// approximations of A&S 9.11.1-9.11.8 up to x = 8, above by the large-argument expansions A&S 9.7.1
// and 9.7.2 with six correction terms. Another code gives 0.
std::complex<float> BesselAsym(float x, int code);

// The same functions as `BesselAsym` for the controlled-source closed forms; the one difference:
// above x = 8, e^-z is taken as 0 once x / sqrt2 >= 21, so K0 and K1 vanish there.
std::complex<float> CsmtKernel(float x, int code);

}  // namespace orva
