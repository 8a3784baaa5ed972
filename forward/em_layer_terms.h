#pragma once
// The terms of the coil solvers' admittance recursion (forward/em_layered_earth.h) that each layer
// has on its own, computed for all layers of one wavenumber at once: loops over layers that the
// compiler turns into vector code, with the C library's vector exp and sin where the processor
// has them. Only the recursion itself, which runs from the basement up, is left to be done one layer
// after the other.
//
// Arrays hold the real and imaginary parts apart; every array has room for `count` values, and no
// output array overlaps another array of the call. Callers pass counts of whole vectors
// (`layerLanes`), the lanes beyond their layers holding harmless values, so that every layer is
// computed the same way, in vector code.

namespace orva {

inline constexpr int kLayerVectorLanes = 4;

// count rounded up to whole vectors.
constexpr int layerLanes(int count) { return (count + kLayerVectorLanes - 1) / kLayerVectorLanes * kLayerVectorLanes; }

// u_j = sqrt(lambda2 + i twiceRatio_j), the principal root, for j < count.
void layerWavenumbers(int count, double lambda2, const double* twiceRatio, double* uRe, double* uIm);

// With x_j = e^-(u_j tc_j) for j < count: tanh_j = (1 - x_j) / (1 + x_j) and
// oneMinusTanh_j = 2 x_j / (1 + x_j).
void layerDecayTerms(int count, const double* uRe, const double* uIm, const double* tc, double* tanhRe,
                     double* tanhIm, double* oneMinusTanhRe, double* oneMinusTanhIm);

// The wavenumber steps u_{j+1} - u_j = i ratioStep_j / (u_j + u_{j+1}) for j < count, ratioStep_j
// being 2 (sigma_{j+1} - sigma_j) / sigma1.
void layerWavenumberSteps(int count, const double* ratioStep, const double* uRe, const double* uIm, double* stepRe,
                          double* stepIm);

}  // namespace orva
