#pragma once
// The shell's observer of an inversion run: the sounding window follows the run. The fit goes to
// the status bar before the first iteration; after every iteration the frames follow the new
// model and, in an interactive run (dialog 106, no batch run), the fit is shown again and data,
// synthetic curve and model are redrawn, except after the run's last iteration when the command
// redraws the whole window after the run anyway; a slow step shows the progress dialog; the stop
// polls are the interrupt polls of the toolkit's event queue. (The engine's messages go to the
// command's diagnostics sink.)

#include "dialogs/model/sounding_title.h"
#include "inversion/elapsed_clock.h"
#include "inversion/inversion_observer.h"
#include "inversion/invert_loop.h"
#include "shell/inversion_progress_dialog.h"
#include "util/plot_frame.h"

#include <span>
#include <string>

namespace orva {

// The status-bar parts that show the fit of layered and smooth fits.
inline constexpr int kLayeredFitStatusPart = 3;
inline constexpr int kSmoothFitStatusPart = 5;

// The fit as the status bar shows it after an inversion command: the record's fit text without
// its trailing blanks, ", " and the run's summary (inversionSummaryText); the summary alone when the
// record holds no fit to show (hasShownFit: a model not computed).
std::string fitSummaryStatusText(const SoundingRecord& record, const InversionSummary& summary);

// Draws a record's data and synthetic curves and then its model (into the data frames while the
// model is drawn on the data plot, else into the model frames), as the window follows a fit.
void drawDataAndModel(SoundingRecord& record, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames);

// Whether the command redraws the whole sounding window after a run whose last iteration was
// shown (then that iteration's fit and drawing would only be done twice).
enum class AfterRun { WindowRedrawn, NothingDrawn };

class InversionWindowObserver final : public InversionObserver {
 public:
  // dataFrames, modelFrames: the sounding window's frames; dialogId: 106 for interactive runs, 183
  // or 190 for batch runs; statusPart: the status-bar part of the fit; place: the progress
  // dialog's remembered position (the shell's); afterRun: what the command does after the run;
  // clock: the elapsed-seconds clock.
  InversionWindowObserver(std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames, int dialogId,
                          int statusPart, ProgressDialogPlace& place, AfterRun afterRun,
                          SecondsClock clock = elapsedSeconds);

  void runStarted() override;
  void entryModelComputed(SoundingRecord& record) override;
  void iterationsStarting() override;
  bool stopRequested() override;
  void iterationDone(SoundingRecord& record, bool last) override;
  void runEnding() override;
  void derivativeRunDone(int runsDone, int freeCount) override;
  void derivativesDone() override;
  void searchStarted() override;
  void quickTrialDone(int position) override;
  void stepEnded(bool cancelled) override;

 private:
  // An interactive run: no batch run in progress and the interactive progress dialog.
  bool followsIterations() const;
  void showFit(const SoundingRecord& record) const;

  std::span<PlotFrame> dataFrames_;
  std::span<PlotFrame> modelFrames_;
  int dialogId_;
  int statusPart_;
  AfterRun afterRun_;
  InversionProgressDialog progress_;
};

}  // namespace orva
