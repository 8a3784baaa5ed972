#pragma once
// The frequency-domain kernels of a horizontal electric dipole in the sea (air above the sea
// surface, a layered stack below the source), and the layered-earth recursions they use.
//
// Stack: layers k = 1..N, layer 1 the sea water between the source and the sea floor (for the
// borehole responses the top layer of the ground), each with a horizontal and a vertical
// resistivity and a thickness (the last a half-space). Time factor e^(iwt), mu0 = 4 pi 1e-7, u_k =
// sqrt(l^2 + iw mu0 sigma_k) (TE) and v_k = sqrt(l^2 rhoV_k/rho_k + iw mu0 sigma_k) (TM), principal
// roots; tanh and every exponential are formed from exponentials of negative real part only, so
// nothing overflows for thick layers or large wavenumbers.
//
// The recursion climbs the stack from the bottom: Y_N = u_N, Z_N = v_N, and for k = N-1..1, with
// q = rho_k / rho_(k+1), t = tanh(u_k h_k) and t' = tanh(v_k h_k),
//   Y_k = u_k (Y_(k+1) + u_k t) / (u_k + Y_(k+1) t),  Z_k = v_k (Z_(k+1) + q v_k t') / (q v_k + Z_(k+1) t'),
// Y_k the TE input admittance at the top of layer k, Z_k the TM input impedance there divided by
// rho_k. It returns the TE and TM transfers from the top of the stack to a receiver at depth h in
// layer L (field and slope; all 1 for h <= 0) and Y_1, Z_1.
//
// An integrand sums the 240-point J0/J1 filter (forward/marine_filters.h) over wavenumbers
// l_i = r^(i - 170) / rho for one angular frequency, with the sea surface at txDepth above the
// source (TE reflection at the air, TM insulating air) and the receiver h = rxDepth - txDepth below
// the source in layer 1, and gives one field component per unit dipole moment m (V/m or A/m per
// A m) at the receiver position (along, across) relative to the dipole:
//   E field (HedSeaKernel with the vertical resistivities, EFieldIntegrand isotropic): the field
//     along the dipole's axis; its TM part with the large-wavenumber asymptote l/(2 sigma) taken out
//     and added back in closed form;
//   H field (HFieldIntegrand with the vertical resistivities, HFieldIntegrandIso isotropic): the
//     magnetic field across the axis.
//
// The state belongs to the caller (one per calculation in progress): nothing here is
// process-wide; `recursions` counts the layered-earth recursions.

#include <complex>
#include <vector>

#include "base/function_ref.h"
#include "forward/marine_filters.h"

namespace orva {

struct DipoleKernelState {
  int layers = 0;              // N (KernelLayers)
  std::vector<double> rho;     // horizontal resistivities, ohm-m (N) (LayerRho)
  std::vector<double> rhoV;    // vertical resistivities (N) (LayerRhoV)
  std::vector<double> thick;   // thicknesses of layers 1..N-1, m (LayerThick)
  double txDepth = 0.0;        // source depth below the sea surface, m (KernelTxDepth)
  double rxDepth = 0.0;        // receiver depth, m (KernelRxDepth)
  double along = 0.0;          // receiver position along the dipole's axis, m (OffsetAlong)
  double across = 0.0;         // and across it (OffsetAcross)
  double horizOffset = 0.0;    // sqrt(along^2 + across^2), stored by every integrand call
  double moment = 1.0;         // dipole moment factor m (DipoleMoment)
  HankelFilter240Table filter;
  // Scratch of the recursion, sized by prepareDipoleKernel.
  std::vector<std::complex<double>> u, v, y, z;
  long recursions = 0;
};

// Sizes the layer arrays (the resistivities 1, thicknesses 0) and the scratch for N layers and
// loads the filter. False when the memory cannot be had.
bool prepareDipoleKernel(DipoleKernelState& state, int layers);

// The six results of a recursion.
struct LayerFactors {
  std::complex<double> teField = 1.0;   // TeFieldTransfer
  std::complex<double> teSlope = 1.0;   // TeSlopeTransfer
  std::complex<double> tmField = 1.0;   // TmFieldTransfer
  std::complex<double> tmSlope = 1.0;   // TmSlopeTransfer
  std::complex<double> topAdmittanceTE;  // Y_1
  std::complex<double> topImpedanceTM;   // Z_1
};

// h: receiver depth below the top of the stack, receiverLayer: the layer that holds it (1..N),
// lambda > 0 (1/m), omega >= 0 (rad/s). EMLayerRecursion reads the vertical resistivities in the
// TM mode, LayerKernel takes them equal to the horizontal ones.
LayerFactors EMLayerRecursion(DipoleKernelState& state, double h, int receiverLayer, double lambda, double omega);
LayerFactors LayerKernel(DipoleKernelState& state, double h, int receiverLayer, double lambda, double omega);

// The E field's integrand at one wavenumber: TE part a = T_E / (Y_up + Y_1) and TM part
// b = T'_M Z_1 rho_1 / (1 + Z_1 tanh(u0 zT) / u0), of which the E field transforms
// b - l/(2 sigma) (the asymptote added back in closed form).
struct ElectricParts {
  std::complex<double> te, tm;
};
using ElectricPartsSource = FunctionRef<ElectricParts(double lambda)>;

ElectricParts electricFieldParts(DipoleKernelState& state, double lambda, double omega, bool anisotropic);

// The E field from the integrand parts that `parts` gives at the filter's wavenumbers (the
// kernels' own, or values read from a table of them).
std::complex<double> electricFieldFrom(DipoleKernelState& state, double omega, ElectricPartsSource parts);

std::complex<double> HFieldIntegrand(DipoleKernelState& state, double omega);
std::complex<double> HFieldIntegrandIso(DipoleKernelState& state, double omega);
std::complex<double> HedSeaKernel(DipoleKernelState& state, double omega);
std::complex<double> EFieldIntegrand(DipoleKernelState& state, double omega);

// The reflection coefficients R_TE, R_TM at the top of layer 1 and the admittances
// Y = u_1 (1 - R) / (1 + R), by the recursion of interface coefficients from the bottom
// (LayerReflectionAniso reads the vertical resistivities in the TM terms).
struct LayerReflections {
  std::complex<double> admittanceTE, admittanceTM, reflectionTE, reflectionTM;
};
LayerReflections LayerReflection(const DipoleKernelState& state, double lambda, double omega);
LayerReflections LayerReflectionAniso(const DipoleKernelState& state, double lambda, double omega);

}  // namespace orva
