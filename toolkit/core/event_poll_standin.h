#pragma once
// Stand-in for the toolkit's event queue until the window layer exists: WEventPoll takes events
// from a plain queue that tests (and nothing else) fill. The window layer replaces this file and
// event_poll_standin.cpp with the real queue and its scripted injection.

#include "toolkit/core/event_record.h"

namespace orva {

// Queues an event for a later WEventPoll.
void queueStandInEvent(int kind, const EventRecord& event);

// Drops every queued event.
void clearStandInEvents();

// Number of queued events.
int pendingStandInEvents();

}  // namespace orva
