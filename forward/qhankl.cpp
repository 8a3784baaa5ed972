#include <string>

#include "forward/filter_walk.h"
#include "forward/hankel_filter_283.h"
#include "forward/hankel_transforms.h"
#include "util/debug_log.h"
#include "base/fixed_format.h"

namespace orva {
namespace {

// Widths of the numbers in the debug-log lines.
constexpr int kOrderWidth = 5;
constexpr int kHintWidth = 14;
constexpr int kHintDecimals = 7;

void logStartOffFilter(double x) {
  writeDebugLogLine(" STARTING VALUE G = " + formatExponent(x, kHintWidth, kHintDecimals) +
                    " IS OFF FILTER EDGE");
}

}  // namespace

std::complex<double> QHANKL(double x, ComplexKernel K, double b, double tol, int order) {
  if (order != 0 && order != 1) {
    writeDebugLogLine(" " + formatInteger(order, kOrderWidth) + " HANKEL TRANSFORM NOT AVAILABLE- USE 0 OR 1");
    return {};
  }
  if (!(b > 0.0)) return {};

  const int start = filter_walk::filterStartIndex(x, b, kFilter283Offset);
  if (!filter_walk::isInsideFilter(start)) {
    logStartOffFilter(x);
    return {};
  }

  const auto weights = filter283Weights(order);
  const auto walk = filter_walk::walkFilter<std::complex<double>>(
      start, filter283Abscissa(start, b), tol, /*stopAtUpperEdge=*/true,
      [&](int index, double lambda) { return weights[index - 1] * K(lambda, b); });

  if (walk.passedLowerEdge) writeDebugLogLine(" HIGH EDGE OF FILTER (QHANKL)");
  switch (walk.end) {
    case filter_walk::WalkEnd::Converged:
      return walk.sum / b;
    case filter_walk::WalkEnd::UpperEdgeAbort:
      writeDebugLogLine(" LOW EDGE OF FILTER (QHANKL)");
      logStartOffFilter(x);
      return walk.sum / b;
    case filter_walk::WalkEnd::SumVanished:
      break;
  }
  return {};
}

}  // namespace orva
