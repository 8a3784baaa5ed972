// What WDialogInfo reports, and the exit information of modal shows (see dialogs.h).

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

namespace orva {

namespace {

// Answers numeric codes about the current dialog and the last modal show, reading the dialog
// table, the current dialog's record and the stored answers. Position and size go through
// geometry, which takes the window from YYDialogParentWindow to turn pixels into relative units.
// Unknown codes give 0, as do questions about the current dialog when there is none.
enum DialogKind : int { kNoDialog = 0, kTopLevel = 1, kInsideWindow = 2, kInsideDialog = 3, kCombined = 4 };

int kindOf(const LoadedDialog* dialog) {
  if (dialog == nullptr) return kNoDialog;
  // Tested first, so a combined dialog is reported as such whether or not its native window is a
  // child.
  if (dialog->record.combinedWindow >= 0) return kCombined;
  if (!dialog->native->isChild()) return kTopLevel;
  return dialog->pageOf != 0 ? kInsideDialog : kInsideWindow;
}

// Codes 6 to 9: screen pixels of a top-level dialog's frame; relative units of its window for a
// dialog inside a window.
int geometry(const LoadedDialog* dialog, int code) {
  if (dialog == nullptr) return 0;
  const platform::NativeDialog& native = *dialog->native;
  const int pixels[] = {native.x(), native.y(), native.frameWidth(), native.frameHeight()};
  // Only codes 6 to 9 may come here, since they index the four values directly: 8 reads element 2,
  // the frame width.
  const int value = pixels[code - 6];
  const int window = YYDialogParentWindow();
  if (!native.isChild() || !windowIsOpen(window)) return value;
  const platform::NativeWindow& parent = *windowSlot(window).native;
  // Even codes (x and width) are relative to the client width, odd ones (y and height) to the
  // client height.
  return pixelsToRelative(value, code % 2 == 0 ? parent.clientWidth() : parent.clientHeight());
}

}  // namespace

int YYDialogExitInfo(int code) {
  const LoadedDialog* dialog = currentDialog();
  switch (code) {
    // This is the button kept in the current dialog's record, while code 1 of WDialogInfo reads
    // the table's.
    case 1: return dialog == nullptr ? 0 : dialog->record.exitButton;
    case 2: return dialog == nullptr ? 0 : dialog->record.previousField;
    case 3: return dialogTable().exitDialog;
    default: return 0;
  }
}

int YYDialogParentWindow() {
  const LoadedDialog* dialog = currentDialog();
  if (dialog == nullptr || dialog->pageOf != 0 || dialog->window < 0) return 0;
  return dialog->window;
}

int WDialogInfo(int code) {
  const DialogTable& table = dialogTable();
  switch (code) {
    case 1: return table.exitButton;
    case 2: return dialogAnswers().focusField;
    case 3: return table.currentDialog;
    case 4: return dialogAnswers().lastResult;
    case 5: return table.exitDialog;
    case 6:
    case 7:
    case 8:
    case 9: return geometry(currentDialog(), code);
    case 10: return kindOf(currentDialog());
    default: return 0;
  }
}

}  // namespace orva
