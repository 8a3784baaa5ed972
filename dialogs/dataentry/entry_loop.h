#pragma once
// The loop of a data entry member: events are read on WEventWait until OK stores or Cancel.

#include "base/function_ref.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

// Each event first updates the frame's current cell, then goes to extra (which answers true when it
// took it: a member's own buttons and fields); of the dialog's other push buttons, OK calls store and
// ends the loop when it answers true, Cancel ends it, the rest go to the frame. Answers whether the
// loop ended by a store.
bool runEntryLoop(DataEntryFrame& frame, int dialog, FunctionRef<bool()> store,
                  FunctionRef<bool(int kind, const EventRecord& event)> extra);

}  // namespace orva
