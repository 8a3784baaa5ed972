#pragma once
// The secondary field of two coils over the layered earth of an EmWorkArea
// (forward/em_layered_earth.h), as Hankel transforms over the normalised wavenumber lambda by the
// 283-point filter (forward/hankel_transforms.h), started at lambda = 1/B.
//
// For coils at height h (hn = h c normalised) and spacing s (Bessel argument B = s / delta1), in
// units of the free-space field of the same coils:
//   vertical magnetic dipoles (horizontal coplanar coils)   B^3 integral lambda^2 r(lambda) J0(lambda B) dlambda
//   horizontal magnetic dipoles (vertical coplanar coils)   B^2 integral lambda   r(lambda) J1(lambda B) dlambda
// with r = e^(-lambda hn) (Y - lambda) / (Y + lambda) above the ground. For coils on the ground
// (h <= 0) r is the reflection term minus that of the half-space of the top layer,
// 2 lambda (Y - u1) / ((lambda + u1)(lambda + Y)), whose own integrand does not decay; the caller
// adds the half-space's closed form (forward/em_half_space.h). The height factor is 0 beyond
// lambda hn = 21. The kernels are computed eight abscissae at a time (forward/em_admittance_lanes.h).
//
// The frequency-domain EM transforms give the complex field (tolerance 1e-3; B^2 within 1e-5 ..
// 1e5 for J0, 1e-10 .. 1e10 for J1); the conductivity-meter transforms give its quadrature only
// (tolerance 1e-3, B^2 within 1e-10 .. 1e10). Outside its range a transform gives 0. Every transform makes its frequency the
// work area's kernel (c = 2B / s) and reuses the kernel values already evaluated for it.

#include <complex>

#include "forward/em_layered_earth.h"

namespace orva {

// B2: squared induction number; spacing and height in metres (height <= 0: on the ground).
// Horizontal coplanar coils (J0), complex.
std::complex<double> FemHankel(EmWorkArea& work, double B2, double spacing, double height);
// Vertical coplanar coils (J1), complex.
std::complex<double> FemHankel1(EmWorkArea& work, double B2, double spacing, double height);
// Vertical magnetic dipoles (J0), quadrature.
double EmsHankel(EmWorkArea& work, double B2, double spacing, double height);
// Horizontal magnetic dipoles (J1), quadrature.
double EmsHankelHmd(EmWorkArea& work, double B2, double spacing, double height);

}  // namespace orva
