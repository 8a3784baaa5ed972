#include "inversion/partial_derivatives.h"

#include "inversion/fit_data.h"
#include "base/logical.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr float kRaise = 1.1f;  // the plain perturbation: 10 % up
constexpr float kLower = 0.9f;  // a depth that would reach the next one: 10 % down
// Keeps the scale of a geometric-mean perturbation clear of log10(0).
constexpr double kScaleFloor = 1e-30;
// The derivative of a component measured as a plain difference is taken twice over.
constexpr double kDifferenceFactor = 2.0;

// Soft-limit factor bounds: a derivative is never shrunk below a tenth, and never kept above half
// on the upper side, so a parameter near its limit moves towards it only in small steps.
constexpr float kLeastLimitFactor = 0.1f;
constexpr float kMostUpperFactor = 0.5f;

}  // namespace

Perturbation perturbationOf(const ModelRecord& model, int i) {
  const float x = model.PAR(i);
  const Perturbation raised{kRaise * x, kRaiseScale};
  const int firstDepth = model.NumLayers * model.PropsPerLayer + 1;
  const bool innerDepth = isTrue(model.UseDepths) && i >= firstDepth && i < model.NumParams;
  if (!innerDepth) return raised;
  const float next = model.PAR(i + 1);
  if (raised.value < next) return raised;
  if (i == firstDepth || kLower * x > model.PAR(i - 1)) return {kLower * x, kLowerScale};
  const float previous = model.PAR(i - 1);
  const double towardsPrevious = static_cast<double>(previous) / static_cast<double>(x);
  const double towardsNext = static_cast<double>(x) / static_cast<double>(next);
  const double neighbour = towardsPrevious > towardsNext ? static_cast<double>(previous) : static_cast<double>(next);
  const auto value = static_cast<float>(std::sqrt(static_cast<double>(x) * neighbour));
  const auto scale = static_cast<float>(1.0 / std::log10(std::fabs(static_cast<double>(value) / static_cast<double>(x)) + kScaleFloor));
  return {value, scale};
}

float softLimitFactor(float x, float lower, float upper) {
  const float fromLower = std::max(kLeastLimitFactor, (x - lower) / x);
  const float fromUpper = std::min(kMostUpperFactor, std::max(kLeastLimitFactor, (upper - x) / x));
  return std::min(fromLower, fromUpper);
}

void dropViolatedSoftLimit(ModelRecord& model, int i) {
  if (!isTrue(model.LMTP(i))) return;
  const float x = model.PAR(i);
  if (model.PARD(i) > x || x > model.PARU(i)) {
    model.LMTP(i) = kFalse;
    model.PARU(i) = 0.0f;
    model.PARD(i) = 0.0f;
  }
}

void fillJacobianColumn(const SoundingRecord& record, int i, float x, float scale, IterationWorkspace& work) {
  const bool limited = isTrue(record.LMTP(i));
  const float limitFactor = limited ? softLimitFactor(x, record.PARD(i), record.PARU(i)) : 1.0f;
  const auto columnStart = static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(work.dataCount);
  std::size_t k = columnStart;
  for (int c = 1; c <= record.NumComponents; ++c) {
    const FitMeasure measure = fitMeasureOf(record, c);
    const double differenceFactor = measure == FitMeasure::Difference ? kDifferenceFactor : 1.0;
    for (int p = 1; p <= record.NumPoints; ++p, ++k) {
      float& derivative = work.jacobian[k];
      derivative = 0.0f;
      if (isMaskedPoint(record, p, c)) continue;
      const double before = work.syntheticBefore[k - columnStart];
      const double now = record.SVOLT(p, c);
      const double change = measureChange(measure, before, now) * differenceFactor;
      if (!std::isfinite(change)) continue;  // q of 0, NaN or infinite, or a NaN difference
      derivative = static_cast<float>(change * static_cast<double>(scale) / weightingDivisor(record, p, c, measure)) *
                   limitFactor;
    }
  }
}

bool computeJacobian(SoundingRecord& record, ForwardSolver solver, const SolverContext& context, int freeCount,
                     IterationWorkspace& work, InversionObserver& observer) {
  std::fill(work.jacobian.begin(), work.jacobian.end(), 0.0f);
  if (freeCount == 0) {
    context.diagnostics.message(kNoFreeParameters);
    return false;
  }
  int runsDone = 0;
  for (int i = 1; i <= record.NumParams; ++i) {
    if (isTrue(record.LFIX(i))) continue;
    dropViolatedSoftLimit(record, i);
    const float x = record.PAR(i);
    const Perturbation perturbation = perturbationOf(record, i);
    record.PAR(i) = perturbation.value;
    solver(record, context);
    if (observer.stopRequested()) {
      record.PAR(i) = x;
      return true;
    }
    observer.derivativeRunDone(++runsDone, freeCount);
    record.PAR(i) = x;
    fillJacobianColumn(record, i, x, perturbation.scale, work);
  }
  return false;
}

}  // namespace orva
