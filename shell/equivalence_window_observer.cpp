#include "shell/equivalence_window_observer.h"

#include "toolkit/dialog/dialogs.h"
#include "util/interrupt.h"

namespace orva {
namespace {

constexpr int kModeless = 2;
constexpr int kDefaultFocus = 0;
constexpr int kDialogInfoX = 6;
constexpr int kDialogInfoY = 7;
constexpr int kPoll = 0;
constexpr int kReset = 1;

}  // namespace

EquivalenceWindowObserver::EquivalenceWindowObserver(ProgressDialogPlace& place, SecondsClock clock)
    : place_(place), clock_(clock) {}

void EquivalenceWindowObserver::analysisStarted(int freeCount) {
  startTime_ = clock_();
  freeCount_ = freeCount;
  searches_ = 0;
  firstSearchDone_ = false;
  shown_ = false;
  PollInterrupt(kReset);
}

bool EquivalenceWindowObserver::stopRequested() { return PollInterrupt(kPoll); }

void EquivalenceWindowObserver::searchDone(bool lowering) {
  if (!lowering || shown_) ++searches_;
  if (!firstSearchDone_) {
    firstSearchDone_ = true;
    shown_ = (clock_() - startTime_) * freeCount_ > kEquivalenceDialogSeconds;
    if (!shown_) return;
    WDialogLoad(kEquivalenceProgressDialog);
    WDialogShow(place_.x, place_.y, kDefaultFocus, kModeless);
    WDialogRangeProgressBar(kProgressBarField, 1, 2 * freeCount_);
    return;
  }
  if (!shown_) return;
  WDialogSelect(kEquivalenceProgressDialog);
  WDialogPutProgressBar(kProgressBarField, searches_, 0);
}

void EquivalenceWindowObserver::analysisEnding() {
  if (shown_) {
    WDialogSelect(kEquivalenceProgressDialog);
    place_.x = WDialogInfo(kDialogInfoX);
    place_.y = WDialogInfo(kDialogInfoY);
    WDialogHide();
  }
  PollInterrupt(kReset);
}

}  // namespace orva
