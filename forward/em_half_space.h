#pragma once
// Closed forms of a homogeneous half-space for two coils lying on it (Wait 1955, Mutual
// electromagnetic coupling of loops over a homogeneous ground, Geophysics 20, 630-637; Wait 1982,
// Geo-Electromagnetism). Time factor e^(+i omega t); fields in units of the free-space field of the
// same coil pair, primary included, so a resistive ground gives 1.
//
// x = 2 B^2, B^2 = omega mu0 sigma s^2 / 2 the squared induction number of spacing s, and
// z = sqrt(i x) = gamma s (gamma the ground's wavenumber):
//   horizontal coplanar  (2 / z^2) [9 - (9 + 9z + 4z^2 + z^3) e^-z]
//   vertical coplanar    2 [1 - 3 / z^2 + (3 + 3z + z^2) e^-z / z^2]
// Both tend to 1 + i B^2 / 2 at small induction numbers. Near z = 0 the brackets cancel, so there
// they are summed as their power series.

#include <complex>

namespace orva {

// The field of horizontal coplanar coils (vertical magnetic dipoles) on the half-space, x = 2 B^2 >= 0.
std::complex<double> FemHalfSpaceHcp(double x);

// The field of vertical coplanar coils (horizontal magnetic dipoles, broadside), x = 2 B^2 >= 0.
std::complex<double> FemHalfSpaceVcp(double x);

// Below this squared induction number the conductivity meters take the low-induction limit.
inline constexpr double kLowInductionLimit = 5e-6;

// The low-induction quadrature B^2 / 2 when B^2 < 5e-6, else 0.
double EmsLowInductionLimit(double B2);

// The quadrature of vertical magnetic dipoles (horizontal coplanar coils) on the half-space:
// B^2 / 2 below the low-induction limit, else the imaginary part of FemHalfSpaceHcp(2 B^2)
// (0.0807982 at B^2 = 0.5, negative above B^2 of about 3).
double EmsHalfSpaceVmd(double B2);

// The same for horizontal magnetic dipoles (vertical coplanar coils): Im FemHalfSpaceVcp(2 B^2).
double EmsHalfSpaceHmd(double B2);

}  // namespace orva
