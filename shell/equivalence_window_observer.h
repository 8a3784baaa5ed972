#pragma once
// The shell's observer of an equivalence analysis: dialog 108 "Equivalence Analysis Progress" is
// shown when the first search, times the number of free parameters, took longer than half a second
// (its bar then counts the searches); its Cancel is seen through the interrupt polls; the dialog's
// place is remembered from one analysis to the next. (The analysis's message goes to the command's
// diagnostics sink.)

#include "inversion/elapsed_clock.h"
#include "inversion/equivalence_observer.h"
#include "shell/inversion_progress_dialog.h"

namespace orva {

inline constexpr int kEquivalenceProgressDialog = 108;
// Estimated seconds of the whole analysis above which the dialog is shown.
inline constexpr double kEquivalenceDialogSeconds = 0.5;

class EquivalenceWindowObserver final : public EquivalenceObserver {
 public:
  // place: the dialog's remembered position (the shell's); clock: the elapsed-seconds clock.
  explicit EquivalenceWindowObserver(ProgressDialogPlace& place, SecondsClock clock = elapsedSeconds);

  void analysisStarted(int freeCount) override;
  bool stopRequested() override;
  // The first search decides whether the dialog is shown (its bar 1..2 · free parameters); later
  // ones put the count of searches on the bar while it is shown. A lowering search counts only
  // while the dialog is shown.
  void searchDone(bool lowering) override;
  void analysisEnding() override;

  bool shown() const { return shown_; }

 private:
  ProgressDialogPlace& place_;
  SecondsClock clock_;
  double startTime_ = 0.0;
  int freeCount_ = 0;
  int searches_ = 0;
  bool firstSearchDone_ = false;
  bool shown_ = false;
};

}  // namespace orva
