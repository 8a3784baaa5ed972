#pragma once
// Closed-form special functions of the TEM kernels, on the polynomial and rational approximations
// of Abramowitz and Stegun (1964, Handbook of Mathematical Functions). Defined for arguments >= 0.

namespace orva {

// The step response of a uniform half-space in the time variable u = 1/sqrt(2 t'):
// S(u) = 3 erf(u) - (2/sqrt(pi)) (3u + 2u^3) exp(-u^2). Its Taylor series to u^23 at u <= 0.4 (the
// closed form cancels there; the two agree to 1e-12 at 0.4), 3 above u = 9.
double HalfSpaceStep(double u);

// Its frequency-domain counterpart: the in-phase field at the centre of a circular loop of radius a
// on a uniform half-space, G(b) = -Re[(2/k^2)(3 + 3k + k^2) e^-k], k = (1 + i) sqrt(b), at the
// dimensionless frequency b = omega tau (tau = mu0 sigma a^2 / 2); 1 at b = 0, falling to 0. Its
// cosine transform is (pi/2) S(1/sqrt(2 t')) for t' > 0, and a half-space of x times the
// conductivity gives G(x b). By its series in k below |k| = 2, where the closed form cancels.
double HalfSpaceLoopKernel(double b);

// erf(x) by eq. 7.1.26 (absolute error below 1.5e-7); 1 above x = 9.
double ErfApprox(double x);

// erfc(x) by the same approximation, taken as 0 above x = 9; negative x by erfc(-x) = 2 - erfc(x).
double ErfcApprox(double x);

// J1(x) by eq. 9.4.4 up to x = 3 and eq. 9.4.6 above (absolute error below about 1e-7).
double BesselJ1(double x);

// e^-x I0(x) and e^-x I1(x) by eqs. 9.8.1 to 9.8.4 (switching at x = 3.75; absolute error below
// about 2e-7).
double ScaledBesselI0(double x);
double ScaledBesselI1(double x);

// With y = x^2/2:
//   BesselFormA(x) = -2 x^2 e^-y [(3 + x^2) I1(y) - x^2 I0(y)]
//   BesselFormB(x) =  2 x^4 e^-y [(1 + x^2) I0(y) - (x^2 + 2 + 4/x^2) I1(y)]   (x > 0; 0 at x = 0)
double BesselFormA(double x);
double BesselFormB(double x);

}  // namespace orva
