#include "inversion/invert_loop.h"

#include "inversion/fit_data.h"
#include "inversion/forward_runs.h"
#include "inversion/invert_step.h"
#include "inversion/no_number_response.h"
#include "base/logical.h"

namespace orva {
namespace {

// The misfits compared ranked: a NaN misfit after the iteration is no improvement, a number after
// a NaN is one.
bool fitStoppedImproving(const SoundingRecord& record, float ratio, float misfitBefore) {
  return rankedMisfit(fitMisfit(record)) > ratio * rankedMisfit(misfitBefore);
}

bool targetReached(const SoundingRecord& record, float target) { return target > record.MisfitPercent; }

// The poll after an iteration and the iteration's status stop the run before the iteration is shown.
bool stoppedBeforeShowing(bool stopRequested, int status, InversionStop& stop) {
  if (stopRequested) {
    stop = InversionStop::Interrupted;
  } else if (status != 0) {
    stop = InversionStop::StorageFailed;
  } else {
    return false;
  }
  return true;
}

// The ratio and target tests of an iteration (made before it is shown, so that the observer knows
// whether it is the last).
bool fitSettled(const SoundingRecord& record, const InversionTriple& triple, float misfitBefore,
                InversionStop& stop) {
  if (fitStoppedImproving(record, triple.ratio, misfitBefore)) {
    stop = InversionStop::StoppedImproving;
  } else if (targetReached(record, triple.target)) {
    stop = InversionStop::TargetReached;
  } else {
    return false;
  }
  return true;
}

}  // namespace

InversionStop uncomputedModelStop(const SoundingRecord& record) {
  return forwardGaveNoNumber(record) ? InversionStop::NoNumber : InversionStop::ModelNotComputed;
}

InversionSummary InvertLoop(SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
                            const InversionTriple& triple, int& jacobianReuse, IterationWorkspace& work,
                            InversionObserver& observer) {
  InversionSummary summary;
  if (record.NumPoints < 1 || record.NumLayers < 1) return summary;
  ForwardRuns runs(solver, work.lastRun);
  const ForwardSolver run(runs);
  auto finish = [&](InversionStop stop) {
    summary.stop = stop;
    summary.forwardRuns = runs.computed();
    summary.reusedRuns = runs.reused();
    summary.misfit = fitMisfit(record);
    summary.misfitPercent = record.MisfitPercent;
    return summary;
  };

  observer.runStarted();
  run(record, context);
  if (!isTrue(record.ResponseValid)) return finish(uncomputedModelStop(record));
  observer.entryModelComputed(record);
  observer.iterationsStarting();

  InversionStop stop = InversionStop::IterationsSpent;
  for (int iteration = 1; iteration <= triple.iterations; ++iteration) {
    const float misfitBefore = fitMisfit(record);
    const InversionStepResult step = invertStepOfRun(record, runs, context, jacobianReuse, work, observer);
    summary.status = step.status;
    if (stoppedBeforeShowing(observer.stopRequested(), step.status, stop)) break;
    if (!step.cancelled) {
      ++summary.iterations;
      summary.damping = step.damping;
    }
    const bool settled = fitSettled(record, triple, misfitBefore, stop);
    observer.iterationDone(record, settled || iteration == triple.iterations);
    if (settled) break;
  }

  summary.interrupted = observer.stopRequested();
  observer.runEnding();
  run(record, context);
  return finish(stop);
}

}  // namespace orva
