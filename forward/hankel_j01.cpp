#include "forward/filter_walk.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_transforms.h"

namespace orva {

double HankelJ01(double x, RealKernel K, double b, double& tol, int order) {
  if (tol <= kHankelJ01SmallestTolerance) tol = kHankelJ01FallbackTolerance;
  if ((order != 0 && order != 1) || !(b > 0.0)) return 0.0;

  const int start = filter_walk::filterStartIndex(x, b, kFilter283Offset);
  if (!filter_walk::isInsideFilter(start)) return 0.0;

  const auto weights = filter283Weights(order);
  const auto walk = filter_walk::walkFilter<double>(
      start, filter283Abscissa(start, b), tol, /*stopAtUpperEdge=*/false,
      [&](int index, double lambda) { return weights[index - 1] * K(lambda); });
  if (walk.end != filter_walk::WalkEnd::Converged) return 0.0;
  return walk.sum / b;
}

}  // namespace orva
