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

int ReturnFalse() { return 0; }

}  // namespace orva
