#pragma once
// The event state that the post, pump and finish steps share: the enable table, the events in the
// order they came, and the pending slots of events deferred while the program was busy.

#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <array>
#include <deque>

namespace orva {

// Pending slots: 0..50 a deferred expose or resize of that window; 51 a deferred field change
// (the grid control's own slot); 52 a deferred expose or resize of a dialog's graphic field.
inline constexpr int kFieldChangeSlot = kWindowSlots;
inline constexpr int kGraphicFieldSlot = kWindowSlots + 1;
inline constexpr int kPendingSlots = kWindowSlots + 2;

struct EventState {
  std::array<int, kEventKinds> enabled{};
  std::deque<PumpedEvent> queue;
  std::array<PumpedEvent, kPendingSlots> pending{};
  bool pumping = false;  // inside a wait or poll, handling Qt's events
  UserUnitsHook userUnits = nullptr;
};

EventState& eventState();

// What WEventPost's window and dialog forms share: the time of a post (the input message being
// handled, else now); whether a kind (1..16, or a graphic-field kind 101..116) is switched on; a
// ready event stored in the queue, or deferred in its pending slot while the program is busy (an
// expose or resize); a command or button identifier (the unsigned low half of the argument); and
// a packed position as the event's pixel position.
int postTime();
bool kindEnabled(int kind);
void storeEvent(const PumpedEvent& event, std::size_t slotIndex);
int identifierOf(int first);
void setEventPosition(PumpedEvent& event, int packed);

// Routes the platform's window input to WEventPost (once).
void installWindowInputSink();

}  // namespace orva
