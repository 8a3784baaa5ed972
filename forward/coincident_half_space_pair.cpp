/*
 * Tabulates a function P of ln b once and then answers for any pair of half-spaces by two table
 * reads and a logarithm. The constructor fills the table from the top down by transforms of pairs,
 * and `coincidentHalfSpacePair` holds the one instance. Callers must ask `covers` first, because
 * the reads do no range check of their own.
 */
#include "forward/coincident_half_space_pair.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "forward/loop_kernels.h"
#include "forward/tem_step_response.h"

namespace orva {
namespace {

constexpr double kTolerance = 2e-8;               // of the pairs' transforms, just above the floor of 1e-8
constexpr double kLogOfXTerm = 1.0 / (4.0 * std::numbers::pi);

}  // namespace

double TransformedHalfSpacePair(double x, double b, double tolerance) {
  LoopKernelState pair;
  sizeLoopKernelState(pair, 1);
  pair.conductivityRatio[0] = 1.0;
  pair.loopRadius = 1.0;
  pair.lowestFrequency = 0.0;
  pair.highestFrequency = std::numeric_limits<double>::infinity();
  pair.referenceRatio = x;
  pair.tolerance = tolerance;
  return CoincidentKernel(pair, b);
}

CoincidentHalfSpacePair::CoincidentHalfSpacePair() {
  constexpr double kStep = 1.0 / kPointsPerUnit;
  // A stride is 200 points, so no transform spans a ratio x below e^-5, and the lowest point sums
  // only 15 transforms, with their errors, rather than 3000.
  constexpr int kAnchorStride = 5 * kPointsPerUnit;  // anchors 5 units of ln b apart
  auto logOf = [](int i) { return kLowest + i * kStep; };
  // P(x b) = Delta(x, b) + P(b) - ln(x) / (4 pi), from the anchor b above.
  int anchor = kPoints - 1;
  values_[static_cast<std::size_t>(anchor)] = 0.0;
  for (int i = kPoints - 2; i >= 0; --i) {
    const double logB = logOf(anchor);
    const double logX = logOf(i) - logB;
    const double value = TransformedHalfSpacePair(std::exp(logX), std::exp(logB), kTolerance) + values_[static_cast<std::size_t>(anchor)] -
                         logX * kLogOfXTerm;
    values_[static_cast<std::size_t>(i)] = value;
    // The anchor moves only after its value is stored: point 2800 is made from 3000 and then
    // serves 2799 down to 2600.
    if (anchor - i == kAnchorStride) anchor = i;
  }
}

bool CoincidentHalfSpacePair::covers(double x, double b) const {
  // The limits are -29.975 and 44.95. At the upper one p reads points 2997 to 3000, the last of
  // the table. Zero or negative arguments give infinite or NaN logarithms and fail the
  // comparisons.
  constexpr double kFirst = kLowest + 1.0 / kPointsPerUnit;                // the cubic needs a point below
  constexpr double kLast = kLowest + (kPoints - 3.0) / kPointsPerUnit;    // and two above
  const double logB = std::log(b);
  const double logXB = logB + std::log(x);
  return logB >= kFirst && logB <= kLast && logXB >= kFirst && logXB <= kLast;
}

double CoincidentHalfSpacePair::operator()(double x, double b) const {
  const double logX = std::log(x);
  const double logB = std::log(b);
  return p(logB + logX) - p(logB) + logX * kLogOfXTerm;
}

double CoincidentHalfSpacePair::p(double logArgument) const {
  const double position = (logArgument - kLowest) * kPointsPerUnit;
  const int i = static_cast<int>(position);
  const double t = position - i;
  const auto at = static_cast<std::size_t>(i);
  // The cubic through the points i - 1 .. i + 2 at t from point i.
  const double below = values_[at - 1], here = values_[at], next = values_[at + 1], after = values_[at + 2];
  const double tPlus = t + 1.0, tMinus = t - 1.0, tMinus2 = t - 2.0;
  // These are Lagrange weights over 6: t = 0 returns `here` exactly, and t = 0.5 weighs the four
  // points -0.0625, 0.5625, 0.5625, -0.0625.
  return (-t * tMinus * tMinus2 * below + 3.0 * tPlus * tMinus * tMinus2 * here - 3.0 * tPlus * t * tMinus2 * next +
          tPlus * t * tMinus * after) /
         6.0;
}

const CoincidentHalfSpacePair& coincidentHalfSpacePair() {
  // Initialisation of a local static runs once even with several threads; the first caller waits
  // for all 3000 transforms.
  static const CoincidentHalfSpacePair pair;
  return pair;
}

}  // namespace orva
