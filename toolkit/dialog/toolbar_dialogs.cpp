/*
 * Hands a loaded child dialog's native widget to its window's frame for the toolbar, after tests
 * that refuse before anything has been touched.
 */
#include "toolkit/dialog/toolbar_dialogs.h"

#include "toolkit/dialog/dialog_table.h"
#include "toolkit/window/window_table.h"

namespace orva {

bool carryDialogInToolbar(int dialogId) {
  LoadedDialog* dialog = loadedDialog(dialogId);
  if (dialog == nullptr || !dialog->native->isChild() || dialog->pageOf != 0 || !windowIsOpen(dialog->window)) {
    return false;
  }
  const CreationScope carrying;
  windowSlot(dialog->window).native->carryInToolbar(*dialog->native);
  return true;
}

}  // namespace orva
