/*
 * Carries the callbacks of an inversion run into the sounding window. The progress callbacks go
 * straight to progress_, which decides by itself whether to show anything, while iterationDone
 * first brings the frames up to date and then, if the run is followed, draws with them. The batch
 * flag is read again at each call rather than stored.
 */
#include "shell/inversion_window_observer.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "data/state_common.h"
#include "inversion/inversion_summary_text.h"
#include "plots/model_plot.h"
#include "plots/model_plot_ranges.h"
#include "plots/sounding_data_plot.h"
#include "plots/sounding_frames.h"
#include "toolkit/window/windows.h"
#include "util/interrupt.h"
#include "util/penplot/pen_plotter.h"

namespace orva {
namespace {


// CheckInterrupt's reset words: before a calculation, and after an interactive one.
constexpr int kResetBefore = 1;
constexpr int kResetAfter = -1;
constexpr int kPoll = 0;

bool batchInProgress() { return stateCommon().BatchInProgress; }

}  // namespace

std::string fitSummaryStatusText(const SoundingRecord& record, const InversionSummary& summary) {
  if (!hasShownFit(record)) return inversionSummaryText(summary);
  return std::string(trimmedText(fitStatusText(record))) + ", " + inversionSummaryText(summary);
}

void drawDataAndModel(SoundingRecord& record, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames) {
  int drawStatus = 0;
  PlotSoundingData(dataFrames, record, record, drawStatus, true, false, true);
  PlotPen(0.0f, 0.0f, kPenUp);
  PlotModel(record, record, stateCommon().LMODONDAT ? dataFrames : modelFrames, true, false, false, false);
}

InversionWindowObserver::InversionWindowObserver(std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames,
                                                 int dialogId, int statusPart, ProgressDialogPlace& place,
                                                 AfterRun afterRun, SecondsClock clock)
    : dataFrames_(dataFrames),
      modelFrames_(modelFrames),
      dialogId_(dialogId),
      statusPart_(statusPart),
      afterRun_(afterRun),
      progress_(dialogId, place, clock) {}

bool InversionWindowObserver::followsIterations() const {
  // A run with another dialog is not followed even when the batch flag is off, so both are tested.
  return !batchInProgress() && dialogId_ == kInversionProgressDialog;
}

void InversionWindowObserver::showFit(const SoundingRecord& record) const {
  WindowStatusText(statusPart_, fitStatusText(record));
}

void InversionWindowObserver::runStarted() { progress_.runStarted(); }

void InversionWindowObserver::entryModelComputed(SoundingRecord& record) { showFit(record); }

void InversionWindowObserver::iterationsStarting() {
  // Inside a batch no reset is sent, so a single run does not disturb the interrupt state halfway
  // through the batch.
  if (!batchInProgress()) PollInterrupt(kResetBefore);
}

bool InversionWindowObserver::stopRequested() { return PollInterrupt(kPoll); }

// The frames follow the new model whether or not anything is drawn.
void InversionWindowObserver::iterationDone(SoundingRecord& record, bool last) {
  const bool overlay = stateCommon().LMODONDAT;  // the model is drawn in the data frames
  if (overlay) {
    SetDataFrames(record, record, dataFrames_, modelFrames_);
  } else {
    // The model frames take their ranges from the new model before the synthetic curve is taken
    // in.
    PlotRanges(modelFrames_, record, false, true);
    takeInSyntheticCurve(record, record, dataFrames_, modelFrames_);
  }
  // A record whose ModelInt2 is zero or less is laid out with one property per layer, whatever
  // PropsPerLayer holds.
  LayoutModelFrames(modelFrames_, record.ModelInt2 > 0 ? record.PropsPerLayer : 1);
  // Leaving here skips only the status text and the drawing. With NothingDrawn the last iteration
  // is drawn too, since no redraw follows it.
  if (!followsIterations() || (last && afterRun_ == AfterRun::WindowRedrawn)) return;
  showFit(record);
  drawDataAndModel(record, dataFrames_, modelFrames_);
}

void InversionWindowObserver::runEnding() {
  if (followsIterations()) PollInterrupt(kResetAfter);
}

void InversionWindowObserver::derivativeRunDone(int runsDone, int freeCount) {
  progress_.derivativeRunDone(runsDone, freeCount);
}

// The next step's estimate covers the time from here to the end of its own first perturbed run,
// not that run alone. If 0.4 s pass and 6 parameters are free, the estimate is 2.4 s and the
// dialog appears outside a batch.
void InversionWindowObserver::derivativesDone() { progress_.startTiming(); }

void InversionWindowObserver::searchStarted() { progress_.searchStarted(); }

void InversionWindowObserver::quickTrialDone(int position) { progress_.quickTrialDone(position); }

void InversionWindowObserver::stepEnded(bool cancelled) { progress_.stepEnded(cancelled); }

}  // namespace orva
