#include "shell/inversion_commands.h"

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "forward/left_out_points.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_summary_text.h"
#include "inversion/invert_step.h"
#include "inversion/no_number_response.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "shell/calculation_closing.h"
#include "shell/fit_restriction.h"
#include "shell/inversion_window_observer.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"
#include "util/debug_log.h"
#include "util/interrupt.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace orva {
namespace {

constexpr int kInversionPoll = 0;
constexpr int kInversionReset = 1;
constexpr int kCheckItem = 2;  // WMenuSetState option: check mark
constexpr int kDcRow = 9;

bool batchRun() { return stateCommon().BatchInProgress; }

// A run the sounding window follows: no batch run, and the interactive progress dialog.
bool interactiveRun(int dialogId) { return !batchRun() && dialogId == kInversionProgressDialog; }

// How a run ended, after its closing: a line in the debug log ("<routine>: sounding "<name>": " and
// the summary), in an interactive run the fit with the summary in the fit's status part, a
// response that gave no number told (inversion/no_number_response.h), and the points it left out
// told (forward/left_out_points.h).
void reportSummary(std::string_view routine, const SoundingRecord& record, const InversionSummary& summary,
                   int dialogId, int statusPart, CalculationState& state) {
  writeDebugLogLine(inversionLogLine(routine, record, summary));
  if (interactiveRun(dialogId)) WindowStatusText(statusPart, fitSummaryStatusText(record, summary));
  tellNoNumber(record, state.messages);
  tellLeftOutPoints(record, state.messages);
}

// The layered fit has data enough: as many usable values as free parameters (one at least).
bool layeredFitRefused(const SoundingRecord& sounding) {
  if (!hasFittableShape(sounding)) return false;  // the engine leaves such a record as it is
  if (usableDataCount(sounding) >= std::max(freeParameterCount(sounding), 1)) return false;
  LibMessage(kInsufficientInversionData);
  return true;
}

struct SmoothFit {
  SoundingRecord& sounding;
  SmoothTwin& twin;
  std::span<PlotFrame> dataFrames;
  std::span<PlotFrame> modelFrames;
  int& jacobianReuse;
  int dialogId;
  CalculationState& state;

  // afterRun: whether the closing redraws the window after this run (the last pass) or not (the
  // stages, whose redraw waits on how they end).
  InversionSummary invert(const InversionTriple& triple, AfterRun afterRun) {
    InversionWindowObserver observer(dataFrames, modelFrames, dialogId, kSmoothFitStatusPart, state.inversionPlace,
                                     afterRun);
    twin.ResponseValid = kFalse;
    return InvertLoop(twin, ForwardSolverFor(twin), solverContext(state), triple, jacobianReuse, state.work,
                      observer);
  }

  void redraw() {
    if (batchRun()) return;
    int status = 0;
    RedrawSounding(sounding, twin, dataFrames, modelFrames, status, ShowTitle);
  }

  // A stage with parameters first..last fixed and component c masked, fitted runs times; false when
  // it ended the fit (a stop request or no storage).
  bool stage(int first, int last, int c, const InversionTriple& triple, int runs, InversionSummary& summary) {
    FitRestriction restriction(twin);
    if (!restriction.begin()) {
      summary.status = kAllocationFailed;
      return false;
    }
    restriction.fix(first, last);
    restriction.mask(c);
    for (int run = 1; run <= runs; ++run) {
      summary = invert(triple, AfterRun::NothingDrawn);
      if (summary.interrupted || summary.status != 0) return false;
    }
    return true;
  }
};

// The closing of a smooth fit: the smooth view on, the frames of both plots rescaled, the window
// redrawn (interactive runs), a nonzero status logged instead.
void closeSmoothFit(int status, SmoothFit& fit) {
  if (status != 0) {
    writeDebugLogError(status);
    return;
  }
  stateCommon().LSMOOTH = true;
  const bool interactive = interactiveRun(fit.dialogId);
  if (interactive) WMenuSetState(kSmoothViewCommand, kCheckItem, 1);
  SetDataFrames(fit.sounding, fit.twin, fit.dataFrames, fit.modelFrames);
  SetModelFrames(fit.sounding, fit.twin, fit.dataFrames, fit.modelFrames);
  if (interactive) redrawLoggingStatus(fit.sounding, fit.twin, fit.dataFrames, fit.modelFrames);
}

}  // namespace

