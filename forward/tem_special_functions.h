#pragma once
// Closed-form special functions of the TEM kernels, on the polynomial and rational approximations
// of Abramowitz and Stegun (1964, Handbook of Mathematical Functions). Defined for arguments >= 0.

namespace orva {

// The step response of a uniform half-space in the time variable u = 1/sqrt(2 t'):
// S(u) = 3 erf(u) - (2/sqrt(pi)) (3u + 2u^3) exp(-u^2). Its Taylor series up to u^13 at u <= 0.4
// (the closed form cancels there; the two agree to four digits at 0.4), 3 above u = 9.
double HalfSpaceStep(double u);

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
