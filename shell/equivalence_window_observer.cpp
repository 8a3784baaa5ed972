/*
 * Times the first search of an equivalence analysis to decide whether a progress dialog is worth
 * showing, then moves its bar as searches finish. The analysis must call analysisStarted first,
 * because it clears the count and the flags that the later calls rely on. The dialog's last
 * position goes back into the caller's place, which must outlive the observer.
 */
#include "shell/equivalence_window_observer.h"

#include "toolkit/dialog/dialogs.h"
#include "util/interrupt.h"

namespace orva {
namespace {

constexpr int kEquivalenceModeless = 2;
constexpr int kEquivalenceDefaultFocus = 0;
constexpr int kEquivalenceDialogInfoX = 6;
constexpr int kEquivalenceDialogInfoY = 7;
constexpr int kEquivalencePoll = 0;
constexpr int kEquivalenceReset = 1;

}  // namespace

EquivalenceWindowObserver::EquivalenceWindowObserver(ProgressDialogPlace& place, SecondsClock clock)
    : place_(place), clock_(clock) {}

void EquivalenceWindowObserver::analysisStarted(int freeCount) {
  startTime_ = clock_();
  freeCount_ = freeCount;
  searches_ = 0;
  firstSearchDone_ = false;
  shown_ = false;
  PollInterrupt(kEquivalenceReset);
}

bool EquivalenceWindowObserver::stopRequested() { return PollInterrupt(kEquivalencePoll); }

void EquivalenceWindowObserver::searchDone(bool lowering) {
  if (!lowering || shown_) ++searches_;
  if (!firstSearchDone_) {
    firstSearchDone_ = true;
    // With 6 free parameters, a first search of 0.1 s gives 0.6, above 0.5, so the dialog appears
    // with a bar of 1 to 12.
    shown_ = (clock_() - startTime_) * freeCount_ > kEquivalenceDialogSeconds;
    if (!shown_) return;
    WDialogLoad(kEquivalenceProgressDialog);
    WDialogShow(place_.x, place_.y, kEquivalenceDefaultFocus, kEquivalenceModeless);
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
    // The position is read while the dialog is still up, so a move by the user carries over.
    place_.x = WDialogInfo(kEquivalenceDialogInfoX);
    place_.y = WDialogInfo(kEquivalenceDialogInfoY);
    WDialogHide();
  }
  PollInterrupt(kEquivalenceReset);
}

}  // namespace orva
