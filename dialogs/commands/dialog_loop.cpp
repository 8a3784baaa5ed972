// The loop of a semi-modeless dialog (see dialog_loop.h).

#include "dialogs/commands/dialog_loop.h"

#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/semi_modeless_loop.h"

namespace orva {

// Turns the toolkit's dialog events into callbacks and a cancel flag. The form without a button
// handler passes an empty one to the full form, whose lambda sorts each event and answers true to
// end the loop.
void runDialogLoop(int dialog, FunctionRef<void()> changed, FunctionRef<bool()> accepted, bool& cancel) {
  runDialogLoop(dialog, changed, [](int) {}, accepted, cancel);
}

void runDialogEvents(int dialog, int x, int y, FunctionRef<bool(int, const EventRecord&)> handle) {
  runSemiModelessDialog(dialog, x, y, 0, handle);
}

void runDialogLoop(int dialog, FunctionRef<void()> changed, FunctionRef<void(int)> pressed,
                   FunctionRef<bool()> accepted, bool& cancel) {
  runDialogEvents(dialog, -1, -1, [&](int kind, const EventRecord& event) {
    if (kind == EvFieldChange) {
      changed();
    } else if (kind == EvButton && event.Value1 == kDialogButtonOk) {
      // A refused OK falls through to the false below, so the dialog stays open and cancel keeps
      // its value.
      if (accepted()) {
        cancel = false;
        return true;
      }
    } else if ((kind == EvButton && event.Value1 == kDialogButtonCancel) || kind == EvClose) {
      cancel = true;
      return true;
    } else if (kind == EvButton) {
      pressed(event.Value1);
    }
    return false;
  });
}

}  // namespace orva
