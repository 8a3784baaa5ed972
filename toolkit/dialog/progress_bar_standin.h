#pragma once
// Stand-in for the progress bars of the current dialog until the dialog toolkit exists (the
// progress dialogs 106, 183 and 190 of the calculations: progress bar 1050). Nothing is shown;
// every call is recorded in order so tests can see what a run would have shown. The dialog
// toolkit replaces this file and progress_bar_standin.cpp.

#include <vector>

namespace orva {

// Sets the range of a progress bar of the current dialog.
void WDialogRangeProgressBar(int field, int low, int high);
// Puts a value into a progress bar of the current dialog; the mode is not used here.
void WDialogPutProgressBar(int field, int value, int mode);

// One recorded call: a range (low, high) or a value put.
struct ProgressBarCall {
  bool setsRange = false;  // true: WDialogRangeProgressBar; false: WDialogPutProgressBar
  int field = 0;
  int low = 0;    // the range
  int high = 0;
  int value = 0;  // the value put
};

// The calls since the last clear, in order (for tests), and emptying that list.
const std::vector<ProgressBarCall>& progressBarCalls();
void clearProgressBarCalls();

}  // namespace orva
