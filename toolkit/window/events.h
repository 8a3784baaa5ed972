#pragma once
// The toolkit's event stream: window and dialog input turned into message kinds with their
// EventRecord, read blocking (WEventWait) or without waiting (WEventPoll, toolkit/core/event_poll.h).
//
// Window and dialog code records each event with WEventPost. Qt may hand over several input
// messages in one pass of its loop, so posted events wait in order in a queue; a pump
// (WEventPump, WEventPeekPump) takes the next one out and WEventFinish completes its record. An
// expose or resize that happens outside a wait or poll (the program resizing or showing a window
// while it is busy) waits in a pending slot and is delivered first at the next wait or poll; a
// resize replaces an expose of the same window, never the other way round, and two exposes give
// one of the whole client area.

#include "toolkit/core/event_poll.h"
#include "toolkit/core/event_record.h"

namespace orva {

inline constexpr int kEventKinds = 16;
// Kinds 101..116 are the graphic-field forms of kinds 1..16, posted by dialogs.
inline constexpr int kGraphicFieldKinds = 100;
// The key-code argument of a key posted with extra 1: a virtual key plus one of these offsets.
inline constexpr int kKeyShiftOffset = 0x1000;
inline constexpr int kKeyCtrlOffset = 0x2000;
// The virtual key of the tab key.
inline constexpr int kVkTab = 0x09;
// The origin of a dialog's graphic-field events.
inline constexpr int kGraphicFieldOrigin = 1;

// Blocks until an event exists and returns its kind and record: the words the kind lists are
// filled, the others keep what they held.
void WEventWait(int& kind, EventRecord& event);

// Records an event of toolkit window 0..50, unless its kind is switched off. The arguments by kind
// (a position is packed into one argument by packPosition, client pixels):
//   1 key: extra 1 with first = a virtual key (plus kKeyShiftOffset or kKeyCtrlOffset), or extra 0
//     with first = the character typed; second = the pointer position;
//   2 menu command, 13 timer: first = the command or timer identifier;
//   4 button down, 5 up, 16 double click: extra = the button (4 and 5 the wheel); first = the
//     modifier bits; second = the position. 6 move: as 4 without a button;
//   7 expose: first = the corner, second = width and height of the area to redraw;
//   8 resize: second = the new client width and height (nothing when first is 1: minimised);
//   9 close, 14 editor notice: no arguments; 12 frame click: extra = the button;
//   15 bitmap viewer scrolled: first and second = the horizontal and vertical scroll positions.
void WEventPost(int kind, int extra, int first, int second, int window);
// The dialogs' form of WEventPost is in toolkit/dialog/dialog_event_post.h.

// The two signed 16-bit halves of a message argument, and back.
int packPosition(int low, int high);
int lowHalf(int packed);
int highHalf(int packed);

// What a pump takes out: the kind (0 none) and the words the post stored.
struct PumpedEvent {
  int kind = 0;
  int value1 = -1;
  int value2 = -1;
  int origin = -1;
  int field = -1;
  int pixelX = -1;
  int pixelY = -1;
  int window = -1;
  int time = -1;
};

// The blocking pump behind WEventWait: the pending slots first, else Qt's loop runs until an
// event is queued. done is true.
void WEventPump(PumpedEvent& event, bool& done);
// The pump behind WEventPoll: the pending slots first, else what Qt has queued is handled once;
// done is false (kind -1) when no event came of it.
void WEventPeekPump(PumpedEvent& event, bool& done);
// Completes the record of a pumped event whose words were copied into it: relative units, user
// units, and the sizes of exposes and resizes.
void WEventFinish(int kind, EventRecord& record);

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

// Scripted input at a wait, for tests and unattended runs: the dialog layer's script
// (toolkit/dialog/dialog_script.h) installs the routine. WEventWait calls it whenever no event
// waits, before it waits for one; it puts input as a person gives it and answers true when it put
// some (the wait then looks again), false when it has none (the wait then waits). None by default.
using WaitInputHook = bool (*)();
void setWaitInputHook(WaitInputHook hook);

// Queues an event behind those waiting, whatever the enable table says: its kind and the words a
// post stores (window, values, origin, field, pixel position, time); WEventFinish completes the
// rest. Used by tests and unattended runs to script input.
void queueEvent(int kind, const EventRecord& event);
// Takes the first Escape key waiting in the queue out of it; true when there was one. What waits
// for something outside the program (a print command) lets the person at the screen end the wait
// so.
bool takeEscapeKey();
// Whether an event of the kind for the window waits in the queue (it stays there).
bool eventWaiting(int kind, int window);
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

// Relative units 0..kRelativeUnits of pixel p across w pixels, and back.
inline constexpr int kRelativeUnits = 9999;
int pixelsToRelative(int p, int w);
int relativeToPixels(int r, int w);

}  // namespace orva
