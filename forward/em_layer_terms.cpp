#include "forward/em_layer_terms.h"

#include <cmath>
#include <numbers>

// The vector forms of exp and sin that the C library provides on x86-64 (libmvec), declared so
// that the compiler may call them from vectorised loops; each loop is compiled for AVX2 and for the
// baseline instruction set, the processor choosing at start-up. This file is built apart from the
// others, without errno for the mathematical functions, which the loops would otherwise have to set.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
extern "C" {
__attribute__((simd("notinbranch"))) double exp(double) noexcept;
__attribute__((simd("notinbranch"))) double sin(double) noexcept;
}
#define ORVA_LAYER_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ORVA_LAYER_LOOP
#endif

namespace orva {

ORVA_LAYER_LOOP void layerWavenumbers(int count, double lambda2, const double* __restrict twiceRatio,
                                      double* __restrict uRe, double* __restrict uIm) {
  for (int j = 0; j < count; ++j) {
    // sqrt(a + ib) for a >= 0, b > 0 without cancellation.
    const double b = twiceRatio[j];
    const double t = std::sqrt((std::sqrt(lambda2 * lambda2 + b * b) + lambda2) / 2.0);
    uRe[j] = t;
    uIm[j] = b / (2.0 * t);
  }
}

ORVA_LAYER_LOOP void layerDecayTerms(int count, const double* __restrict uRe, const double* __restrict uIm,
                                     const double* __restrict tc, double* __restrict tanhRe, double* __restrict tanhIm,
                                     double* __restrict oneMinusTanhRe, double* __restrict oneMinusTanhIm) {
  for (int j = 0; j < count; ++j) {
    const double size = std::exp(-uRe[j] * tc[j]);
    const double angle = uIm[j] * tc[j];
    // cos as a sine a quarter turn on: the compiler would merge a sine and a cosine of one angle into
    // a scalar sincos call, which has no vector form.
    const double xRe = size * std::sin(angle + std::numbers::pi / 2.0);
    const double xIm = -size * std::sin(angle);
    // 1 / (1 + x) as conj(1 + x) / |1 + x|^2.
    const double dRe = 1.0 + xRe;
    const double modulus = dRe * dRe + xIm * xIm;
    const double inverseRe = dRe / modulus;
    const double inverseIm = -xIm / modulus;
    const double oneMinusXRe = 1.0 - xRe;
    tanhRe[j] = oneMinusXRe * inverseRe + xIm * inverseIm;
    tanhIm[j] = oneMinusXRe * inverseIm - xIm * inverseRe;
    oneMinusTanhRe[j] = 2.0 * (xRe * inverseRe - xIm * inverseIm);
    oneMinusTanhIm[j] = 2.0 * (xRe * inverseIm + xIm * inverseRe);
  }
}

ORVA_LAYER_LOOP void layerWavenumberSteps(int count, const double* __restrict ratioStep, const double* __restrict uRe,
                                          const double* __restrict uIm, double* __restrict stepRe,
                                          double* __restrict stepIm) {
  for (int j = 0; j < count; ++j) {
    // i r / s as i r conj(s) / |s|^2.
    const double sRe = uRe[j] + uRe[j + 1];
    const double sIm = uIm[j] + uIm[j + 1];
    const double modulus = sRe * sRe + sIm * sIm;
    stepRe[j] = ratioStep[j] * sIm / modulus;
    stepIm[j] = ratioStep[j] * sRe / modulus;
  }
}

}  // namespace orva
