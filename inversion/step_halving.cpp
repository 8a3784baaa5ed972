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
  if (work.cancelled || betteredTheModel(work) || !std::isfinite(work.nearestMisfit)) return;
  const auto np = static_cast<std::size_t>(work.paramCount);
  double fraction = 1.0;
  for (int halving = 1; halving <= kMostStepHalvings; ++halving) {
    fraction /= 2.0;
    for (std::size_t j = 0; j < np; ++j) {
      const double before = work.parametersBefore[j];
      work.halvedParameters[j] =
          static_cast<float>(before * std::pow(static_cast<double>(work.nearestParameters[j]) / before, fraction));
    }
    tryParameters(work.halvedParameters, record, solver, context, work, observer);
    if (work.cancelled || betteredTheModel(work)) return;
  }
}

}  // namespace orva
