/*
 * Runs one iteration as a line of stages that hand their results on through the workspace: base
 * run, residuals and saved entry model, Jacobian, normal equations, damping search, step halving,
 * then the best parameters, their resolution matrix and a closing run. The base and closing runs
 * go through ForwardRuns, which can answer a repeat from memory. Up to the end of the search a
 * stop request brings back the saved entry model; later it leaves the new one in place.
 */
#include "inversion/invert_step.h"

#include "data/record_array.h"
#include "inversion/damp_search.h"
#include "inversion/fit_data.h"
#include "inversion/inverse_stats.h"
#include "inversion/jacobian_update.h"
#include "inversion/no_number_response.h"
#include "inversion/normal_equations.h"
#include "inversion/partial_derivatives.h"
#include "inversion/step_halving.h"
#include "inversion/trial_solve.h"
#include "util/debug_log.h"
#include "base/logical.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace orva {
namespace {

// The damping bounds of the search, as fractions of the trace of the normal matrix.
constexpr float kLeastDampingOfTrace = 1.0f / 1000.0f;

// The model and response of the base run, for Cancel to give back.
void rememberEntryModel(const SoundingRecord& record, IterationWorkspace& work) {
  const auto np = static_cast<std::size_t>(record.NumParams);
  std::copy_n(record.PAR.values().begin(), np, work.parametersBefore.begin());
  std::copy_n(record.PARU.values().begin(), np, work.upperLimitsBefore.begin());
  std::copy_n(record.PARD.values().begin(), np, work.lowerLimitsBefore.begin());
  std::copy_n(record.LMTP.values().begin(), np, work.limitFlagsBefore.begin());
  work.misfitBefore = record.Misfit;
  work.misfitPercentBefore = record.MisfitPercent;
  work.weightedMisfitBefore = record.WeightedMisfit;
}

void restoreEntryModel(SoundingRecord& record, const IterationWorkspace& work) {
  const auto np = static_cast<std::size_t>(record.NumParams);
  std::copy_n(work.parametersBefore.begin(), np, record.PAR.values().begin());
  std::copy_n(work.upperLimitsBefore.begin(), np, record.PARU.values().begin());
  std::copy_n(work.lowerLimitsBefore.begin(), np, record.PARD.values().begin());
  std::copy_n(work.limitFlagsBefore.begin(), np, record.LMTP.values().begin());
  // syntheticBefore is read component by component with points running fastest: with 10 points,
  // point 1 of component 2 is element 10.
  std::size_t k = 0;
  for (int c = 1; c <= record.NumComponents; ++c) {
    for (int p = 1; p <= record.NumPoints; ++p, ++k) record.SVOLT(p, c) = work.syntheticBefore[k];
  }
  record.ResponseValid = kTrue;  // the base run computed the entry model
  record.Misfit = work.misfitBefore;
  record.MisfitPercent = work.misfitPercentBefore;
  record.WeightedMisfit = work.weightedMisfitBefore;
}

// Without a positive error bar there is nothing to weight by: the switch goes off, and the
// iteration is measured by the log RMS misfit of the base run, as its trials will be.
void switchWeightingOff(SoundingRecord& record, IterationWorkspace& work) {
  if (!isTrue(record.WeightMisfit)) return;
  record.WeightMisfit = kFalse;
  // misfitBefore is the base run's Misfit, saved by rememberEntryModel, which therefore has to run
  // first.
  work.referenceMisfit = work.misfitBefore;
}

void applyBestParameters(SoundingRecord& record, const IterationWorkspace& work) {
  std::copy_n(work.bestParameters.begin(), work.paramCount, record.PAR.values().begin());
}

// Stores the packed resolution matrix in the record. Returns false when RESOLV cannot be had.
bool storeResolution(SoundingRecord& record, const IterationWorkspace& work) {
  const int packed = work.paramCount * (work.paramCount + 1) / 2;
  if (!record.RESOLV.allocate(packed)) return false;
  std::copy_n(work.packedResolution.begin(), packed, record.RESOLV.values().begin());
  record.ResolutionPresent = kTrue;
  return true;
}

// The record's arrays do not fit its counts: nothing can be fitted, and the log says why.
void logUnfittable(const SoundingRecord& record, const char* what) {
  std::string line = "InvertStep: sounding \"";
  line += trimmedText(record.SoundingName);
  line += "\" not inverted: ";
  line += what;
  writeDebugLogLine(line);
}

}  // namespace

