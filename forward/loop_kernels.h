#pragma once
// The frequency-domain response of a horizontal loop on a layered earth, in dimensionless form, for
// the TEM step response (forward/tem_step_response.h).
//
// Units: with sigma_1 the first layer's conductivity and a the loop radius, time is measured in
// tau = mu0 sigma_1 a^2 / 2 and frequency as b = omega tau; the wavenumber lambda is in units of
// sqrt(omega mu0 sigma_1 / 2), so the loop's Bessel argument is lambda sqrt(b). Time factor e^(i omega t).
//
// Every kernel is the layered-earth response minus that of a reference half-space, of conductivity
// sigma_ref = x sigma_1 (the step response adds the half-space in closed form): the first layer's
// (x = 1) unless the state's referenceRatio says otherwise. With u_k = sqrt(lambda^2 + 2i sigma_k/sigma_1),
// u_ref = sqrt(lambda^2 + 2i x) and the admittance ratio R_1 of the layer recursion (R = 1 in the
// basement; R_k = (R_(k+1) u_(k+1) + u_k T_k) / (u_k + R_(k+1) u_(k+1) T_k), T_k = tanh(u_k h'_k / 2)),
// the difference kernel is
//   D(lambda) = Re[(R_1 u_1 - u_ref) / ((lambda + u_ref)(lambda + R_1 u_1))],
// which is -Re[r - r_0]/(2 lambda) for the TE reflection coefficients r of the earth and r_0 of the
// half-space; R_1 u_1 - u_ref is taken as (R_1 - 1) u_1 + 2i (1 - x) / (u_1 + u_ref), without the
// cancellation of two nearly equal numbers at large lambda. The recursion carries R_k as a ratio
// N_k / M_k, so that no layer needs a division (the kernel has one, at its end), and R_1 - 1 =
// (N_1 - M_1) / M_1 comes from the first layer's term e^-z_1 (...) itself, not from the difference
// of two numbers near 1. A layer whose |Re u_k h'_k| reaches 21 is taken as the basement, and so is
// the layer where that sum over the layers below the first reaches 21.
//
// Only `HankelLoopTEM` and `LoopKernel1` serve the step response; the others complete the family.
// The kernels of power 1 to 3 are evaluated two wavenumbers at a time where a filter walk asks for
// the next one in each direction (forward/lane_pair.h, forward/filter_walk.h); each lane's value is
// bit for bit the one wavenumber's own.

#include <complex>
#include <vector>

#include "forward/lane_pair.h"
#include "util/cubic_spline.h"

