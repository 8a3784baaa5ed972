#pragma once
// Hankel transforms by the 283-point related J0/J1 digital filter (forward/hankel_filter_283.h):
//
//   integral_0^inf K(lambda) J_order(lambda b) dlambda  ~  (1/b) sum_i W_i K(lambda_i),
//
// summed from a start index outwards in both directions and stopped early once further terms no
// longer matter (forward/filter_walk.h). Kernel evaluations dominate the cost of every solver, so
// each routine evaluates only the terms the walk needs.
//
// The routines keep no state of their own: `LaggedHankel`'s cache belongs to its caller, so
// transforms may run on several threads at once, each with its own cache.

#include <array>
#include <complex>

#include "base/function_ref.h"
#include "forward/hankel_filter_283.h"

namespace orva {

// K(lambda): a real kernel of the wavenumber lambda (1/m).
using RealKernel = FunctionRef<double(double lambda)>;
// K(lambda, b): a complex kernel of the wavenumber lambda (1/m); b (m) is the transform distance,
// passed through.
using ComplexKernel = FunctionRef<std::complex<double>(double lambda, double b)>;

// A tolerance of `HankelJ01` at or below this is replaced by kHankelJ01FallbackTolerance.
inline constexpr double kHankelJ01SmallestTolerance = 1e-8;
inline constexpr double kHankelJ01FallbackTolerance = 1e-7;
// The largest cache shift `LaggedHankel` accepts.
inline constexpr int kLaggedHankelMaxLag = 200;

// The J0 (order 0) or J1 (order 1) transform of the real kernel K at distance b (m, > 0).
// x (1/m): the wavenumber around which the kernel matters most, the walk starting within half a
// filter step of it; x <= 0 starts in the middle of the filter. tol: relative tolerance; a value
// <= 1e-8 is replaced by 1e-7, and the replacement is written back. Returns 0 for an order other
// than 0 or 1, for b <= 0 and for a start outside the filter.
double HankelJ01(double x, RealKernel K, double b, double& tol, int order);

// Kernel values of `LaggedHankel`, one slot per filter index (slot s at position s - 1); a slot
// holding exactly 0 is empty. Valid only for the kernel, distance and model it was filled with.
struct HankelCache {
  std::array<double, kFilter283Points> slots{};
};

// The J0 transform of the real kernel K at distance b (m, > 0), with kernel values kept in the
// caller's cache. Filter index i uses slot i - lag (wrapped into 1..283), so transforms at
// distances b * e^(0.2 lag) can reuse the values of an earlier transform at b. The walk starts
// 20 filter steps (a factor of about 55) above the hint x (1/m); x <= 0 starts in the middle of the filter. When that start lies outside
// the filter or the sum vanishes, the routine samples the kernel at indices 1, 29, ..., 253,
// writes the abscissa of the largest weighted sample into x and walks again from there. Returns 0
// when |lag| > 200, b <= 0, every sample is 0 or the second walk fails as well.
double LaggedHankel(HankelCache& cache, double& x, RealKernel K, double b, double tol, int lag);

// Empties the cache. Needed whenever the kernel, the distance or the model changes, unless the
// next transform reuses values for a distance whole filter steps away (then it passes the lag).
void ResetHankelCache(HankelCache& cache);

// The J0 (order 0) or J1 (order 1) transform of the complex kernel K at distance b (m, > 0),
// started within half a filter step of x (1/m; x <= 0: the middle of the filter); tol is used as
// given. Problems go to the debug log: an order other than 0 or 1 (result 0), a start outside the
// filter (result 0), the upward walk running past the filter (the partial sum is returned at
// once) and the downward walk running past it (that direction ends).
std::complex<double> QHANKL(double x, ComplexKernel K, double b, double tol, int order);

}  // namespace orva
