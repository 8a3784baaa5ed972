// Modal window control and the frame of the message box (see modal_control.h).

#include "toolkit/dialog/modal_control.h"

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

namespace orva {

namespace {

bool isOwnerWindow(const OwnerRef& owner, int window) { return owner.dialog == 0 && owner.window == window; }

// The dialogs that the modal routines disable and enable: shown, and not inside another dialog.
bool isModalCandidate(const LoadedDialog& dialog) { return dialog.pageOf == 0 && dialog.native->isShown(); }

// Every visible toolkit window.
template <typename Action>
void forEachVisibleWindow(Action action) {
  for (int n = kRootWindow; n <= kLastWindow; ++n) {
    if (windowIsOpen(n) && windowSlot(n).native->state() != platform::kStateHidden) action(n, *windowSlot(n).native);
  }
}

// The field of the owner dialog (or of one of its tab pages) that has the focus, to give it back.
struct FocusedField {
  int dialog = 0;
  int index = -1;
};

FocusedField focusOf(const OwnerRef& owner) {
  const LoadedDialog* dialog = loadedDialog(owner.dialog);
  FocusedField focused;
  if (dialog == nullptr || !dialog->native->focusInWindow(focused.dialog, focused.index)) return {};
  return focused;
}

void giveFocusBack(const FocusedField& focused) {
  LoadedDialog* dialog = loadedDialog(focused.dialog);
  if (dialog == nullptr) return;
  const CreationScope quiet;
  dialog->native->focusField(focused.index);
}

// The dialog is the owner, the dialog the owner was shown beside, or one shown beside the owner.
bool worksWithOwner(const LoadedDialog& dialog, int owner) {
  if (owner == 0) return false;
  if (dialog.record.dialogId == owner || dialog.record.shownBeside == owner) return true;
  const LoadedDialog* ownerDialog = loadedDialog(owner);
  return ownerDialog != nullptr && ownerDialog->record.shownBeside == dialog.record.dialogId;
}

}  // namespace

void YYModalDisable(const OwnerRef& owner, bool topLevel) {
  const bool ownerless = owner.dialog == 0 && owner.window < 0;
  for (const auto& dialog : dialogTable().slots) {
    if (!isModalCandidate(*dialog) || dialog->record.dialogId == owner.dialog) continue;
    const int combined = dialog->record.combinedWindow;
    if (!ownerless && combined >= 0 && isOwnerWindow(owner, combined)) continue;
    dialog->native->setEnabled(false);
  }
  if (!topLevel) return;
  forEachVisibleWindow([&owner](int n, platform::NativeWindow& window) {
    if (!isOwnerWindow(owner, n)) window.setEnabled(false);
  });
}

void YYModalEnable(const OwnerRef& owner, bool topLevel) {
  const bool semiModeless = dialogTable().semiModelessCount > 0;
  for (const auto& dialog : dialogTable().slots) {
    if (isModalCandidate(*dialog) && (!semiModeless || worksWithOwner(*dialog, owner.dialog))) {
      dialog->native->setEnabled(true);
    }
  }
  if (!topLevel) return;
  forEachVisibleWindow([&owner, semiModeless](int n, platform::NativeWindow& window) {
    if (!semiModeless || isOwnerWindow(owner, n)) window.setEnabled(true);
  });
}

OwnerRef YYOwnerWindow() {
  const DialogTable& table = dialogTable();
  if (const LoadedDialog* active = loadedDialog(table.activeModeless); active != nullptr && active->native->isShown()) {
    if (active->record.combinedWindow >= 0) return {0, active->record.combinedWindow};
    return {active->record.dialogId, -1};
  }
  return table.defaultOwner;
}

int runModalBox(const MessageBoxRequest& request) {
  const OwnerRef owner = YYOwnerWindow();
  const FocusedField focused = focusOf(owner);
  YYModalDisable(owner, true);
  const int result = showMessageBox(request);
  const int semiModeless = dialogTable().semiModeless;
  YYModalEnable(semiModeless != 0 ? OwnerRef{semiModeless, -1} : owner, true);
  if (owner.dialog == 0 && owner.window > kRootWindow) YYFocusWindow(owner.window);
  giveFocusBack(focused);
  return result;
}

void installModalBoxFrame() { setModalBoxFrame(runModalBox); }

}  // namespace orva
