// Stand-in event queue behind WEventPoll (see event_poll_standin.h).

#include "toolkit/core/event_poll.h"
#include "toolkit/core/event_poll_standin.h"

#include <deque>

namespace orva {
namespace {

struct QueuedEvent {
  int kind;
  EventRecord record;
};

// Built on the first call, so it is ready even for callers that run during static initialisation.
std::deque<QueuedEvent>& queue() {
  static std::deque<QueuedEvent> events;
  return events;
}

}  // namespace

void queueStandInEvent(int kind, const EventRecord& event) { queue().push_back({kind, event}); }

void clearStandInEvents() { queue().clear(); }

int pendingStandInEvents() { return static_cast<int>(queue().size()); }

void WEventPoll(int& kind, EventRecord& event) {
  if (queue().empty()) {
    kind = EvNone;
    // The real words and the pixel sizes stay as they were, so a reused record can still show an
    // earlier event's values.
    event.Window = event.Value1 = event.Value2 = event.Origin = event.Field = -1;
    event.RelativeX = event.RelativeY = -1;
    event.Time = event.PixelX = event.PixelY = -1;
    return;
  }
  // Kind and record are copied before the pop, which destroys the front element.
  kind = queue().front().kind;
  event = queue().front().record;
  queue().pop_front();
}

}  // namespace orva
