// The shared event state (see event_queue.h) and the routines that set or empty it.

#include "toolkit/window/event_queue.h"

#include <algorithm>

namespace orva {

namespace {

// Kinds reported from the start; the program turns on mouse releases and moves and field changes.
constexpr std::array<int, 9> kEnabledAtStart = {EvKey,    EvMenu,  EvButton, EvMouseDown,   EvExpose,
                                                EvResize, EvClose, EvTimer,  EvEditorNotice};

// Kind k lives at index k - 1, so kind 14 sets enabled[13]; kinds missing from the list keep 0.
EventState freshState() {
  EventState fresh;
  for (const int kind : kEnabledAtStart) fresh.enabled[static_cast<std::size_t>(kind - 1)] = 1;
  return fresh;
}

}  // namespace

EventState& eventState() {
  // Built on the first call, so no caller can reach the state before freshState has filled the
  // enable table.
  static EventState events = freshState();
  return events;
}

void WEventEnable(int kind, int flag) { YYEventEnableSet(kind, flag); }

void YYEventEnableSet(int kind, int flag) {
  if (kind < 1 || kind > kEventKinds) return;
  // Any nonzero flag is stored as 1. The range test above also keeps kind 0 from becoming a huge
  // unsigned index.
  eventState().enabled[static_cast<std::size_t>(kind - 1)] = flag != 0 ? 1 : 0;
}

void YYEventEnableGet(int kind, int& flag) {
  flag = (kind < 1 || kind > kEventKinds) ? 0 : eventState().enabled[static_cast<std::size_t>(kind - 1)];
}

bool takeEscapeKey() {
  constexpr int kEscape = 27;
  auto& queue = eventState().queue;
  // Finds the oldest Escape, whatever its window; a second one stays queued and needs another
  // call.
  const auto escape = std::find_if(queue.begin(), queue.end(),
                                   [](const PumpedEvent& e) { return e.kind == EvKey && e.value1 == kEscape; });
  if (escape == queue.end()) return false;
  queue.erase(escape);
  return true;
}

bool eventWaiting(int kind, int window) {
  const auto& queue = eventState().queue;
  // Looks at the queue alone: an expose or resize deferred in a pending slot does not count.
  return std::any_of(queue.begin(), queue.end(), [&](const PumpedEvent& e) { return e.kind == kind && e.window == window; });
}

void resetEventState() {
  // The assignment below replaces the whole state, so the hook is saved first and put back after
  // it.
  const UserUnitsHook hook = eventState().userUnits;
  eventState() = freshState();
  eventState().userUnits = hook;
  installWindowInputSink();
}

void queueEvent(int kind, const EventRecord& event) {
  // The braces fill PumpedEvent in member order, so members reordered there must be reordered here
  // too.
  eventState().queue.push_back({kind, event.Value1, event.Value2, event.Origin, event.Field, event.PixelX,
                                event.PixelY, event.Window, event.Time});
}

void clearEvents() {
  eventState().queue.clear();
  eventState().pending = {};
}

void dropWindowEvents(int window) {
  if (window < kRootWindow || window > kLastWindow) return;
  eventState().pending[static_cast<std::size_t>(window)] = PumpedEvent{};
  // Origin 0 limits the removal to the window's own events; a waiting expose with origin 1 stays
  // queued.
  std::erase_if(eventState().queue, [window](const PumpedEvent& waiting) {
    return waiting.window == window && waiting.origin == 0 && (waiting.kind == EvExpose || waiting.kind == EvResize);
  });
}

int waitingEventCount() {
  const auto& pending = eventState().pending;
  // An empty slot has kind 0, so the test on kind counts just the occupied ones.
  return static_cast<int>(eventState().queue.size()) +
         static_cast<int>(std::count_if(pending.begin(), pending.end(), [](const PumpedEvent& slot) { return slot.kind > 0; }));
}

void setUserUnitsHook(UserUnitsHook hook) { eventState().userUnits = hook; }

}  // namespace orva