InversionStepResult invertStepOfRun(SoundingRecord& record, ForwardRuns& runs, const SolverContext& context,
                                    int& jacobianReuse, IterationWorkspace& work, InversionObserver& observer) {
  InversionStepResult result;
  const ForwardSolver solver(runs);
  // Cleared before any return, so that a step that ends early does not leave an old matrix marked
  // present; only storeResolution sets it again here.
  record.ResolutionPresent = kFalse;
  if (record.NumPoints < 1 || record.NumLayers < 1) return result;
  if (!hasFittableShape(record)) {
    logUnfittable(record, "its model or data arrays do not match its counts");
    return result;
  }
  solver(record, context);
  if (!isTrue(record.ResponseValid)) {
    result.modelComputed = false;
    result.noNumber = forwardGaveNoNumber(record);
    return result;
  }
  if (!hasFittableResponse(record)) {
    logUnfittable(record, "its synthetic response does not cover its data");
    return result;
  }
  if (observer.stopRequested()) {
    result.cancelled = true;
    return result;
  }

  const bool reuseJacobian = jacobianReuse >= 1;
  if (!sizeIterationWorkspace(work, dataCount(record), record.NumParams, reuseJacobian)) {
    result.status = kAllocationFailed;
    return result;
  }
  const bool anyErrorBar = fillResiduals(record, work);
  // Has to come after the sizing, which makes room for the copies, and before the derivative and
  // trial runs change the record.
  rememberEntryModel(record, work);
  const int freeCount = freeParameterCount(record);
  work.referenceMisfit = fitMisfit(record);

  bool cancelled = false;
  // sizeIterationWorkspace has already dropped jacobianKept if the sizes changed or reuse is off,
  // so a kept Jacobian fits this record's counts.
  if (!(reuseJacobian && work.jacobianKept)) {
    cancelled = computeJacobian(record, solver, context, freeCount, work, observer, runs.solver());
    // These runs used the bare solver on copies of the record, past the counter in ForwardRuns, so
    // they are added by hand.
    if (derivativeRunsOnAllCores(context, freeCount)) runs.addComputed(freeCount - 1);
  }
  if (!cancelled) {
    // Comes before prepareTrials because it may replace the referenceMisfit passed there.
    if (!anyErrorBar) switchWeightingOff(record, work);
    observer.derivativesDone();
    const float trace = formNormalEquations(work);
    prepareTrials(record, work.referenceMisfit, work);
    observer.searchStarted();
    // A trace of 500 gives the search bounds 0.5 and 500.
    float lower = trace * kLeastDampingOfTrace;
    float upper = trace;
    DampSearch(lower, upper, work.chosenDamping, record, solver, context, work, observer);
    halveStepOfLeastMisfit(record, solver, context, work, observer);
    cancelled = work.cancelled || observer.stopRequested();
  }
  if (cancelled) {
    restoreEntryModel(record, work);
  } else {
    result.damping = work.chosenDamping;
    applyBestParameters(record, work);
    record.RESOLV.release();
    bool resolutionPresent = false;
    InverseStats(work.chosenDamping, resolutionPresent, record.NumParams, work);
    // Too late to undo the model: a stop seen now skips storing the matrix and correcting the
    // Jacobian, but the closing run still happens.
    cancelled = observer.stopRequested();
    if (!cancelled && resolutionPresent && !storeResolution(record, work)) result.status = kAllocationFailed;
    // The last trial need not have been the best one, so this run brings the response and misfit
    // words in line with the applied parameters before updateJacobian is handed the record.
    solver(record, context);
    // A jacobianReuse of -1 takes fresh derivatives in this step, since reuse needs 1 or more,
    // then becomes 1 here, so the next step of the same size starts from the corrected Jacobian.
    if (jacobianReuse != 0 && !cancelled) {
      updateJacobian(record, work);
      work.jacobianKept = true;
      jacobianReuse = 1;
    }
  }
  if (jacobianReuse == 0) work.jacobianKept = false;

  observer.stepEnded(cancelled);
  result.cancelled = cancelled;
  record.InStep = kFalse;
  record.EquivalencePresent = kFalse;
  return result;
}

InversionStepResult InvertStep(SoundingRecord& record, ForwardSolver solver, const SolverContext& context,
                               int& jacobianReuse, IterationWorkspace& work, InversionObserver& observer) {
  // A new ForwardRuns remembers nothing, so a lone step's base run is computed afresh; the counts
  // are copied below because invertStepOfRun leaves them 0.
  ForwardRuns runs(solver, work.lastRun);
  InversionStepResult result = invertStepOfRun(record, runs, context, jacobianReuse, work, observer);
  result.forwardRuns = runs.computed();
  result.reusedRuns = runs.reused();
  return result;
}

}  // namespace orva
