/*
 * Retries the damping search's step of least misfit at a half, a quarter, an eighth and a
 * sixteenth of its length, measured in the logarithm of each parameter. It stops at the first
 * model that betters the reference, or on a cancel.
 */
#include "inversion/step_halving.h"

#include "inversion/fit_data.h"
#include "inversion/trial_solve.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

bool betteredTheModel(const IterationWorkspace& work) { return work.bestMisfit < rankedMisfit(work.referenceMisfit); }

}  // namespace

void halveStepOfLeastMisfit(SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
                            IterationWorkspace& work, InversionObserver& observer) {
  // A misfit that is not finite means there is no measured trial whose step could be shortened.
  if (work.cancelled || betteredTheModel(work) || !std::isfinite(work.nearestMisfit)) return;
  const auto np = static_cast<std::size_t>(work.paramCount);
  double fraction = 1.0;
  for (int halving = 1; halving <= kMostStepHalvings; ++halving) {
    fraction /= 2.0;
    for (std::size_t j = 0; j < np; ++j) {
      // A parameter the step left (a fixed one, or one of 0) stays as it is: never 0 / 0.
      const float before = work.parametersBefore[j];
      const float nearest = work.nearestParameters[j];
      // Each try starts again from the same two models: from 100 towards 1, the first gives 10 and
      // the second about 31.6.
      work.halvedParameters[j] =
          nearest == before ? before
                            : static_cast<float>(static_cast<double>(before) *
                                                 std::pow(static_cast<double>(nearest) / static_cast<double>(before), fraction));
    }
    tryParameters(work.halvedParameters, record, solver, context, work, observer);
    if (work.cancelled || betteredTheModel(work)) return;
  }
}

}  // namespace orva
