#pragma once
// The time-domain electric field of a horizontal electric dipole on the sea floor over a layered,
// possibly anisotropic seabed, by Hankel transforms of the Gaver-Stehfest kernels
// (forward/marine_laplace_kernels.h) computed by quadrature between Bessel zeros
// (forward/hankel_quadrature.h), each transform raising its Patterson rule from 1 to 6 until two
// rules agree (BESAUT) to 1e-5 relative and 1e-5 / sigma0 absolute.
//
// Both return the field per unit dipole moment (V/m per A m) at range r and time t (s) for a
// step-on source (the impulse response with the work area's kernel.impulse set):
//   StehfestTEM2: inline, the field along the dipole's axis = 2 (TM + TE) / (4 pi r^3), TM by J1'
//                 with MarineKernelTM2, TE by J1 with MarineKernelTE2;
//   StehfestTEM:  broadside, the field along the dipole's direction at a receiver across its axis,
//                 -2 (TM + TE) / (4 pi r^3) (a whole space gives -rho / (4 pi r^3) at late times),
//                 TM by J1 with MarineKernelTM1, TE by J1' with MarineKernelTE1; for an impulse it
//                 is multiplied by t (t dE/dt), the inline one is not.
// 4 pi is the single-precision 12.566371, mu0 = 12.566371e-7.
//
// A transform that does not converge is written to the debug log every time (" ERROR IN BESAUT
// FOR TMF" or " ERROR IN BESAUT FOR PMF", the value of the previous call and the absolute
// tolerance) and reported to diagnostics once per work area; its last estimate is used.
//
// The work area belongs to the caller; one per solver call or thread. The caller passes sigma0 >
// 0, r > 0 and t > 0 and fills kernel.aniso (a missing entry counts as 1).

#include <span>

#include "base/diagnostics.h"
#include "forward/hankel_quadrature.h"
#include "forward/marine_laplace_kernels.h"

namespace orva {

struct StehfestTemWork {
  LaplaceKernelState kernel;
  HankelQuadratureWork quadrature;
  double lastTm = 0.0;         // TM value of the previous call (for the error line)
  double lastTe = 0.0;         // TE value of the previous call
  long failures = 0;           // transforms that did not converge
  bool failureReported = false;  // the failure has been reported
};

// Sizes the kernel arrays for `layers` layers, the anisotropy all 1. False when the memory cannot
// be had.
bool prepareStehfestTem(StehfestTemWork& work, int layers);

// sigma: the n layer conductivities (S/m), thickness: the n - 1 thicknesses (m).
double StehfestTEM(StehfestTemWork& work, DiagnosticsSink& diagnostics, double r, double t, double seaSigma,
                   double seaDepth, std::span<const double> sigma, std::span<const double> thickness);
double StehfestTEM2(StehfestTemWork& work, DiagnosticsSink& diagnostics, double r, double t, double seaSigma,
                    double seaDepth, std::span<const double> sigma, std::span<const double> thickness);

}  // namespace orva