std::string inversionLogLine(std::string_view routine, const SoundingRecord& record, const InversionSummary& summary) {
  std::string line(routine);
  line += ": sounding \"";
  line += trimmedText(record.SoundingName);
  line += "\": " + inversionSummaryText(summary);
  return line;
}

void InvertOnce(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                std::span<PlotFrame> modelFrames, int& jacobianReuse, int dialogId, bool& interrupted,
                CalculationState& state) {
  interrupted = false;
  if (layeredFitRefused(sounding)) return;
  sounding.EquivalencePresent = kFalse;
  // A single step shows no iteration: the closing draws its model.
  InversionWindowObserver observer(dataFrames, modelFrames, dialogId, kLayeredFitStatusPart, state.inversionPlace,
                                   AfterRun::WindowRedrawn);
  observer.runStarted();          // the progress dialog's estimate measures from here
  observer.iterationsStarting();  // a stale stop request is forgotten (not in a batch run)
  jacobianReuse = 0;
  sounding.OccamSwitch = kFalse;
  const InversionStepResult step =
      InvertStep(sounding, ForwardSolverFor(sounding), solverContext(state), jacobianReuse, state.work, observer);
  interrupted = PollInterrupt(kInversionPoll);
  if (!batchRun()) PollInterrupt(kInversionReset);
  closeCalculation(step.status, sounding, twin, dataFrames, modelFrames, stateCommon().LAYERED);
  reportSummary("InvertOnce", sounding, summaryOfStep(step), dialogId, kLayeredFitStatusPart, state);
}

void InvertLayered(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames, const InversionTriple& triple, int& jacobianReuse,
                   int dialogId, bool& interrupted, CalculationState& state) {
  interrupted = false;
  if (layeredFitRefused(sounding)) return;
  sounding.EquivalencePresent = kFalse;
  // The closing redraws the window after a run whose iterations were shown (its storage was had).
  InversionWindowObserver observer(dataFrames, modelFrames, dialogId, kLayeredFitStatusPart, state.inversionPlace,
                                   AfterRun::WindowRedrawn);
  jacobianReuse = 0;
  sounding.OccamSwitch = kFalse;
  const InversionSummary summary =
      InvertLoop(sounding, ForwardSolverFor(sounding), solverContext(state), triple, jacobianReuse, state.work,
                 observer);
  // The run's own last poll (an interactive run forgets the stop after it), or one after it.
  interrupted = summary.interrupted || PollInterrupt(kInversionPoll);
  if (!batchRun()) PollInterrupt(kInversionReset);
  closeCalculation(summary.status, sounding, twin, dataFrames, modelFrames, stateCommon().LAYERED);
  reportSummary("InvertLayered", sounding, summary, dialogId, kLayeredFitStatusPart, state);
}

void InvertSmooth(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                  std::span<PlotFrame> modelFrames, const InversionTriple& triple, const InversionTriple& stagedTriple,
                  int& jacobianReuse, int dialogId, bool& interrupted, CalculationState& state) {
  interrupted = false;
  if (!hasFittableShape(twin)) return;
  if (usableDataCount(twin) < 1) {
    LibMessage(kInsufficientInversionData);
    return;
  }
  SmoothFit fit{sounding, twin, dataFrames, modelFrames, jacobianReuse, dialogId, state};
  const int nl = twin.NumLayers;
  const int ppl = twin.PropsPerLayer;
  const bool staged = forwardRoutineRowOf(twin.DataType) == kDcRow && ppl >= 2 && twin.NumComponents >= 2;
  InversionSummary summary;
  if (staged) {
    const bool resistivities = fit.stage(nl + 1, nl * ppl, 2, stagedTriple, 1, summary);
    if (resistivities) fit.redraw();
    if (!resistivities || !fit.stage(1, nl, 1, stagedTriple, 2, summary)) {
      interrupted = summary.interrupted;
      if (summary.status != 0) writeDebugLogError(summary.status);
      reportSummary("InvertSmooth", twin, summary, dialogId, kSmoothFitStatusPart, state);
      return;
    }
    fit.redraw();
  }
  // The closing redraws the window after the last pass whose iterations were shown.
  summary = fit.invert(triple, AfterRun::WindowRedrawn);
  interrupted = summary.interrupted;
  closeSmoothFit(summary.status, fit);
  reportSummary("InvertSmooth", twin, summary, dialogId, kSmoothFitStatusPart, state);
}

}  // namespace orva
