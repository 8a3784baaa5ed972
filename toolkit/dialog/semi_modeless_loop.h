#pragma once
// The loop of a dialog shown semi-modeless whose caller waits on its events (WEventWait).

#include "base/function_ref.h"
#include "toolkit/core/event_record.h"

namespace orva {

// Shows the loaded dialog semi-modeless at (x, y) (screen pixels, -1 the toolkit's default place)
// with the focus on focusField (0: the first one Tab reaches) and field-change and push-button
// messages on, and hands each event of the dialog (kind and record, the dialog current) to handle
// until it answers true. Messages of other windows are passed over. Afterwards push-button
// messages are as they were before (field-change messages stay on), and the dialog is current and
// hidden.
void runSemiModelessDialog(int dialog, int x, int y, int focusField, FunctionRef<bool(int, const EventRecord&)> handle);

}  // namespace orva
