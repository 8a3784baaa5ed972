#pragma once
// The layered earth of the coil solvers (frequency-domain EM coils, EM conductivity meters and the
// circular-loop Hz solver) in normalised form, and its work area.
//
// Normalisation. With sigma1 the top layer's conductivity, omega the angular frequency and
// delta1 = sqrt(2 / (omega mu0 sigma1)) the top layer's skin depth, wavenumbers are counted in
// units of 1/delta1 (lambda = k delta1). The vertical wavenumber of layer j is then
//   u_j = sqrt(lambda^2 + 2i sigma_j / sigma1)       (principal root; time factor e^(+i omega t)),
// a length L enters as L c with c = 2 / delta1 (so e^(-u_j t_j c) = e^(-2 k_zj t_j)), and a coil
// spacing s as the Bessel argument lambda B, B = s / delta1 = c s / 2 (B^2 is the squared induction
// number of the top layer).
//
// Surface admittance. The admittance Y of the earth seen from the surface, in the same units, comes
// from the upward recursion of the layer admittance ratios R_j (Y = R_1 u_1; Wait 1982,
// Geo-Electromagnetism):
//   R_L = 1,  R_j = (R_{j+1} u_{j+1} + u_j T_j) / (u_j + R_{j+1} u_{j+1} T_j),  T_j = tanh(u_j t_j c / 2),
// where L is the last layer or the first layer at which the sum of Re(u_k t_k c) over it and the
// layers above reaches 21: what lies below comes back damped by e^-21 or more, so it acts as the
// basement. The recursion is carried out on D_j = R_j - 1,
//   D_j = (u_{j+1} - u_j + D_{j+1} u_{j+1}) (1 - T_j) / (u_j + R_{j+1} u_{j+1} T_j),
//   u_{j+1} - u_j = 2i (sigma_{j+1} - sigma_j) / sigma1 / (u_j + u_{j+1}),
// which is the same algebra without the cancellation of nearly equal wavenumbers at large lambda,
// where the kernels' reflection terms are small differences.
//
// The work area belongs to the caller (one per solver call or per thread); nothing here is
// process-wide. It keeps the kernel values of one frequency for reuse: transforms whose Bessel
// arguments B differ by whole steps of the 283-point filter (a factor e^0.2) evaluate the kernel at
// the same abscissae, and so do the J0 and J1 transforms of one reading, so each abscissa is
// evaluated once (`cachedAdmittances`).

#include <complex>
#include <span>
#include <vector>

#include "forward/em_admittance_lanes.h"

namespace orva {

// What the layer values of a model are: conductivities (EM conductivity meters, mS/m) or
// resistivities (frequency EM and circular loop, ohm-m).
enum class LayerValues { Conductivities, Resistivities };

// The surface quantities of one wavenumber: the top layer's normalised wavenumber u1 and
// D1 = Y / u1 - 1 (0 for a homogeneous earth).
struct TopAdmittance {
  std::complex<double> u1;
  std::complex<double> d1;
  std::complex<double> admittance() const { return u1 * (1.0 + d1); }  // Y
};

// One slot of the kernel cache.
struct AdmittanceSlot {
  TopAdmittance value;
  unsigned stamp = 0;  // valid while equal to the work area's stamp
};

// Most whole filter steps between transforms that share a cache page.
inline constexpr int kAdmittancePageLag = 40;
// Slots of a page: the 283 filter indices and the lags on either side.
inline constexpr int kAdmittancePageSlots = 283 + 2 * kAdmittancePageLag;

struct EmWorkArea {
  int layers = 0;                            // NL
  std::vector<double> thickness;             // layer thicknesses, m (NL - 1)
  std::vector<double> twiceRatio;            // 2 sigma_j / sigma1, the ratio raised to at least 1e-5 (NL)
  std::vector<double> ratioStep;             // 2 (sigma_{j+1} - sigma_j) / sigma1 (NL - 1)
  std::vector<double> normalisedThickness;   // thickness * c of the current kernel (NL - 1)
  // The wavenumbers u_j of the kAdmittanceLanes wavenumbers of one evaluation
  // (forward/em_admittance_lanes.h; NL * kAdmittanceLanes each).
  std::vector<double> laneWavenumberRe, laneWavenumberIm;
  double c = 0.0;  // 2 / delta1 (1/m) of the current kernel; 0 before the first

  // Kernel cache: pages of kAdmittancePageSlots slots, each page one lattice of abscissae
  // lambda = exp(0.2 (m - pagePhase)), m = 1 - kAdmittancePageLag .. 283 + kAdmittancePageLag.
  std::vector<AdmittanceSlot> slots;
  std::vector<double> pagePhase;
  int pagesInUse = 0;
  unsigned stamp = 1;

  long kernelEvaluations = 0;  // admittances computed (each lane of a recursion), cached values not counted
};

// Sizes the work area for a model of nLayers layers and fills ratios and thicknesses.
// layerValues: the nLayers layer values (first the top layer), all positive; boundaries: the
// nLayers - 1 thicknesses or, with useDepths, depths (m) of the layer bottoms; cachePages: the
// lattices of abscissae kept at once (0: no cache, for transforms that never share abscissae).
// Returns false when the memory cannot be had.
bool prepareEmWorkArea(EmWorkArea& work, std::span<const float> layerValues, std::span<const float> boundaries,
                       bool useDepths, LayerValues kind, int cachePages);

// Makes c (1/m, 2 / delta1 of the frequency in hand) the current kernel: the normalised
// thicknesses are refilled and the cache emptied unless c is the current value (to 1e-12).
void setEmKernel(EmWorkArea& work, double c);

// The layer wavenumbers of the current kernel at the normalised wavenumber whose square is
// lambdaSquared, as the recursion takes them: u_j = sqrt(lambda^2 + 2i sigma_j / sigma1) into u and
// u_j t_j c into ut, for j = 1 .. n (at most the model's layers and the spans' sizes) down to the
// basement, the first layer at which the damping of it and the layers above reaches 21. Returns
// the layers filled: the basement's number, or n.
int FemWavenumbers(const EmWorkArea& work, int n, double lambdaSquared, std::span<std::complex<double>> u,
                   std::span<std::complex<double>> ut);

// The recursion at the normalised wavenumber lambda for the current kernel (no cache).
TopAdmittance EmsLayerAdmittance(EmWorkArea& work, double lambda);

// The same at the wavenumbers lambda[0..kAdmittanceLanes - 1] together (no cache).
void laneAdmittances(EmWorkArea& work, const double* lambda, AdmittanceLanes& admittances);

// Where a transform's abscissae lie in the cache: filter index i (abscissa exp(0.2 i - 26.30668) / B)
// at slot slotOfIndexZero + i of the page (page -1: no cache).
struct AdmittanceLattice {
  int page = -1;
  int slotOfIndexZero = 0;
};

// The cache place for a transform whose Bessel argument is B: a page whose lattice the abscissae
// fall on (to 1e-6 of a step, far below the single-precision results), else a fresh page; page -1
// when every page holds another lattice.
AdmittanceLattice admittanceLattice(EmWorkArea& work, double B);

// The admittances at lambda[0..kAdmittanceLanes - 1], the abscissae of filter indices index,
// index + step, ... (step +1 or -1) of the lattice, from its slots when all of them were evaluated
// there; else computed together in one recursion and kept.
void cachedAdmittances(EmWorkArea& work, const AdmittanceLattice& lattice, int index, int step, const double* lambda,
                       AdmittanceLanes& admittances);

}  // namespace orva
