#pragma once
// The parts that `CsmtSourceField` and `CsmtFieldsOld` share: distances, primary fields, the
// lagged 100-point transform over the layer kernels, the half-space closed forms and the
// normalisation of groups 1 and 2. Internal to the two routines.

#include <array>
#include <complex>
#include <span>

#include "forward/csmt_layers.h"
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
};
Setup makeSetup(const CsmtModel& model, float zA, float zB, float f, int select);

// Whether the model has a layer to compute with.
bool hasLayers(const CsmtModel& model);

// r_i = r1 10^((i - 1)/10), i = 1..r.size().
void fillDistances(float r1, std::span<float> r);

// The closed forms serve a one-layer earth with source and receiver at the surface (e = 0 exactly).
bool usesClosedForm(const Setup& s);

// Free-space (primary) coefficients of the asked groups at distance r; the others are left alone.
void setPrimaries(const Setup& s, double r, CsmtRecord& g);

// The TE and TM kernels at the abscissae of one call: room for the 100 filter points and 51
// distances. Belongs to the call that fills it.
struct KernelTables {
  static constexpr int kSize = 150;
  std::array<double, kSize> abscissae;
  std::array<Complex, kSize> te;
  std::array<Complex, kSize> tm;
  std::array<Complex, kSize> tmTail;   // the part -2 / (lambda + u-hat) of K_TM, when tmSlopes
  std::array<Complex, kSize> tmSlope;  // d/dlambda of the rest of K_TM, 2 (v-hat - lambda) / gamma^2, when tmSlopes
  double firstChangeDepth = 0.0;       // m, where the resistivity first departs from the top layer's
  bool tmSlopes = false;               // the TM kernel does not fall within the farthest distance's reach
};

// Fills the tables for 99 + n abscissae lambda_m = 10^((41 - m)/10) / r1.
void fillKernelTables(const Setup& s, float f, float r1, int n, KernelTables& tables);

// Adds the secondary (earth) part of the lagged transform for distance i (1-based) at r.
void addSecondary(const Setup& s, const KernelTables& tables, int i, double r, CsmtRecord& g);

// I0, K0, I1, K1 of z = kr/2.
struct RotatedBessel {
  Complex i0, k0, i1, k1;
};

// kr = r sqrt(i omega mu0 / rho1) for the one-layer earth.
Complex halfSpaceKr(const Setup& s, double r);

// The half-space coefficients of the asked groups at r.
void setClosedForms(const Setup& s, double r, Complex kr, const RotatedBessel& b, CsmtRecord& g);

// (rho, phi) of a ratio x as rho + i phi: omega mu0 |x|^2 and arg x 57.295776 + 90.
std::complex<float> rhoPhasePair(const Setup& s, Complex x);

// Normalised forms of groups 1 and 2 at r (see `CsmtFieldsOld`).
void normaliseLoopGroups(const Setup& s, double r, const CsmtRecord& g, CsmtRecord& w);

// Multiplies the coefficients of one group's range [first, last] by 100 s (magnetic) or
// -i s omega mu0 1e6 / (4 pi) (electric).
void scaleGroup(const Setup& s, int first, int last, float scale, CsmtRecord& g);

}  // namespace orva::csmt_engine
