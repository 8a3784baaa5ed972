#pragma once
// The inversion's progress dialog: dialog 106 "Inversion Progress" for interactive runs (a batch
// run passes its own dialog, 183 or 190, and shows nothing from here). It is shown only when an
// iteration promises to be slow, estimated at its first perturbed forward run; its text field
// tells the phase ("Calculating Partial Derivatives...", then "Solve and test...") and its bar
// counts the forward runs. Its Cancel button is seen through the interrupt polls, not here.

namespace orva {

inline constexpr int kInversionProgressDialog = 106;  // "Inversion Progress"
inline constexpr int kProgressTextField = 1071;
inline constexpr int kProgressBarField = 1050;

// Estimated seconds of the derivative phase above which the dialog is shown.
inline constexpr double kProgressDialogSeconds = 2.0;

// After the first perturbed run: unless a batch run is in progress, shows the dialog when the
// seconds since the engine's reference time times freeCount exceed kProgressDialogSeconds and
// more than one parameter is free; its bar then counts 1..freeCount.
void decideDerivativeProgress(int dialogId, int freeCount);

// While the dialog is shown: the bar at runsDone perturbed runs.
void showDerivativeProgress(int dialogId, int runsDone);

// While the dialog is shown: the damping search begins (bar 0 of 1..4).
void startSearchProgress(int dialogId);

// While the dialog is shown: the bar at a trial position 1..3 of the damping search.
void showSearchProgress(int dialogId, int position);

// End of an iteration: hides dialog 106 and, unless cancelled, remembers where it stood.
void endIterationProgress(int dialogId, bool cancelled);

}  // namespace orva
