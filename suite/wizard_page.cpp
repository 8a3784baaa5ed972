// The loop of a wizard page (see wizard_page.h).

#include "suite/wizard_page.h"

#include "dialogs/commands/dialog_loop.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

namespace orva {

void rememberWizardPosition(WizardPosition& where) {
  where.x = WDialogInfo(6);
  where.y = WDialogInfo(7);
}

int runWizardPage(int dialog, WizardPosition& where, FunctionRef<void(const EventRecord&)> changed,
                  FunctionRef<bool(int)> pressed) {
  int button = 0;
  // The handler answers true to end the loop; field changes and unrelated events answer false and
  // keep the page waiting.
  runDialogEvents(dialog, where.x, where.y, [&](int kind, const EventRecord& event) {
    if (kind == EvFieldChange) {
      changed(event);
      return false;
    }
    if (kind != EvButton && kind != EvClose) return false;
    button = kind == EvClose ? kWizardCloseBox : event.Value1;
    const bool ends = pressed(button);
    // pressed may have left another dialog current, and rememberWizardPosition reads the current
    // one. The position is therefore taken after this call, while the page is still loaded.
    WDialogSelect(dialog);
    if (ends) rememberWizardPosition(where);
    return ends;
  });
  return button;
}

}  // namespace orva
