#pragma once
// The inversion's progress dialog: dialog 106 "Inversion Progress" for interactive runs (a batch
// run passes its own dialog, 183 or 190, which is loaded here but never hidden: the batch keeps
// it). It is shown only when an iteration promises to be slow, as estimated at its first
// perturbed forward run; its text field tells the phase ("Calculating Partial Derivatives...",
// then "Solve and test...") and its bar counts the forward runs. Its Cancel button is seen
// through the interrupt polls, not here.

#include "base/function_ref.h"

namespace orva {

inline constexpr int kInversionProgressDialog = 106;  // "Inversion Progress"
inline constexpr int kProgressTextField = 1071;
inline constexpr int kProgressBarField = 1050;

// Estimated seconds of the derivative phase above which the dialog is shown.
inline constexpr double kProgressDialogSeconds = 2.0;

// Where the dialog stood when it was last closed (relative units; -1: the toolkit's default
// place). The shell keeps it from one run to the next.
struct ProgressDialogPlace {
  int x = -1;
  int y = -1;
};

// Seconds on the elapsed-seconds clock (elapsedSeconds).
using SecondsClock = FunctionRef<double()>;

class InversionProgressDialog {
 public:
  // dialogId: the dialog of the running command; place: its remembered position, the shell's;
  // clock: the elapsed-seconds clock. The slow-step estimate measures from construction until
  // the first startTiming.
  InversionProgressDialog(int dialogId, ProgressDialogPlace& place, SecondsClock clock);

  // A run starts: the dialog is not shown, and the estimate measures from now.
  void runStarted();
  // The estimate of the next step measures from now.
  void startTiming();
  // After perturbed run runsDone of freeCount. The first one decides, unless a batch run is in
  // progress: the dialog is shown when the seconds since the timing started times freeCount
  // exceed kProgressDialogSeconds and more than one parameter is free; its bar then counts
  // 1..freeCount. While it is shown the bar stands at runsDone.
  void derivativeRunDone(int runsDone, int freeCount);
  // While it is shown: the damping search begins (bar 0 of 1..4).
  void searchStarted();
  // While it is shown: the bar at a trial position 1..3 of the damping search.
  void quickTrialDone(int position);
  // End of a step: hides dialog 106 and, unless cancelled, remembers where it stood.
  void stepEnded(bool cancelled);

  bool shown() const { return shown_; }

 private:
  int dialogId_;
  ProgressDialogPlace& place_;
  SecondsClock clock_;
  double referenceTime_;  // s on the clock: when the estimate starts
  bool shown_ = false;
};

}  // namespace orva
