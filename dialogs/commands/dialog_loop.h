#pragma once
// The loop of a dialog shown semi-modeless whose caller waits on its events (WEventWait), so that
// labels and greying can follow the choices and values be checked while the dialog stays open.

#include "base/function_ref.h"
#include "toolkit/core/event_record.h"

namespace orva {

// The loop beneath the others: shows the loaded dialog semi-modeless at (x, y) (screen pixels, -1
// the toolkit's default place) with field-change and push-button messages on, and hands each event
// of the dialog (kind and record, the dialog current) to handle until it answers true. Messages of
// other windows are passed over. Afterwards push-button messages are as they were before, and the
// dialog is current and hidden.
void runDialogEvents(int dialog, int x, int y, FunctionRef<bool(int, const EventRecord&)> handle);

// Shows the loaded, filled dialog semi-modeless at the toolkit's default place with field-change
// and push-button messages on, and waits: every field change of the dialog runs changed (the dialog
// current); OK runs accepted (the dialog current), and ends the loop with the cancel flag cleared
// when it answers true; Cancel (or the close box) sets the flag and ends it. Messages of other
// windows are passed over. Afterwards push-button messages are as they were before (field-change
// messages stay on), and the dialog is current and hidden; the caller unloads it or keeps it.
void runDialogLoop(int dialog, FunctionRef<void()> changed, FunctionRef<bool()> accepted, bool& cancel);

// The same loop for a dialog with push buttons of its own: each one but OK and Cancel runs pressed
// with its identifier (the dialog current).
void runDialogLoop(int dialog, FunctionRef<void()> changed, FunctionRef<void(int)> pressed,
                   FunctionRef<bool()> accepted, bool& cancel);

}  // namespace orva
