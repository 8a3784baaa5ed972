#pragma once
// The parts that `CsmtSourceField`, `CsmtSurfaceWireCoefficients` and `CsmtFieldsOld` share:
// distances, primary fields, the lagged transform over the layer kernels (`CsmtTransformWindow`), the half-space
// closed forms and the normalisation of groups 1 and 2. Internal to those routines.
//
// The coefficients are formed in double precision. With source and receiver at the surface
// (e = 0) a layered earth's coefficients are the closed forms of a reference half-space plus the
// transform of what the layered kernels add to that half-space's: the direct field and the
// half-space's response, which far from the source cancel each other down to 1/|kr|^2 of
// themselves, are then never summed by the filter, whose own error would grow as much. The
// reference half-space has the earth's plane-wave apparent resistivity at the frequency (omega mu0 /
// |u-hat(0)|^2), so that the TE kernel's departure from it is small where the far field is formed
// (lambda below the wavenumber); the TM kernel is taken from the top layer's, whose TM kernel is the
// quasi-static term alone, and the two half-spaces' quasi-static terms differ by closed forms. A
// uniform earth written as several layers adds nothing. Off the surface the primaries plus the
// transform of the whole kernels.

#include <array>
#include <complex>
#include <span>

#include "forward/csmt_layers.h"
#include "forward/kelvin_functions.h"
#include "forward/csmt_source_field.h"

namespace orva::csmt_engine {

using Complex = std::complex<double>;

inline constexpr double kDegreesPerRadian = 57.295776;
inline constexpr double kOmegaMu0PerHertz = 7.895685e-6;  // omega mu0 = this times f

struct Groups {
  bool loop = false;                // group 1
  bool horizontalMagnetic = false;  // group 2
  bool wire = false;                // group 3
};
Groups groupsOf(int select);

// What a call works with: the model, omega mu0, gamma^2 = i omega mu0 / rho1, e = zA + zB,
// d = zA - zB.
struct Setup {
  CsmtModel model;
  double omegaMu0 = 0;
  Complex gammaSquared;
  double e = 0;
  double d = 0;
  int select = 0;
  Groups groups;
  bool atSurface = false;         // e = 0 exactly: closed forms of a half-space plus the transform of the rest
  Complex kernelGammaSquared;     // gamma^2 of the layer kernels' top layer, as `LayerImpedance` forms it
  Complex referenceGammaSquared;  // at the surface: gamma^2 = i |u-hat(0)|^2 of the reference half-space
};
Setup makeSetup(const CsmtModel& model, float zA, float zB, float f, int select);

// The coefficients G0..G12 of one distance in double precision.
using Coefficients = CsmtRecordD;

// Whether the model has a layer to compute with.
bool hasLayers(const CsmtModel& model);

// r_i = r1 10^((i - 1)/10), i = 1..r.size().
void fillDistances(float r1, std::span<float> r);

// Free-space (primary) coefficients of the asked groups at distance r; the others are left alone.
void setPrimaries(const Setup& s, double r, Coefficients& g);

// The TE and TM kernels at the abscissae of one call: room for the 110 points of the window and 51
// distances. Belongs to the call that fills it.
struct KernelTables {
  static constexpr int kSize = 160;
  std::array<double, kSize> abscissae;
  // K_TE and K_TM; at the surface, what the layers add to the reference (TE) and top layer's (TM)
  // half-spaces'.
  std::array<Complex, kSize> te;
  std::array<Complex, kSize> tm;
  // When tmSlopes: the part of K_TM that falls with lambda, and the first and second derivatives in
  // lambda of the part that grows (K_TM less its tail), with that part's value at lambda = 0.
  std::array<Complex, kSize> tmTail;
  std::array<Complex, kSize> tmSlope;
  std::array<Complex, kSize> tmCurvature;
  Complex growingTmAtZero;
  double firstChangeDepth = 0.0;       // m, where the resistivity first departs from the top layer's
  bool tmSlopes = false;               // the TM kernel does not fall within the farthest distance's reach
};

// Fills the tables for 109 + n abscissae lambda_m = 10^((51 - m)/10) / r1.
void fillKernelTables(const Setup& s, float f, float r1, int n, KernelTables& tables);

// Adds the secondary (earth) part of the lagged transform for distance i (1-based) at r: at the
// surface, what the layers add to the reference half-space.
void addSecondary(const Setup& s, const KernelTables& tables, int i, double r, Coefficients& g);

// kr = r sqrt(i omega mu0 / rho1) of the top layer.
Complex halfSpaceKr(const Setup& s, double r);

// The closed forms of the reference half-space at r, with the quasi-static TM terms of the top layer.
void setReferenceClosedForms(const Setup& s, double r, Coefficients& g);

// I0 K0, I1 K1, I0 K1 and I1 K0 of z = kr/2.
using BesselProductsAt = RotatedBesselProducts (*)(Complex kr);

// The products in double precision (`RotatedBesselProductsOf`).
RotatedBesselProducts preciseProducts(Complex kr);

// The half-space coefficients of the asked groups at r.
void setClosedForms(const Setup& s, double r, Complex kr, const RotatedBesselProducts& b, Coefficients& g);

// The coefficients of the asked groups at the distances r (n = r.size(), the first r1) into g: the
// closed forms alone for a one-layer earth at the surface (by the products `products` gives), the
// reference half-space's plus the transform of the rest for a layered earth at the surface, and off
// the surface the primaries plus the transform.
void computeCoefficients(const Setup& s, float f, float r1, std::span<const float> r, BesselProductsAt products,
                         std::span<Coefficients> g);

// (rho, phi) of a ratio x as rho + i phi: omega mu0 |x|^2 and arg x 57.295776 + 90.
std::complex<float> rhoPhasePair(const Setup& s, Complex x);

// Normalised forms of groups 1 and 2 at r (see `CsmtFieldsOld`).
void normaliseLoopGroups(const Setup& s, double r, const CsmtRecord& g, CsmtRecord& w);

// The coefficients rounded to single precision.
CsmtRecord single(const Coefficients& g);

// Single-precision records widened into the first of `to`.
void widenInto(std::span<const CsmtRecord> from, std::span<Coefficients> to);

// Multiplies the coefficients of one group's range [first, last] by 100 s (magnetic) or
// -i s omega mu0 1e6 / (4 pi) (electric).
void scaleGroup(const Setup& s, int first, int last, float scale, CsmtRecord& g);

}  // namespace orva::csmt_engine
