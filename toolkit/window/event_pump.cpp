// Taking events out: the two pumps, and the wait and poll built on them.

#include "platform/qt/gui_application.h"
#include "toolkit/core/help_openers.h"
#include "toolkit/window/event_queue.h"
#include "toolkit/window/events.h"

namespace orva {

namespace {

WaitInputHook& waitInputHook() {
  static WaitInputHook hook = nullptr;
  return hook;
}

// The script's input at a wait, with what Qt does about it handled; true when there was some.
bool scriptedInputPut() {
  if (waitInputHook() == nullptr || !waitInputHook()()) return false;
  platform::processPendingEvents();
  return true;
}

// The help openers that ended with a failure meanwhile are told between messages, as a handler
// would tell them (the input given to a box is not the wait's); true when one was, so that what
// came in meanwhile is taken first.
bool tellEndedHelpOpeners() {
  eventState().pumping = false;
  const bool told = YYTellEndedHelpOpeners();
  eventState().pumping = true;
  return told;
}

// An expose of a whole client area.
void exposeWholeClient(PumpedEvent& event) {
  const platform::NativeWindow& window = *windowSlot(event.window).native;
  event.pixelX = 0;
  event.pixelY = 0;
  event.value1 = window.clientWidth();
  event.value2 = window.clientHeight();
}

// The first pending slot whose window is still open (an expose then covers the whole client
// area), else the field-change and graphic-field slots as stored.
bool takePending(PumpedEvent& taken) {
  for (int k = 0; k < kPendingSlots; ++k) {
    PumpedEvent& slot = eventState().pending[static_cast<std::size_t>(k)];
    if (slot.kind <= 0) continue;
    const bool ofWindow = k <= kLastWindow;
    if (ofWindow && !windowIsOpen(k)) {
      slot = PumpedEvent{};
      continue;
    }
    taken = slot;
    slot = PumpedEvent{};
    if (ofWindow && taken.kind == EvExpose) exposeWholeClient(taken);
    return true;
  }
  return false;
}

// The pending slot that an expose or resize of the taken event's source would wait in; nullptr
// for other events.
PumpedEvent* slotOf(const PumpedEvent& event) {
  if (event.kind != EvExpose && event.kind != EvResize) return nullptr;
  if (event.origin == 0 && windowIsOpen(event.window)) return &eventState().pending[static_cast<std::size_t>(event.window)];
  if (event.origin == kGraphicFieldOrigin) {
    PumpedEvent& slot = eventState().pending[kGraphicFieldSlot];
    if (slot.window == event.window && slot.field == event.field) return &slot;
  }
  return nullptr;
}

// Takes the next queued event; an expose or resize delivered now makes the deferred one of its
// source redundant (an expose then covers the whole client area when the slot held one too).
bool takeQueued(PumpedEvent& taken) {
  if (eventState().queue.empty()) return false;
  taken = eventState().queue.front();
  eventState().queue.pop_front();
  if (PumpedEvent* slot = slotOf(taken)) {
    if (taken.kind == EvExpose && slot->kind == EvExpose && taken.origin == 0) exposeWholeClient(taken);
    if (slot->kind == EvExpose || slot->kind == EvResize) *slot = PumpedEvent{};
  }
  return true;
}

// The words a pump hands over, copied into the caller's record.
void copyOut(const PumpedEvent& taken, int& kind, EventRecord& event) {
  kind = taken.kind;
  event.Window = taken.window;
  event.Value1 = taken.value1;
  event.Value2 = taken.value2;
  event.Origin = taken.origin;
  event.Field = taken.field;
  event.PixelX = taken.pixelX;
  event.PixelY = taken.pixelY;
  event.Time = taken.time;
}

}  // namespace

void WEventPump(PumpedEvent& event, bool& done) {
  installWindowInputSink();
  done = true;
  if (takePending(event)) return;
  platform::ensureGuiApplication();
  eventState().pumping = true;
  // What the input handled here posts straight into a pending slot (a grid's paste or clear) is
  // taken as it comes, not left until the next queued event.
  while (!takePending(event) && !takeQueued(event)) {
    if (tellEndedHelpOpeners()) continue;
    if (!scriptedInputPut()) platform::waitForEvents();
  }
  eventState().pumping = false;
}

void WEventPeekPump(PumpedEvent& event, bool& done) {
  installWindowInputSink();
  done = true;
  if (takePending(event)) return;
  if (eventState().queue.empty()) {
    eventState().pumping = true;
    platform::processPendingEvents();
    eventState().pumping = false;
  }
  if (takeQueued(event)) return;
  done = false;
  event = PumpedEvent{};
  event.kind = EvNone;
}

void setWaitInputHook(WaitInputHook hook) { waitInputHook() = hook; }

void WEventWait(int& kind, EventRecord& event) {
  PumpedEvent taken;
  bool done = false;
  WEventPump(taken, done);
  copyOut(taken, kind, event);
  WEventFinish(kind, event);
}

void WEventPoll(int& kind, EventRecord& event) {
  PumpedEvent taken;
  bool done = false;
  WEventPeekPump(taken, done);
  copyOut(taken, kind, event);
  if (done) {
    WEventFinish(kind, event);
  } else {
    event.RelativeX = event.RelativeY = -1;
  }
}

}  // namespace orva