namespace orva {

// The layered model and frequency window the kernels read. Belongs to its caller, who fills it
// (sizing every array to the layer count) before calling any routine here; the drivers rewrite the
// scaled thicknesses for their b, so one state serves one series of calls at a time.
struct LoopKernelState {
  int layers = 0;                               // N, basement included
  std::vector<double> conductivityRatio;        // sigma_i / sigma_1 = rho_1 / rho_i, i = 1..N at i - 1
  std::vector<double> thickness;                // h_i in metres, i = 1..N-1
  std::vector<double> scaledThickness;          // h'_i = h_i 2 sqrt(b) / a for the current b
  double loopRadius = 0.0;                      // a, m (a square loop: the radius of equal area)
  double referenceRatio = 1.0;                  // x = sigma_ref / sigma_1 of the half-space the kernels subtract
  double tolerance = 1e-7;                      // relative tolerance of the Hankel transforms
  double toleranceScale = 0.0;                  // `HankelLoopTEM`'s walk: its threshold at least the tolerance
                                                // times this, in units of the value (0: its own sum only)
  double lowestFrequency = 1e-7;                // the window of b; outside it the drivers give 0
  double highestFrequency = 1e7;
  const SplineStore* table = nullptr;           // when set, the drivers give its value at log10 b
  double receiverOffset = 0.0;                  // rho, m, of the offset drivers
  double besselArgument = 0.0;                  // B of the offset kernels, set by their drivers
  double dipoleC1 = 0.0;                        // the coefficients of `HankelDipoleTEM`
  double dipoleC2 = 0.0;
  std::vector<ComplexOf<double>> wavenumbers;   // scratch of the recursion: u_k and u_k h'_k
  std::vector<ComplexOf<double>> products;
  std::vector<ComplexOf<LanePair>> laneWavenumbers;  // the same for two wavenumbers side by side
  std::vector<ComplexOf<LanePair>> laneProducts;
  long kernelEvaluations = 0;                   // calls of the recursion, for measurement
};

// Sizes the state's arrays for `layers` layers (the scaled thicknesses start as the thicknesses'
// copies, to be filled by the caller). False when the storage cannot be had.
bool sizeLoopKernelState(LoopKernelState& state, int layers);

// Kernels, functions of the wavenumber lambda.
// Those of power 1 and 2 also at two wavenumbers side by side, each lane bit for bit as alone.
double LoopKernel1(LoopKernelState& state, double lambda);           // lambda D
LanePair LoopKernel1(LoopKernelState& state, LanePair lambda);
double LoopKernel2(LoopKernelState& state, double lambda);           // lambda^2 D
LanePair LoopKernel2(LoopKernelState& state, LanePair lambda);
double LoopKernel3(LoopKernelState& state, double lambda);           // lambda^3 D
double LoopReflectionKernel(LoopKernelState& state, double lambda);  // lambda Re[(R_1 u_1 - lambda)/(R_1 u_1 + lambda)]
double OffsetLoopKernel(LoopKernelState& state, double lambda);      // lambda^2 D J1(B lambda), `BesselJ1`
double OffsetLoopKernel0(LoopKernelState& state, double lambda);     // the same

// Drivers, functions of the dimensionless frequency b >= 0: 0 outside the window; the table's
// value when it is set; otherwise, with s = sqrt(b), h'_i = h_i 2s/a and
// H_n[f] = HankelJ01(1/s, f, s, tolerance, n), its walk ended by the TEM rules of
// forward/filter_walk.h (the cosine transform of these values cancels most of them late in a decay):
//   HankelLoopTEM       -2 b H_1[LoopKernel2]        (the step response's kernel)
//   HankelLoopTEM2      s b H_1[LoopKernel3]                      (0 for one layer)
//   HankelOffsetLoopJ1  s b H_1[OffsetLoopKernel] / B,  B = rho 2s/a  (0 for one layer)
//   HankelOffsetLoopJ0  s b H_0[OffsetLoopKernel0] / B               (0 for one layer)
//   HankelDipoleTEM     -(C1 s H_1[LoopKernel1] + C2 b H_0[LoopKernel2]), a term left out when its
//                       coefficient is 0                            (0 for one layer)
double HankelLoopTEM(LoopKernelState& state, double b);
double HankelLoopTEM2(LoopKernelState& state, double b);
double HankelOffsetLoopJ1(LoopKernelState& state, double b);
double HankelOffsetLoopJ0(LoopKernelState& state, double b);
double HankelDipoleTEM(LoopKernelState& state, double b);

// The coefficients of `HankelDipoleTEM` for a receiver at (x, y): C1 = 4 - 8x^2/rho^2,
// C2 = 4x^2/rho^2 - 4 with rho^2 = x^2 + y^2; both 0 at rho = 0.
void DipoleGeometryFactors(LoopKernelState& state, double x, double y);

// The vertical wavenumbers u_k and products z_k = u_k h'_k for lambda^2, into the state's
// `wavenumbers` and `products`, down to the effective layer count, which it returns (a cut at the
// first |Re z_k| >= 21, or where the sum of |Re z_j| over j = 2 .. k reaches 21).
int LayerWavenumbers(LoopKernelState& state, double lambdaSquared);

// u_1 and the admittance ratio R_1 of the whole model for lambda^2.
void LayerAdmittance(LoopKernelState& state, double lambdaSquared, std::complex<double>& u1,
                     std::complex<double>& r1);

}  // namespace orva
