// The loop of a semi-modeless dialog (see semi_modeless_loop.h).

#include "toolkit/dialog/semi_modeless_loop.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/reporting_kept.h"

namespace orva {

void runSemiModelessDialog(int dialog, int x, int y, int focusField, FunctionRef<bool(int, const EventRecord&)> handle) {
  WDialogSelect(dialog);
  WDialogShow(x, y, focusField, kDialogSemiModeless);
  const ReportingKept buttons{EvButton};
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvButton, 1);
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    // Events of other windows are taken and dropped without reaching the handler.
    if (event.Window != dialog) continue;
    // Selected anew before each call and before hiding, because the handler may have selected
    // another dialog and WDialogHide is not told which one to hide.
    WDialogSelect(dialog);
    if (handle(kind, event)) break;
  }
  WDialogSelect(dialog);
  WDialogHide();
}

}  // namespace orva
