#include "inversion/trial_solve.h"

#include "inversion/damping_strategy.h"
#include "inversion/fit_data.h"
#include "util/linear_solver.h"
#include "base/logical.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

namespace orva {
namespace {

// The solved step for a NaN result: as far up as a step may go, then judged by the solver.
constexpr float kNaNStep = kLargestStep;

float boundedStep(float u, bool boundary) {
  if (std::isnan(u)) u = kNaNStep;
  u = std::clamp(u, -kLargestStep, kLargestStep);
  if (boundary) u = std::clamp(u, -kLargestBoundaryStep, kLargestBoundaryStep);
  return u;
}

// value clamped to [lower, upper] as the soft limit says (never std::clamp: the limits may be
// inverted in a record).
float withinLimits(float value, float lower, float upper) { return std::min(std::max(value, lower), upper); }

void restoreParameters(SoundingRecord& record, const IterationWorkspace& work) {
  std::copy_n(work.parametersBefore.begin(), work.paramCount, record.PAR.values().begin());
}

void applyStep(SoundingRecord& record, std::span<const float> step) {
  const int firstBoundary = record.NumLayers * record.PropsPerLayer + 1;
  for (int j = 1; j <= record.NumParams; ++j) {
    if (isTrue(record.LFIX(j))) continue;
    const float u = boundedStep(step[static_cast<std::size_t>(j - 1)], j >= firstBoundary);
    auto value = static_cast<float>(std::pow(10.0, static_cast<double>(u)) * static_cast<double>(record.PAR(j)));
    if (isTrue(record.LMTP(j))) value = withinLimits(value, record.PARD(j), record.PARU(j));
    record.PAR(j) = value;
  }
}

}  // namespace

void prepareTrials(const SoundingRecord& record, float referenceMisfit, IterationWorkspace& work) {
  const auto parameters = record.PAR.values().first(static_cast<std::size_t>(work.paramCount));
  std::copy(parameters.begin(), parameters.end(), work.parametersBefore.begin());
  std::copy(parameters.begin(), parameters.end(), work.bestParameters.begin());
  work.referenceMisfit = referenceMisfit;
  work.bestMisfit = rankedMisfit(referenceMisfit);
  std::copy(parameters.begin(), parameters.end(), work.nearestParameters.begin());
  work.nearestMisfit = std::numeric_limits<float>::infinity();
  work.chosenDamping = 0.0f;
  work.damping = &dampingStrategyFor(record);
  work.cancelled = false;
}

namespace {

// Runs the solver on the record's present parameters, polls, keeps them as the best (and the
// nearest) trial where they are, and gives the model its values before the iteration back.
float judgeTrial(SoundingRecord& record, ForwardSolver solver, const SolverContext& context, IterationWorkspace& work,
                 InversionObserver& observer) {
  const auto np = static_cast<std::size_t>(work.paramCount);
  solver(record, context);
  const float misfit = fitMisfit(record);
  if (observer.stopRequested()) {
    work.cancelled = true;
    restoreParameters(record, work);
    return misfit;
  }
  if (!std::isnan(misfit) && misfit < work.nearestMisfit) {
    work.nearestMisfit = misfit;
    std::copy_n(record.PAR.values().begin(), np, work.nearestParameters.begin());
  }
  if (!std::isnan(misfit) && misfit <= work.bestMisfit) {
    work.bestMisfit = misfit;
    std::copy_n(record.PAR.values().begin(), np, work.bestParameters.begin());
  }
  restoreParameters(record, work);
  return misfit;
}

}  // namespace

float TrySolve(float& damping, SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
               IterationWorkspace& work, InversionObserver& observer) {
  damping = std::fabs(damping);
  const auto np = static_cast<std::size_t>(work.paramCount);
  const std::span<float> system = std::span<float>(work.system).first(np * np + np);
  const std::span<float> matrix = system.first(np * np);
  const std::span<float> rhs = system.subspan(np * np);
  std::copy_n(work.normalMatrix.begin(), np * np, matrix.begin());
  std::copy_n(work.gradient.begin(), np, rhs.begin());
  work.damping->addDamping(matrix, rhs, damping, record);
  // A singular system leaves its partly reduced values: the clamps and the misfit test judge them.
  InvertMatrix(system, work.paramCount, 1);
  applyStep(record, rhs);
  return judgeTrial(record, solver, context, work, observer);
}

float tryParameters(std::span<const float> parameters, SoundingRecord& record, ForwardSolver solver,
                    const SolverContext& context, IterationWorkspace& work, InversionObserver& observer) {
  std::copy_n(parameters.begin(), work.paramCount, record.PAR.values().begin());
  return judgeTrial(record, solver, context, work, observer);
}

}  // namespace orva
