#pragma once
// The bodies of `QHANKL` and `HankelJ01` (forward/hankel_transforms.h) for any kernel callable
// kernelAt(index, lambda), given the filter index of each abscissa beside it: the coil transforms
// (forward/em_coil_transforms.cpp) compute their kernel values several indices at a time and call
// these directly; the routines of hankel_transforms.h pass their kernel through.

#include <complex>
#include <string>
#include <type_traits>
#include <utility>

#include "base/fixed_format.h"
#include "forward/filter_walk.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_transforms.h"
#include "util/debug_log.h"

namespace orva::filter_walk {

inline void logQhanklStartOffFilter(double x) {
  constexpr int kHintWidth = 14;
  constexpr int kHintDecimals = 7;
  writeDebugLogLine(" STARTING VALUE G = " + formatExponent(x, kHintWidth, kHintDecimals) + " IS OFF FILTER EDGE");
}

// QHANKL: problems go to the debug log as that routine says.
template <class KernelAt>
std::complex<double> qhanklWalk(double x, double b, double tol, int order, KernelAt&& kernelAt) {
  if (order != 0 && order != 1) {
    constexpr int kOrderWidth = 5;
    writeDebugLogLine(" " + formatInteger(order, kOrderWidth) + " HANKEL TRANSFORM NOT AVAILABLE- USE 0 OR 1");
    return {};
  }
  if (!(b > 0.0)) return {};

  const int start = filterStartIndex(x, b, kFilter283Offset);
  if (!isInsideFilter(start)) {
    logQhanklStartOffFilter(x);
    return {};
  }

  const auto weights = filter283Weights(order);
  const auto walk = walkFilter<std::complex<double>>(
      start, filter283Abscissa(start, b), tol, /*stopAtUpperEdge=*/true,
      [&](int index, double lambda) { return weights[index - 1] * kernelAt(index, lambda); });

  if (walk.passedLowerEdge) writeDebugLogLine(" HIGH EDGE OF FILTER (QHANKL)");
  switch (walk.end) {
    case WalkEnd::Converged:
      return walk.sum / b;
    case WalkEnd::UpperEdgeAbort:
      writeDebugLogLine(" LOW EDGE OF FILTER (QHANKL)");
      logQhanklStartOffFilter(x);
      return walk.sum / b;
    case WalkEnd::SumVanished:
      break;
  }
  return {};
}

// HankelJ01: tol is replaced (and written back) as that routine says; the walk ends by `rules`
// (the TEM loop kernels ask for more than the plain rule, forward/filter_walk.h).
template <class KernelAt>
double hankelJ01Walk(double x, double b, double& tol, int order, const WalkRules& rules, KernelAt&& kernelAt) {
  if (tol <= kHankelJ01SmallestTolerance) tol = kHankelJ01FallbackTolerance;
  if ((order != 0 && order != 1) || !(b > 0.0)) return 0.0;

  const int start = filterStartIndex(x, b, kFilter283Offset);
  if (!isInsideFilter(start)) return 0.0;

  const auto weights = filter283Weights(order);
  const auto weighted = [&](int index, double lambda) { return weights[index - 1] * kernelAt(index, lambda); };
  const auto walk = [&] {
    if constexpr (std::is_invocable_v<KernelAt&, int, double, int, double>) {
      // The kernel gives two values at once (`TermsAt`): so do the weighted terms.
      const auto weightedPair = [&](int up, double upLambda, int down, double downLambda) {
        const auto [upValue, downValue] = kernelAt(up, upLambda, down, downLambda);
        return std::pair{weights[up - 1] * upValue, weights[down - 1] * downValue};
      };
      return walkFilterOf<double>(kFilter283Points, start, filter283Abscissa(start, b), tol, rules,
                                  TermsAt{weighted, weightedPair});
    } else {
      return walkFilterOf<double>(kFilter283Points, start, filter283Abscissa(start, b), tol, rules, weighted);
    }
  }();
  if (walk.end != WalkEnd::Converged) return 0.0;
  return walk.sum / b;
}

template <class KernelAt>
double hankelJ01Walk(double x, double b, double& tol, int order, KernelAt&& kernelAt) {
  return hankelJ01Walk(x, b, tol, order, WalkRules{}, std::forward<KernelAt>(kernelAt));
}

}  // namespace orva::filter_walk
