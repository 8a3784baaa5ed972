// Showing and hiding dialogs: placement, tab pages, modal, modeless and semi-modeless shows (see
// dialogs.h and dialog_manager.h).

#include "platform/qt/gui_application.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/combined_dialog.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/dialog/numeric_check.h"
#include "toolkit/dialog/dialog_event_post.h"
#include "toolkit/core/unattended_dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_frames.h"
#include "toolkit/window/window_table.h"

#include <string>

namespace orva {

namespace {

constexpr int kErrorInvalidMode = 1014;
constexpr int kErrorParentHidden = 1016;
constexpr int kErrorParentCombined = 1046;
constexpr int kModeChanged = -1;
constexpr int kParentHidden = -2;
constexpr int kParentCombined = -3;
constexpr int kCombinedDialog = -4;
constexpr int kCombinedWithoutFocus = 2;
constexpr int kCentred = -1;

bool windowShown(int window) {
  const platform::NativeWindow* native = openNativeWindow(window);
  return native != nullptr && native->state() != platform::kStateHidden;
}

// The field that takes the focus when a dialog is shown: the one asked for, else the first visible,
// enabled field that Tab reaches; -1 none.
int focusIndex(const platform::NativeDialog& native, int focusField) {
  if (focusField != 0) {
    const int asked = native.fieldIndex(focusField);
    if (asked >= 0) return asked;
  }
  for (int index = 0; index < native.fieldCount(); ++index) {
    const bool tabStop = (native.fieldTemplate(index).style & platform::kWsTabStop) != 0;
    if (tabStop && native.isFieldVisible(index) && native.isFieldEnabled(index)) return index;
  }
  return -1;
}

// Focuses the field (its text selected) and notes it as the current and previous field. The
// numeric field entered first keeps its text and value as the last valid ones.
void giveFocus(LoadedDialog& dialog, int focusField) {
  numericCheckState().saveNext = true;
  platform::NativeDialog& native = *dialog.native;
  const int index = focusIndex(native, focusField);
  native.focusField(index);
  if (index >= 0) YYFieldSelectAll(dialog, index);
  const int field = index >= 0 ? native.fieldTemplate(index).id : 0;
  dialog.record.previousField = dialog.record.currentField = field;
}

// While a semi-modeless dialog is up, every other dialog (but the one it stands beside, if any) and
// every toolkit window is disabled.
void disableForSemiModeless(int beside) {
  YYModalDisable(OwnerRef{beside, -1}, false);
  for (int n = kRootWindow; n <= kLastWindow; ++n) {
    if (platform::NativeWindow* window = openNativeWindow(n)) window->setEnabled(false);
  }
}

void reactivate(const OwnerRef& owner) {
  if (LoadedDialog* dialog = loadedDialog(owner.dialog)) {
    if (dialog->native->isShown()) dialog->native->show(true);
    dialogTable().activeModeless = owner.dialog;
    return;
  }
  platform::NativeWindow* window = openNativeWindow(owner.window);
  if (window != nullptr && window->state() != platform::kStateHidden) window->activate();
}

void place(LoadedDialog& dialog, int x, int y) {
  YYDialogPlace(dialog, x, y);
  dialog.native->move(x, y);
}

// A modal show: the dialog runs until a push button ends it. Nobody waits for it when no person
// can answer: a script answers it, or it is cancelled at once. A modal show inside another one
// leaves the outer one running when it ends.
void runModal(LoadedDialog& dialog, int x, int y, int focusField) {
  DialogTable& table = dialogTable();
  const OwnerRef savedOwner = table.defaultOwner;
  const int savedActive = table.activeModeless;
  const int outerModal = table.modalDialog;
  const bool outerEnded = table.modalEnded;
  table.modalDialog = dialog.record.dialogId;
  table.modalEnded = false;
  {
    const CreationScope showing;
    YYTabPagesAttach(dialog);
    place(dialog, x, y);
    giveFocus(dialog, focusField);
  }
  YYModalDisable(dialog.record.reactivate, true);
  DialogScript* script = activeDialogScript();
  const bool scripted = script != nullptr && script->answerModal(dialog.record.dialogId);
  const bool unattended = script == nullptr && nobodyWatches();
  if (unattended) tellDialogCancelled("Dialog " + std::to_string(dialog.record.dialogId));
  const bool answerable = scripted || (script == nullptr && !unattended && !platform::guiIsHeadless());
  if (answerable) {
    dialog.native->runModal();
  } else {
    dialog.record.exitButton = dialog.record.currentField = kDialogButtonCancel;
    table.exitDialog = dialog.record.dialogId;
  }
  YYModalEnable(table.semiModeless != 0 ? OwnerRef{table.semiModeless, -1} : dialog.record.reactivate, true);
  dialog.record.shown = 0;
  table.modalDialog = outerModal;
  table.modalEnded = outerEnded;
  table.defaultOwner = savedOwner;
  table.activeModeless = savedActive;
  reactivate(dialog.record.reactivate);
}

void showModeless(LoadedDialog& dialog, int x, int y, int focusField) {
  const CreationScope showing;
  platform::NativeDialog& native = *dialog.native;
  YYTabPagesAttach(dialog);
  place(dialog, x, y);
  const bool child = native.isChild();
  native.show(!child);
  if (child) {
    native.raise();
    dialogTable().activeModeless = dialog.record.dialogId;
  }
  giveFocus(dialog, focusField);
  dialog.record.shown = 1;
}

// A combined dialog shows at the top-left corner of its window (taking the focus unless asked not to).
void showCombined(LoadedDialog& dialog, int combined) {
  const CreationScope showing;
  YYTabPagesAttach(dialog);
  dialog.native->move(0, 0);
  dialog.native->show(false);
  if (combined != kCombinedWithoutFocus) giveFocus(dialog, 0);
  dialog.record.shown = 1;
}

}  // namespace

void YYDialogPlace(const LoadedDialog& dialog, int& x, int& y) {
  const platform::NativeDialog& native = *dialog.native;
  int areaWidth = 0;
  int areaHeight = 0;
  if (native.isChild()) {
    if (const platform::NativeWindow* window = openNativeWindow(dialog.window)) {
      areaWidth = window->clientWidth();
      areaHeight = window->clientHeight();
    }
  } else {
    const platform::ScreenInfo screen = platform::primaryScreen();
    areaWidth = screen.width;
    areaHeight = screen.height;
  }
  if (x == kCentred) x = (areaWidth - native.frameWidth()) / 2;
  if (y == kCentred) y = (areaHeight - native.frameHeight()) / 2;
}

void YYDialogShow(int x, int y, int pixelX, int pixelY, int& mode, int focusField, int combined) {
  LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) return;
  DialogTable& table = dialogTable();
  DialogRecord& record = dialog->record;
  platform::NativeDialog& native = *dialog->native;
  const bool child = native.isChild();
  if (record.combinedWindow >= 0 && combined == 0) {
    mode = kCombinedDialog;
    return;
  }
  if (record.shown != 0) {
    native.show(true);
    native.raise();
    if (child) {
      table.activeModeless = record.dialogId;
      focusChildField(*dialog);
    }
    mode = 0;
    return;
  }
  int result = 0;
  if (mode != kDialogModal && mode != kDialogSemiModeless) mode = kDialogModeless;
  // A modeless dialog asked for while a semi-modeless one runs is shown semi-modeless beside it: the
  // loop of the running one handles both, so both keep working (an instrument table beside an
  // entry dialog), and the rest stays disabled until both are hidden.
  record.shownBeside = 0;
  if (mode == kDialogModeless && table.semiModelessCount > 0) {
    mode = kDialogSemiModeless;
    result = kModeChanged;
    if (!child) record.shownBeside = table.semiModeless;
  }
  if (child && mode != kDialogModeless) {
    mode = kDialogModeless;
    result = kModeChanged;
  }
  const int placeX = child ? pixelX : x;
  const int placeY = child ? pixelY : y;
  const LoadedDialog* active = loadedDialog(table.activeModeless);
  if (active != nullptr && active->native->isShown()) {
    record.reactivate = active->record.combinedWindow >= 0 ? OwnerRef{0, active->record.combinedWindow}
                                                           : OwnerRef{active->record.dialogId, -1};
  } else {
    record.reactivate = table.defaultOwner;
  }
  record.reenable = table.semiModeless != 0 ? OwnerRef{table.semiModeless, -1} : record.reactivate;
  record.displayMode = mode;
  if (mode == kDialogModal) {
    runModal(*dialog, placeX, placeY, focusField);
    mode = result;
    return;
  }
  if (combined != 0) {
    showCombined(*dialog, combined);
    mode = result;
    return;
  }
  if (child && dialog->pageOf == 0 && !windowShown(dialog->window)) {
    mode = kParentHidden;
    return;
  }
  if (child && dialog->pageOf == 0 && windowHasCombinedDialog(dialog->window)) {
    mode = kParentCombined;
    return;
  }
  if (mode == kDialogSemiModeless) {
    ++table.semiModelessCount;
    table.semiModeless = record.dialogId;
    disableForSemiModeless(record.shownBeside);
  }
  showModeless(*dialog, placeX, placeY, focusField);
  if (mode == kDialogSemiModeless && activeDialogScript() == nullptr && nobodyWatches()) {
    tellDialogCancelled("Dialog " + std::to_string(record.dialogId));
    WEventPost(EvButton, 0, kDialogButtonCancel, 0, record);
  }
  mode = result;
}

