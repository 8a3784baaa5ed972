#include <array>
#include <cstdlib>

#include "forward/filter_walk.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_transforms.h"

namespace orva {
namespace {

// The start rule of this transform uses this offset while its abscissae keep 26.30668, so its
// walk starts 20 filter steps above the hint.
constexpr double kLaggedStartOffset = 30.302513;

// The start search samples the kernel every 28 filter steps (a factor e^5.6) from index 1.
constexpr int kSearchFirstIndex = 1;
constexpr int kSearchStride = 28;
constexpr int kSearchSamples = 10;

// HankelCache: kernel values by slot (slot s at position s - 1); exactly 0 means empty.
std::array<double, kFilter283Points> hankelCache{};

// The cache slot of filter index i under the shift lag, wrapped into 1..283 (|lag| <= 200).
int cacheSlot(int index, int lag) {
  int slot = index - lag;
  if (slot > kFilter283Points) slot -= kFilter283Points;
  if (slot < 1) slot += kFilter283Points;
  return slot;
}

}  // namespace

void ResetHankelCache() { hankelCache.fill(0.0); }

double LaggedHankel(double& x, RealKernel K, double b, double tol, int lag) {
  if (std::abs(lag) > kLaggedHankelMaxLag || !(b > 0.0)) return 0.0;

  const auto weights = filter283Weights(0);
  auto termAt = [&](int index, double lambda) {
    double& kernelValue = hankelCache[cacheSlot(index, lag) - 1];
    if (kernelValue == 0.0) kernelValue = K(lambda);
    return weights[index - 1] * kernelValue;
  };

  // One walk from the hint; false when it cannot be done (start outside, vanished sum).
  auto walkFrom = [&](double hint, double& result) {
    const int start = filter_walk::filterStartIndex(hint, b, kLaggedStartOffset);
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
  double bestSize = 0.0;
  double bestLambda = 0.0;
  for (int sample = 0; sample < kSearchSamples; ++sample) {
    const int index = kSearchFirstIndex + sample * kSearchStride;
    const double lambda = filter283Abscissa(index, b);
    const double size = std::abs(termAt(index, lambda));
    if (size > bestSize) {
      bestSize = size;
      bestLambda = lambda;
    }
  }
  if (bestSize == 0.0) return 0.0;
  x = bestLambda;
  if (walkFrom(x, result)) return result;
  return 0.0;
}

}  // namespace orva
