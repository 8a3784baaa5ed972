/*
 * Estimates from a step's first perturbed run whether its derivatives will be slow, and only then
 * puts up a modeless dialog, which it moves on through the derivative runs and the damping search.
 * The decision is kept in shown_, and the later calls do nothing while it is false. stepEnded
 * leaves it set, so outside a batch the next step's first run decides afresh.
 */
#include "shell/inversion_progress_dialog.h"

#include "data/state_common.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

constexpr int kModeless = 2;          // WDialogShow mode that returns at once
constexpr int kDefaultFocus = 0;
constexpr int kDialogInfoX = 6;       // WDialogInfo codes of the current dialog's position
constexpr int kDialogInfoY = 7;
constexpr int kSearchBarPositions = 4;

}  // namespace

InversionProgressDialog::InversionProgressDialog(int dialogId, ProgressDialogPlace& place, SecondsClock clock)
    : dialogId_(dialogId), place_(place), clock_(clock), referenceTime_(clock()) {}

void InversionProgressDialog::runStarted() {
  startTiming();
  shown_ = false;
}

void InversionProgressDialog::startTiming() { referenceTime_ = clock_(); }

void InversionProgressDialog::derivativeRunDone(int runsDone, int freeCount) {
  if (runsDone == 1 && !stateCommon().BatchInProgress) {
    // With 5 free parameters and 0.5 s on the clock the estimate is 2.5 s and the dialog appears;
    // with 4 it is 2.0 s and does not, as the comparison is strict.
    const double estimate = (clock_() - referenceTime_) * freeCount;
    shown_ = estimate > kProgressDialogSeconds && freeCount > 1;
    if (shown_) {
      WDialogLoad(dialogId_);
      WDialogPutString(kProgressTextField, "Calculating Partial Derivatives...");
      WDialogShow(place_.x, place_.y, kDefaultFocus, kModeless);
      WDialogRangeProgressBar(kProgressBarField, 1, freeCount);
    }
  }
  if (!shown_) return;
  WDialogSelect(dialogId_);
  WDialogPutProgressBar(kProgressBarField, runsDone, 0);
}

void InversionProgressDialog::searchStarted() {
  if (!shown_) return;
  WDialogSelect(dialogId_);
  WDialogPutString(kProgressTextField, "Solve and test...");
  WDialogRangeProgressBar(kProgressBarField, 1, kSearchBarPositions);
  WDialogPutProgressBar(kProgressBarField, 0, 0);
}

void InversionProgressDialog::quickTrialDone(int position) {
  if (!shown_) return;
  WDialogSelect(dialogId_);
  WDialogPutProgressBar(kProgressBarField, position, 0);
}

void InversionProgressDialog::stepEnded(bool cancelled) {
  if (!shown_) return;
  if (dialogId_ == kInversionProgressDialog) WDialogHide();
  if (cancelled) return;
  // A cancelled step returns before this, so the place remembered earlier stays.
  place_.x = WDialogInfo(kDialogInfoX);
  place_.y = WDialogInfo(kDialogInfoY);
}

}  // namespace orva
