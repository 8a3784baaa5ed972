/*
 * Decides once per iteration whether a progress dialog is worth showing, then drives its text and
 * bar through the derivative runs and the damping search. The decision is kept in the engine's
 * shared progressShown word, and the later calls do nothing while it is false, so
 * decideDerivativeProgress has to come first. The dialog's position is kept in the same shared
 * words, from the end of one iteration to the next showing.
 */
#include "inversion/progress_dialog.h"

#include "data/state_common.h"
#include "inversion/elapsed_clock.h"
#include "inversion/inversion_engine_words.h"
#include "toolkit/dialog/dialog_select_standin.h"
#include "toolkit/dialog/dialog_standin.h"
#include "toolkit/dialog/progress_bar_standin.h"

namespace orva {
namespace {

constexpr int kModeless = 2;          // WDialogShow mode that returns at once
constexpr int kDefaultFocus = 0;
constexpr int kDialogInfoX = 6;       // WDialogInfo codes of the current dialog's position
constexpr int kDialogInfoY = 7;
constexpr int kSearchBarPositions = 4;

bool shown() { return inversionEngineWords().progressShown; }

}  // namespace

void decideDerivativeProgress(int dialogId, int freeCount) {
  InversionEngineWords& words = inversionEngineWords();
  if (stateCommon().BatchInProgress) return;
  // Takes the time since referenceTime as the cost of one run: 0.5 s with 5 free parameters gives
  // 2.5 s and shows the dialog, while 4 give exactly 2.0 s and do not.
  const double estimate = (elapsedSeconds() - words.referenceTime) * freeCount;
  words.progressShown = estimate > kProgressDialogSeconds && freeCount > 1;
  // Leaving here means the dialog was not loaded, so the other functions must not select it; their
  // shown() test ensures that.
  if (!words.progressShown) return;
  WDialogLoad(dialogId);
  WDialogPutString(kProgressTextField, "Calculating Partial Derivatives...");
  WDialogShow(words.dialogX, words.dialogY, kDefaultFocus, kModeless);
  WDialogRangeProgressBar(kProgressBarField, 1, freeCount);
}

void showDerivativeProgress(int dialogId, int runsDone) {
  if (!shown()) return;
  WDialogSelect(dialogId);
  WDialogPutProgressBar(kProgressBarField, runsDone, 0);
}

void startSearchProgress(int dialogId) {
  if (!shown()) return;
  WDialogSelect(dialogId);
  WDialogPutString(kProgressTextField, "Solve and test...");
  WDialogRangeProgressBar(kProgressBarField, 1, kSearchBarPositions);
  WDialogPutProgressBar(kProgressBarField, 0, 0);
}

void showSearchProgress(int dialogId, int position) {
  if (!shown()) return;
  WDialogSelect(dialogId);
  WDialogPutProgressBar(kProgressBarField, position, 0);
}

void endIterationProgress(int dialogId, bool cancelled) {
  if (!shown()) return;
  if (dialogId == kInversionProgressDialog) WDialogHide();
  // A cancelled iteration keeps the previously stored position, though dialog 106 has already been
  // hidden.
  if (cancelled) return;
  InversionEngineWords& words = inversionEngineWords();
  words.dialogX = WDialogInfo(kDialogInfoX);
  words.dialogY = WDialogInfo(kDialogInfoY);
}

}  // namespace orva
