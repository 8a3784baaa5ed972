#pragma once
// The layered model of the controlled-source transforms and its layer kernel.
//
// The model lives in three process-wide variables that the caller fills before a transform
// (`CalcMT` for a "Controlled Source MT" sounding): `CsmtLayers` (NL), `CsmtRho` (NL resistivities,
// ohm-m) and `CsmtThick` (NL - 1 thicknesses, m). Not re-entrant.

#include <complex>
#include <vector>

namespace orva {

std::vector<float>& CsmtRho();
std::vector<float>& CsmtThick();
int& CsmtLayers();

// exp(x) with x first limited to [-88, 88].
double ClampExp(double x);

// Polarisation of `LayerImpedance`.
enum CsmtMode : int { kCsmtTE = 1, kCsmtTM = 2 };

// The layered-earth kernel u-hat at wavenumber lambda (1/m) and frequency f (Hz): with
// u_j = sqrt(lambda^2 + i omega mu0 / rho_j), the upward recursion from the basement
// P = (P + Y u_j t) / (Y + P t / u_j), t = tanh(u_j h_j), Y = 1 (TE) or rho_j / rho_(j+1) (TM).
// A layer with |u_j| h_j < 1e-5 is passed over; exponents beyond +-88 are limited. One layer gives
// u_1. Reads the model from `CsmtLayers`, `CsmtRho` and `CsmtThick` (cut to what they hold).
std::complex<double> LayerImpedance(double lambda, float f, int mode);

}  // namespace orva
