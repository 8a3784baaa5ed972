#pragma once
// The layered model of the controlled-source transforms and its layer kernel.

#include <complex>
#include <span>

namespace orva {

// The model that the caller (`CalcMT` for a "Controlled Source MT" sounding) hands to every
// controlled-source routine: `CsmtLayers` (NL), `CsmtRho` (NL resistivities, ohm-m) and
// `CsmtThick` (NL - 1 thicknesses, m). The arrays may hold more values than NL asks for (a
// one-layer model is padded with a second layer for the kernels).
struct CsmtModel {
  int CsmtLayers = 0;
  std::span<const float> CsmtRho;
  std::span<const float> CsmtThick;
};

// exp(x) with x first limited to [-88, 88].
double ClampExp(double x);

// omega mu0 (ohm-m / m^2) at frequency f (Hz), as the layer kernels take it: 2 pi f 4 pi 1e-7.
double CsmtOmegaMu0(float f);

// Polarisation of `LayerImpedance`.
enum CsmtMode : int { kCsmtTE = 1, kCsmtTM = 2 };

// The layered-earth kernel u-hat at wavenumber lambda (1/m) and frequency f (Hz): with
// u_j = sqrt(lambda^2 + i omega mu0 / rho_j), the upward recursion from the basement
// P = (P + Y u_j t) / (Y + P t / u_j), t = tanh(u_j h_j), Y = 1 (TE) or rho_j / rho_(j+1) (TM).
// Every layer takes part, however thin: tanh is formed without cancellation for small u_j h_j, so
// that a layer cut into many thin ones of the same resistivity gives the kernel of the whole layer;
// exponents beyond +-88 are limited. One layer gives u_1. Reads the model's `CsmtLayers` layers, cut
// to what its arrays hold.
std::complex<double> LayerImpedance(const CsmtModel& model, double lambda, float f, int mode);

// u-hat and its slope d(u-hat)/d(lambda), from the same recursion differentiated step by step.
struct ImpedanceWithSlope {
  std::complex<double> value;
  std::complex<double> slope;
};
ImpedanceWithSlope LayerImpedanceAndSlope(const CsmtModel& model, double lambda, float f, int mode);

// u-hat of both modes from one pass over the layers (they share u_j and the tanh), with the TM
// kernel's first and second derivatives in lambda when asked (teSlope is not formed); each the value
// `LayerImpedance` and `LayerImpedanceAndSlope` give.
struct LayerImpedances {
  std::complex<double> te, teSlope;
  std::complex<double> tm, tmSlope;
  std::complex<double> tmCurvature;  // d^2/dlambda^2 of the TM kernel
};
LayerImpedances LayerImpedancesOfBothModes(const CsmtModel& model, double lambda, float f, bool withTmSlopes);

}  // namespace orva
