// The loop of a semi-modeless dialog (see semi_modeless_loop.h).

#include "toolkit/dialog/semi_modeless_loop.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

namespace orva {

void runSemiModelessDialog(int dialog, int x, int y, int focusField, FunctionRef<bool(int, const EventRecord&)> handle) {
  WDialogSelect(dialog);
  WDialogShow(x, y, focusField, kDialogSemiModeless);
  int buttonsWere = 0;
  YYEventEnableGet(EvButton, buttonsWere);
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvButton, 1);
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    if (event.Window != dialog) continue;
    WDialogSelect(dialog);
    if (handle(kind, event)) break;
  }
  WEventEnable(EvButton, buttonsWere);
  WDialogSelect(dialog);
  WDialogHide();
}

}  // namespace orva
