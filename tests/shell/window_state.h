#pragma once
// The process-wide words a window observer touches (the interrupt latch and event queue, the
// stand-ins' records, the loaded dialogs, the run-state flags), back to their start; and the user's Cancel.

#include "data/state_common.h"
#include "tests/support/program_resources.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/window/events.h"
#include "util/interrupt.h"

namespace orva::testing_support {

inline void resetWindowState() {
  clearEvents();
  PollInterrupt(1);
  releaseDialogsOfWindow(0);
  stateCommon().BatchInProgress = false;
  stateCommon().DragInProgress = false;
  stateCommon().LMODONDAT = false;
}

// Queues a push button (the progress dialog's Cancel) for the next poll.
inline void pressCancel() {
  EventRecord event;
  event.Value1 = 2;
  queueEvent(EvButton, event);
}

}  // namespace orva::testing_support