void WDialogShow(int x, int y, int focusField, int mode) {
  // A modal show ends with its own button or none, also when it cannot be shown: the ending of an
  // earlier one never answers it.
  const bool modal = mode == kDialogModal;
  if (modal) {
    dialogTable().exitButton = dialogTable().exitDialog = 0;
    dialogAnswers().focusField = 0;
  }
  LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr) {
    WErrorReport(kErrorNoCurrentDialog, "WDialogShow");
    return;
  }
  if (modal) dialog->record.exitButton = 0;
  if (!dialog->native->isShown()) dialog->record.showNumber = ++dialogTable().shows;
  int pixelX = x;
  int pixelY = y;
  if (const platform::NativeWindow* window = openNativeWindow(YYDialogParentWindow())) {
    if (x != kCentred) pixelX = relativeToPixels(x, window->clientWidth());
    if (y != kCentred) pixelY = relativeToPixels(y, window->clientHeight());
  }
  int result = mode;
  YYDialogShow(x, y, pixelX, pixelY, result, focusField);
  if (modal && result != kModeChanged) {
    dialogTable().exitButton = YYDialogExitInfo(1);
    dialogAnswers().focusField = YYDialogExitInfo(2);
  }
  switch (result) {
    case kModeChanged: WErrorReport(kErrorInvalidMode, "WDialogShow"); return;
    case kParentHidden: WErrorReport(kErrorParentHidden, "WDialogShow"); return;
    case kParentCombined: WErrorReport(kErrorParentCombined, "WDialogShow"); return;
    case kCombinedDialog: WErrorReport(kErrorCombinedDialog, "WDialogShow"); return;
    default: return;
  }
}

