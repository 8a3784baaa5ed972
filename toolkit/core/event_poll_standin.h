#pragma once
// Former names of the event queue's injection hook, kept for code written before the window
// layer existed; new code uses toolkit/window/events.h (queueEvent, clearEvents,
// waitingEventCount). Remove this file when nothing includes it.

#include "toolkit/window/events.h"

namespace orva {

inline void queueStandInEvent(int kind, const EventRecord& event) { queueEvent(kind, event); }
inline void clearStandInEvents() { clearEvents(); }
inline int pendingStandInEvents() { return waitingEventCount(); }

}  // namespace orva
