#include "forward/tem_transforms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "forward/filter_walk.h"
#include "forward/tem_special_functions.h"

namespace orva {
namespace {

constexpr double kFilterStep = 0.2;  // of ln(abscissa) between neighbouring weights

// The cosine transform's start search samples every 28th index from index 1.
constexpr int kSearchFirstIndex = 1;
constexpr int kSearchStride = 28;
constexpr int kSearchSamples = 10;

constexpr int kJ1SquaredDefaultStart = 220;  // the start of `AdaptiveFilter` without a hint

double cosineAbscissa(int index, double t) { return std::exp(kFilterStep * index - kCosineFilterOffset) / t; }
double j1SquaredAbscissa(int index, double r) { return std::exp(kFilterStep * index - kJ1SquaredFilterOffset) / r; }
double j1SquaredWeight(int index) { return J1SquaredFilter441[static_cast<std::size_t>(index - 1)]; }

// The J1^2 walk over the terms termAt gives (one at a time, or two at once too).
template <class TermAt>
double j1SquaredWalk(double x0, double r, double& tol, TermAt&& termAt) {
  if (tol <= kHankelJ01SmallestTolerance) tol = kHankelJ01FallbackTolerance;
  if (!(r > 0.0)) return 0.0;
  const int start = x0 <= 0.0 ? kJ1SquaredDefaultStart : filter_walk::filterStartIndex(x0, r, kJ1SquaredFilterOffset);
  if (!filter_walk::isInsideFilter(start, kJ1SquaredFilterPoints)) return 0.0;
  const auto walk = filter_walk::walkFilterOf<double>(kJ1SquaredFilterPoints, start, j1SquaredAbscissa(start, r), tol,
                                                      filter_walk::kTemWalkRules, termAt);
  if (walk.end != filter_walk::WalkEnd::Converged) return 0.0;
  return walk.sum / r;
}

// CoincidentHalfSpace: where the series gives way to the J1^2 transform, its stop, and the
// smallest time the transform is used at.
constexpr double kSeriesLimit = 4.0;                 // b = 1/(4a)
constexpr double kSeriesFirstTerm = 0.2;
constexpr double kSeriesStop = 5e-5;                 // |t_k / S_k|
constexpr int kSeriesMostTerms = 200;                // it stops after about 50 at b = 4
constexpr double kSmallestTime = 7e-5;               // a; below it c keeps its value there
constexpr double kTemTransformTolerance = 1e-6;

constexpr double kErfcRange = 9.0;  // beyond it the exponentials are taken as 0
constexpr double kSqrtPi = std::numbers::pi * std::numbers::inv_sqrtpi;

}  // namespace

void ResetFilterCache(FilterCache& cache) {
  cache.values.fill(0.0);
  cache.evaluations = 0;
}

double FilterTransform(double x0, RealKernel F, double t, double tol, int lag, FilterCache& cache) {
  if (std::abs(lag) > kFilterTransformMaxLag || !(t > 0.0)) return 0.0;

  const auto& weights = CosineFilter281;
  auto kernelAt = [&](int index, double omega) {
    double& value = cache.values[static_cast<std::size_t>(index - lag + kFilterTransformMaxLag - 1)];
    if (value == 0.0) {
      value = F(omega);
      ++cache.evaluations;
    }
    return value;
  };
  auto termAt = [&](int index, double omega) { return weights[static_cast<std::size_t>(index - 1)] * kernelAt(index, omega); };

  // One walk from x; false when it cannot be done (start outside the filter, vanished sum).
  auto walkFrom = [&](double x, double& result) {
    const int start = filter_walk::filterStartIndex(x, t, kCosineFilterOffset);
    if (x <= 0.0 || !filter_walk::isInsideFilter(start, kCosineFilterPoints)) return false;
    const auto walk = filter_walk::walkFilterOf<double>(kCosineFilterPoints, start, cosineAbscissa(start, t), tol,
                                                        filter_walk::kTemWalkRules, termAt);
    if (walk.end != filter_walk::WalkEnd::Converged) return false;
    result = walk.sum / t;
    return true;
  };

  double result = 0.0;
  if (walkFrom(x0, result)) return result;

  // Search for the kernel's peak: the sample with the largest weighted term (the first on ties).
  const double bestOmega = filter_walk::largestSampleAbscissa(kSearchFirstIndex, kSearchStride, kSearchSamples, termAt,
                                                              [&](int index) { return cosineAbscissa(index, t); });
  if (bestOmega == 0.0 || !walkFrom(bestOmega, result)) return 0.0;
  return result;
}

double AdaptiveFilter(double x0, RealKernel f, double r, double& tol) {
  return j1SquaredWalk(x0, r, tol, [&](int index, double lambda) { return j1SquaredWeight(index) * f(lambda); });
}

double AdaptiveFilter(double x0, RealKernel f, PairKernel fTwo, double r, double& tol) {
  const auto one = [&](int index, double lambda) { return j1SquaredWeight(index) * f(lambda); };
  const auto two = [&](int up, double upLambda, int down, double downLambda) {
    const LanePair values = fTwo(LanePair{upLambda, downLambda});
    return std::pair{j1SquaredWeight(up) * values[0], j1SquaredWeight(down) * values[1]};
  };
  return j1SquaredWalk(x0, r, tol, filter_walk::TermsAt{one, two});
}

double CoincidentHalfSpace(double a) {
  if (!(a > 0.0)) return 0.0;
  const double b = 1.0 / (4.0 * a);
  if (b <= kSeriesLimit) {
    double term = kSeriesFirstTerm;
    double sum = term;
    for (int k = 1; k <= kSeriesMostTerms; ++k) {
      term = -term * b * (2 * k + 1) * (2 * k + 2) * (2 * k + 3) / (static_cast<double>(k) * (k + 1) * (k + 2) * (2 * k + 5));
      sum += term;
      if (std::abs(term / sum) <= kSeriesStop) break;
    }
    return b * std::sqrt(b) * sum;
  }
  const double c = 1.0 / std::sqrt(std::max(a, kSmallestTime));
  double tol = kTemTransformTolerance;
  return c * AdaptiveFilter(1.0 / c, ErfcTerm, c, tol);
}

double ErfcTerm(double x) {
  if (std::abs(x) > kErfcRange) return 0.0;
  return x * (std::exp(-x * x) - kSqrtPi * x * ErfcApprox(x));
}

}  // namespace orva
