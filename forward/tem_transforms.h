#pragma once
// The transforms that take the loop kernels of the TEM step response to the time domain:
//
// - `FilterTransform`: the cosine transform integral_0^inf F(w) cos(w t) dw by the 281-point
//   filter, run as a lagged convolution: calls for times exactly one filter step apart (t, t e^-0.2,
//   t e^-0.4, ... with lags 0, -1, -2, ...) share kernel values through a cache, so each further
//   time costs only the few new abscissae at the ends of its walk.
// - `AdaptiveFilter`: the Hankel transform integral_0^inf f(l) J1(l r)^2 dl by the 441-point filter
//   (the coincident loop's kernel is J1^2).
// - `CoincidentHalfSpace`: the coincident-loop response of a uniform half-space as a function of
//   one dimensionless time: a power series at late time, the J1^2 transform of `ErfcTerm` early.
//
// Both filter sums start at one abscissa and walk outwards, alternating up and down, until three
// successive terms on each side are below tol times the sum, by the TEM rules of
// forward/filter_walk.h: confirmed against the final sum, with the geometric remainders of the tails.

#include <array>

#include "forward/hankel_transforms.h"
#include "forward/lane_pair.h"
#include "forward/tem_filters.h"

namespace orva {

// The largest |lag| `FilterTransform` accepts.
inline constexpr int kFilterTransformMaxLag = 200;

// Kernel values of `FilterTransform` by slot; exactly 0 is an empty slot. Filter index i of a call
// with lag L uses slot i - L, so index i at t e^(-0.2 k) (lag -k) and index i + k at t share a
// slot: they have the same abscissa. There is a slot for every index and lag, so no two abscissae
// ever share one. Belongs to the caller: valid for one kernel (model and geometry) and one series
// of times; `ResetFilterCache` before the next.
struct FilterCache {
  std::array<double, kCosineFilterPoints + 2 * kFilterTransformMaxLag> values{};
  long evaluations = 0;  // calls of the kernel through the cache since the last reset
};

void ResetFilterCache(FilterCache& cache);

// integral_0^inf F(w) cos(w t) dw for t > 0. The walk starts at the abscissa nearest x0 (the step
// response passes 1/t); tol > 0 is the relative tolerance of the early stop. When that start lies
// outside the filter or the sum vanishes, the kernel is sampled at indices 1, 29, ..., 253 and the
// walk restarts once from the abscissa of the largest weighted sample. Returns 0 for |lag| > 200
// (without calling F), for t <= 0, and when the restart fails too.
double FilterTransform(double x0, RealKernel F, double t, double tol, int lag, FilterCache& cache);

// integral_0^inf f(l) J1(l r)^2 dl for r > 0, the walk starting at the abscissa nearest x0 (callers
// pass 1/r; x0 <= 0 starts at index 220). A tol at or below 1e-8 is replaced by 1e-7, in the
// caller's variable too. Returns 0 for a start outside the filter, a vanished sum or r <= 0.
double AdaptiveFilter(double x0, RealKernel f, double r, double& tol);

// The same, with the kernel also given at two abscissae at once (each lane of fTwo as f gives it):
// asked for the walk's next two, upwards and downwards, while both directions walk.
using PairKernel = FunctionRef<LanePair(LanePair lambdas)>;
double AdaptiveFilter(double x0, RealKernel f, PairKernel fTwo, double r, double& tol);

// The coincident-loop response of a uniform half-space at the dimensionless time a > 0 (the step
// response passes half its scaled time). With b = 1/(4a): for b <= 4 the late-time series
// b^(3/2) sum t_k, t_0 = 1/5, t_k = -t_(k-1) b (2k+1)(2k+2)(2k+3) / (k(k+1)(k+2)(2k+5)), stopped
// after the first term below 5e-5 of the sum; for b > 4, c AdaptiveFilter(1/c, ErfcTerm, c, 1e-6)
// with c = 1/sqrt(a) (c held at its value for a = 7e-5 below that). Tends to b^(3/2)/5 at late time.
double CoincidentHalfSpace(double a);

// x (exp(-x^2) - sqrt(pi) x erfc(x)), erfc by `ErfcApprox` (forward/tem_special_functions.h);
// 0 for |x| > 9.
double ErfcTerm(double x);

}  // namespace orva
