#include "inversion/invert_step.h"

#include "data/record_array.h"
#include "inversion/damp_search.h"
#include "inversion/elapsed_clock.h"
#include "inversion/fit_data.h"
#include "inversion/inverse_stats.h"
#include "inversion/inversion_engine_words.h"
#include "inversion/iteration_workspace.h"
#include "inversion/jacobian_update.h"
#include "inversion/normal_equations.h"
#include "inversion/partial_derivatives.h"
#include "inversion/progress_dialog.h"
#include "inversion/trial_solve.h"
#include "util/debug_log.h"
#include "util/interrupt.h"
#include "base/logical.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace orva {
namespace {

// The damping bounds of the search, as fractions of the trace of the normal matrix.
constexpr float kLeastDampingOfTrace = 1.0f / 1000.0f;

int freeParameterCount(const SoundingRecord& record) {
  const auto flags = record.LFIX.values().first(static_cast<std::size_t>(record.NumParams));
  return static_cast<int>(std::count_if(flags.begin(), flags.end(), [](Logical fixed) { return !isTrue(fixed); }));
}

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

void InvertStep(SoundingRecord& record, ForwardSolver solver, int& jacobianReuse, int dialogId, int& status) {
  status = 0;
  record.ResolutionPresent = kFalse;
  if (record.NumPoints < 1 || record.NumLayers < 1) return;
  if (!hasFittableShape(record)) {
    logUnfittable(record, "its model or data arrays do not match its counts");
    return;
  }
  solver(record);
  if (!isTrue(record.ResponseValid)) return;
  if (!hasFittableResponse(record)) {
    logUnfittable(record, "its synthetic response does not cover its data");
    return;
  }
  if (PollInterrupt(0)) return;

  IterationWorkspace& work = iterationWorkspace();
  const bool reuseJacobian = jacobianReuse >= 1;
  if (!sizeIterationWorkspace(work, dataCount(record), record.NumParams, reuseJacobian)) {
    status = kAllocationFailed;
    return;
  }
  work.dialogId = dialogId;
  const bool anyErrorBar = fillResiduals(record, work);
  rememberEntryModel(record, work);
  const int freeCount = freeParameterCount(record);
  work.referenceMisfit = fitMisfit(record);

  bool cancelled = false;
  if (!(reuseJacobian && work.jacobianKept)) cancelled = computeJacobian(record, solver, freeCount, work);
  if (!cancelled) {
    if (!anyErrorBar) switchWeightingOff(record, work);
    inversionEngineWords().referenceTime = elapsedSeconds();
    const float trace = formNormalEquations(work);
    prepareTrials(record, work.referenceMisfit, work);
    startSearchProgress(dialogId);
    float lower = trace * kLeastDampingOfTrace;
    float upper = trace;
    DampSearch(lower, upper, work.chosenDamping, record, solver, work);
    cancelled = work.cancelled || PollInterrupt(0);
  }
  if (cancelled) {
    restoreEntryModel(record, work);
  } else {
    applyBestParameters(record, work);
    record.RESOLV.release();
    bool resolutionPresent = false;
    InverseStats(work.chosenDamping, resolutionPresent, record.NumParams, work);
    cancelled = PollInterrupt(0);
    if (!cancelled && resolutionPresent && !storeResolution(record, work)) status = kAllocationFailed;
    solver(record);
    if (jacobianReuse != 0 && !cancelled) {
      updateJacobian(record, work);
      work.jacobianKept = true;
      jacobianReuse = 1;
    }
  }
  if (jacobianReuse == 0) work.jacobianKept = false;

  endIterationProgress(dialogId, cancelled);
  record.InStep = kFalse;
  record.EquivalencePresent = kFalse;
}

}  // namespace orva
