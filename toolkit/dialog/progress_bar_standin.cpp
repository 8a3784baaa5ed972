// Stand-in progress bars (see progress_bar_standin.h): recorded only.

#include "toolkit/dialog/progress_bar_standin.h"

namespace orva {
namespace {

// Created at the first call and shared by the recording and reading functions.
std::vector<ProgressBarCall>& calls() {
  static std::vector<ProgressBarCall> recorded;
  return recorded;
}

}  // namespace

void WDialogRangeProgressBar(int field, int low, int high) {
  calls().push_back(ProgressBarCall{true, field, low, high, 0});
}

// The range members stay 0 in such an entry, so readers must test setsRange first.
void WDialogPutProgressBar(int field, int value, int /*mode*/) {
  calls().push_back(ProgressBarCall{false, field, 0, 0, value});
}

// A reference to the live list: later calls appear in it.
const std::vector<ProgressBarCall>& progressBarCalls() { return calls(); }

void clearProgressBarCalls() { calls().clear(); }

}  // namespace orva
