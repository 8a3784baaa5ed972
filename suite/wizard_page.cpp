// The loop of a wizard page (see wizard_page.h).

#include "suite/wizard_page.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

namespace orva {

void rememberWizardPosition(WizardPosition& where) {
  where.x = WDialogInfo(6);
  where.y = WDialogInfo(7);
}

int runWizardPage(int dialog, WizardPosition& where, FunctionRef<void(const EventRecord&)> changed,
                  FunctionRef<bool(int)> pressed) {
  WDialogSelect(dialog);
  WDialogShow(where.x, where.y, 0, kDialogSemiModeless);
  int buttonsWere = 0;
  YYEventEnableGet(EvButton, buttonsWere);
  WEventEnable(EvFieldChange, 1);
  WEventEnable(EvButton, 1);
  int button = 0;
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    if (event.Window != dialog) continue;
    WDialogSelect(dialog);
    if (kind == EvFieldChange) {
      changed(event);
      continue;
    }
    if (kind != EvButton && kind != EvClose) continue;
    button = kind == EvClose ? kWizardCloseBox : event.Value1;
    const bool ends = pressed(button);
    WDialogSelect(dialog);
    if (ends) break;
  }
  WEventEnable(EvButton, buttonsWere);
  rememberWizardPosition(where);
  WDialogHide();
  return button;
}

}  // namespace orva
