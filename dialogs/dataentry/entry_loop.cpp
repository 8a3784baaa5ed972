// The loop of a data entry member (see entry_loop.h).

#include "dialogs/dataentry/entry_loop.h"

#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"

namespace orva {

// Runs a dialog's events until a store succeeds or Cancel is pressed. A store that answers false
// keeps the dialog open with its entries. Showing the dialog beforehand and calling frame.end()
// afterwards are left to the caller.
bool runEntryLoop(DataEntryFrame& frame, int dialog, FunctionRef<bool()> store,
                  FunctionRef<bool(int kind, const EventRecord& event)> extra) {
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    frame.trackCell(kind, event);
    if (extra(kind, event)) continue;
    if (kind != EvButton || event.Window != dialog) continue;
    if (event.Value1 == kDialogButtonOk) {
      if (store()) return true;
      continue;
    }
    if (event.Value1 == kDialogButtonCancel) return false;
    frame.handleButton(event.Value1);
  }
}

}  // namespace orva
