#pragma once
// The toolkit's event stream: window input turned into message kinds with their EventRecord,
// read blocking (WEventWait) or without waiting (WEventPoll, toolkit/core/event_poll.h).
//
// Qt may hand over several input messages in one pass of its loop, so converted events wait in
// order in a queue. An expose or resize that happens outside a wait (the program resizing or
// showing a window while it is busy) waits in its window's pending slot and is delivered first
// at the next wait or poll; a resize is never replaced by an expose, two exposes give one of the
// whole client area.

#include "toolkit/core/event_poll.h"
#include "toolkit/core/event_record.h"

namespace orva {

inline constexpr int kEventKinds = 16;

// Blocks until an event exists and returns its kind and record (every word filled).
void WEventWait(int& kind, EventRecord& event);

// Sets the enable flag of a kind 1..16 (nonzero: reported); other kinds are ignored.
void WEventEnable(int kind, int flag);
void YYEventEnableSet(int kind, int flag);
// The flag of a kind; 0 for kinds outside 1..16.
void YYEventEnableGet(int kind, int& flag);

// Kinds 1, 2, 3, 4, 7, 8, 9, 13 and 14 on, the others off; every waiting event dropped.
void resetEventState();

// The key code of a key that typed no character (offset 0, 20 with Shift, 40 with Ctrl).
int YYKeyCode(int virtualKey, int offset);

// Milliseconds of a monotonic clock, never negative.
void YYTickCount(int& ticks);

// Queues a complete event behind those waiting; used by tests and unattended runs to script
// input, and by the dialog layer for its push-button, field and tab events.
void queueEvent(int kind, const EventRecord& event);
// Drops every queued and pending event.
void clearEvents();
// Drops the waiting expose and resize events of a window (when it is made or closed).
void dropWindowEvents(int window);
// Events waiting in the queue and the pending slots.
int waitingEventCount();

// Hook of the graphics layer: converts a pixel position (pixel centres, y counted upwards) of a
// window's surface into its current user units. Without one, user units are those pixels.
using UserUnitsHook = void (*)(int window, float x, float y, float& userX, float& userY);
void setUserUnitsHook(UserUnitsHook hook);

// Relative units 0..9999 of pixel p across w pixels, and back.
int pixelsToRelative(int p, int w);
int relativeToPixels(int r, int w);

}  // namespace orva
