#pragma once
// The lagged J0 transform (`LaggedHankel`, forward/hankel_transforms.h) as a template over the
// kernel: a solver that passes its kernel directly gets it inlined into the filter walk, which
// spares an indirect call per kernel evaluation. `LaggedHankel` is this routine for a RealKernel.
//
// Internal to the transforms and the DC solver; does no checks beyond those `LaggedHankel` states.

#include <cstdlib>

#include "forward/filter_walk.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_transforms.h"

namespace orva {

namespace lagged_hankel_detail {

// The start rule of this transform uses this offset while its abscissae keep 26.30668, so its
// walk starts 20 filter steps above the hint.
inline constexpr double kStartOffset = 30.302513;

// The start search samples the kernel every 28 filter steps (a factor e^5.6) from index 1.
inline constexpr int kSearchFirstIndex = 1;
inline constexpr int kSearchStride = 28;
inline constexpr int kSearchSamples = 10;

// The cache slot of filter index i under the shift lag, wrapped into 1..283 (|lag| <= 200).
inline int cacheSlot(int index, int lag) {
  int slot = index - lag;
  if (slot > kFilter283Points) slot -= kFilter283Points;
  if (slot < 1) slot += kFilter283Points;
  return slot;
}

}  // namespace lagged_hankel_detail

// `LaggedHankel` for any callable kernel double(double lambda).
template <class Kernel>
double laggedHankel(HankelCache& cache, double& x, Kernel&& K, double b, double tol, int lag) {
  namespace detail = lagged_hankel_detail;
  if (std::abs(lag) > kLaggedHankelMaxLag || !(b > 0.0)) return 0.0;

  const auto weights = filter283Weights(0);
  // Filter index i keeps its kernel value in slot i - lag; without a lag no slot needs wrapping.
  auto termAt = [&](int index, double lambda) {
    const int slot = lag == 0 ? index : detail::cacheSlot(index, lag);
    double& kernelValue = cache.slots[static_cast<std::size_t>(slot - 1)];
    if (kernelValue == 0.0) kernelValue = K(lambda);
    return weights[static_cast<std::size_t>(index - 1)] * kernelValue;
  };

  // One walk from the hint; false when it cannot be done (start outside, vanished sum).
  auto walkFrom = [&](double hint, double& result) {
    const int start = filter_walk::filterStartIndex(hint, b, detail::kStartOffset);
    if (!filter_walk::isInsideFilter(start)) return false;
    const auto walk = filter_walk::walkFilter<double>(start, filter283Abscissa(start, b), tol,
                                                      /*stopAtUpperEdge=*/false, termAt);
    if (walk.end != filter_walk::WalkEnd::Converged) return false;
    result = walk.sum / b;
    return true;
  };

  double result = 0.0;
  if (walkFrom(x, result)) return result;

  // Start search: the sample with the largest weighted term (the first one on ties).
  const double bestLambda =
      filter_walk::largestSampleAbscissa(detail::kSearchFirstIndex, detail::kSearchStride, detail::kSearchSamples,
                                         termAt, [&](int index) { return filter283Abscissa(index, b); });
  if (bestLambda == 0.0) return 0.0;
  x = bestLambda;
  if (walkFrom(x, result)) return result;
  return 0.0;
}

}  // namespace orva
