#pragma once
// Taking an event without waiting, as long calculations do between their steps.

#include "toolkit/core/event_record.h"

namespace orva {

// Takes the next pending application event, removing it from the queue, and returns at once.
// When nothing is pending, kind is -1 and words 1 to 7 and 12 to 14 of the record are -1 (the
// other words keep their contents).
void WEventPoll(int& kind, EventRecord& event);

}  // namespace orva