void YYDialogHide(int& slot) {
  const bool asCurrent = slot == -1;
  const auto& slots = dialogTable().slots;
  LoadedDialog* dialog = asCurrent ? currentDialog()
                                   : (slot >= 1 && slot <= static_cast<int>(slots.size())
                                          ? slots[static_cast<std::size_t>(slot - 1)].get()
                                          : nullptr);
  if (dialog == nullptr) return;
  DialogTable& table = dialogTable();
  DialogRecord& record = dialog->record;
  if (asCurrent && record.combinedWindow >= 0) return;
  if (dialog->pageOf != 0) {
    slot = -2;
    return;
  }
  const int id = record.dialogId;
  const bool wasActive = table.activeModeless == id;
  if (record.displayMode == kDialogSemiModeless && record.shown != 0 && table.semiModelessCount > 0) {
    --table.semiModelessCount;
    YYModalEnable(wasActive ? record.reenable : OwnerRef{}, true);
  }
  for (const auto& other : table.slots) {
    if (other->record.reactivate.dialog == id) other->record.reactivate = record.reactivate;
    if (other->record.reenable.dialog == id) other->record.reenable = record.reenable;
  }
  {
    const CreationScope hiding;
    dialog->native->hide();
  }
  record.shown = 0;
  if (table.semiModeless == id) table.semiModeless = table.semiModelessCount > 0 ? record.reenable.dialog : 0;
  if (wasActive) {
    table.activeModeless = 0;
    reactivate(record.reactivate);
  }
  if (asCurrent) slot = 0;
}

void WDialogHide() {
  if (currentDialog() == nullptr) return;
  int slot = -1;
  YYDialogHide(slot);
  if (slot == -1) WErrorReport(kErrorCombinedDialog, "WDialogHide");
  if (slot == -2) WErrorReport(kErrorSubDialog, "WDialogHide");
}

}  // namespace orva
