#include "util/interrupt.h"

#include "toolkit/core/event_poll.h"
#include "base/logical.h"

namespace orva {
namespace {

// Set by a poll that sees a push button, cleared by a reset: remembers a stop request.
Logical InterruptLatch = kFalse;

}  // namespace

bool CheckInterrupt(int reset, int& kind, EventRecord& event) {
  if (reset != 0) {
    InterruptLatch = kFalse;
    return false;
  }
  WEventPoll(kind, event);
  if (kind == EvButton) InterruptLatch = kTrue;
  return isTrue(InterruptLatch);
}

bool PollInterrupt(int reset) {
  static int kind = EvNone;
  static EventRecord event;
  return CheckInterrupt(reset, kind, event);
}

void EndInterruptPolling() {
  // Far more than a person can queue while the last results are kept; never an endless loop.
  constexpr int kMostWaitingEvents = 10000;
  int kind = EvNone;
  EventRecord event;
  for (int k = 0; k < kMostWaitingEvents; ++k) {
    WEventPoll(kind, event);
    if (kind == EvNone) break;
  }
  InterruptLatch = kFalse;
}

int ReturnFalse() { return 0; }

}  // namespace orva
