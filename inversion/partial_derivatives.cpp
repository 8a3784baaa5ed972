#include "inversion/partial_derivatives.h"

#include "inversion/fit_data.h"
#include "base/logical.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <oneapi/tbb/enumerable_thread_specific.h>

#include "base/all_cores.h"

namespace orva {
namespace {

constexpr float kRaise = 1.1f;  // the plain perturbation: 10 % up
constexpr float kLower = 0.9f;  // a depth that would reach the next one: 10 % down
// Keeps the scale of a geometric-mean perturbation clear of log10(0).
constexpr double kScaleFloor = 1e-30;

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
    for (int p = 1; p <= record.NumPoints; ++p, ++k) {
      float& derivative = work.jacobian[k];
      derivative = 0.0f;
      const std::size_t datum = k - columnStart;
      const ResidualMeasure measure = work.residualMeasures[datum];
      if (isMaskedPoint(record, p, c) || measure == ResidualMeasure::Unmeasured) continue;
      const double before = work.syntheticBefore[datum];
      const double now = record.SVOLT(p, c);
      const double change = measureChange(measure, before, now);
      if (!std::isfinite(change)) continue;  // q of 0, NaN or infinite, or a NaN difference
      derivative = static_cast<float>(change * static_cast<double>(scale) / work.residualDivisors[datum]) * limitFactor;
    }
  }
}

namespace {

// The free parameters in order.
std::vector<int> freeParameterIndices(const SoundingRecord& record) {
  std::vector<int> free;
  for (int i = 1; i <= record.NumParams; ++i) {
    if (!isTrue(record.LFIX(i))) free.push_back(i);
  }
  return free;
}

// One perturbed run of parameter i on the record, its column filled, the value given back.
void perturbedRun(SoundingRecord& record, int i, ForwardSolver solver, const SolverContext& context,
                  IterationWorkspace& work) {
  const float x = record.PAR(i);
  const Perturbation perturbation = perturbationOf(record, i);
  record.PAR(i) = perturbation.value;
  solver(record, context);
  record.PAR(i) = x;
  fillJacobianColumn(record, i, x, perturbation.scale, work);
}

// The runs one after the other on the record, a poll after each (the solver may keep state
// between runs or report to the observer as it goes).
bool runsInTurn(SoundingRecord& record, const std::vector<int>& free, ForwardSolver solver,
                const SolverContext& context, IterationWorkspace& work, InversionObserver& observer) {
  int runsDone = 0;
  for (const int i : free) {
    perturbedRun(record, i, solver, context, work);
    if (observer.stopRequested()) return true;
    observer.derivativeRunDone(++runsDone, static_cast<int>(free.size()));
  }
  return false;
}

// The runs on all cores, each on a copy of the record of its thread; the last parameter's run on
// the record itself, which so ends as the runs in turn leave it. Each run's messages are kept and
// passed on in parameter order, and the observer hears of the runs in order from this thread, a
// wave of as many runs as there are cores at a time, with a poll after each wave. Every column is
// the same, bit for bit, whatever the number of threads.
bool runsOnAllCores(SoundingRecord& record, const std::vector<int>& free, ForwardSolver solver,
                    ForwardSolver copiesSolver, const SolverContext& context, IterationWorkspace& work,
                    InversionObserver& observer) {
  const SoundingRecord base = record;
  tbb::enumerable_thread_specific<SoundingRecord> copies(base);
  const auto count = free.size();
  std::vector<CollectedDiagnostics> messages(count);
  const auto wave = static_cast<std::size_t>(std::max(1, coresAtHand()));
  for (std::size_t first = 0; first < count; first += wave) {
    const std::size_t end = std::min(count, first + wave);
    forEachOnAllCores(end - first, [&](std::size_t piece) {
      const std::size_t k = first + piece;
      const SolverContext own{messages[k], context.method, context.concurrentRuns};
      if (k + 1 == count) {
        perturbedRun(record, free[k], solver, own, work);
      } else {
        perturbedRun(copies.local(), free[k], copiesSolver, own, work);
      }
    });
    for (std::size_t k = first; k < end; ++k) {
      for (const Diagnostic& d : messages[k].reports()) context.diagnostics.report(d.kind, d.text);
    }
    if (observer.stopRequested()) return true;
    for (std::size_t k = first; k < end; ++k) observer.derivativeRunDone(static_cast<int>(k) + 1, static_cast<int>(count));
  }
  return false;
}

}  // namespace

bool derivativeRunsOnAllCores(const SolverContext& context, int freeCount) {
  return context.concurrentRuns && freeCount > 1 && coresAtHand() > 1;
}

bool computeJacobian(SoundingRecord& record, ForwardSolver solver, const SolverContext& context, int freeCount,
                     IterationWorkspace& work, InversionObserver& observer, ForwardSolver copiesSolver) {
  std::fill(work.jacobian.begin(), work.jacobian.end(), 0.0f);
  if (freeCount == 0) {
    context.diagnostics.message(kNoFreeParameters);
    return false;
  }
  const std::vector<int> free = freeParameterIndices(record);
  for (const int i : free) dropViolatedSoftLimit(record, i);
  if (derivativeRunsOnAllCores(context, static_cast<int>(free.size()))) {
    return runsOnAllCores(record, free, solver, copiesSolver, context, work, observer);
  }
  return runsInTurn(record, free, solver, context, work, observer);
}

}  // namespace orva
