/*
 * Turns the platform's window input into event records and hands them out one at a time, blocking
 * or by polling. The input sink, installed by the first wait, poll or reset, builds a record and
 * posts it if its kind is enabled. A post goes to the queue, except that an expose or resize
 * arriving outside a pump goes to its window's pending slot. A wait or poll looks at the slots
 * before the queue and works out relative and user units only on delivery. All of this shares one
 * state object, whose pumping flag decides between queue and slot.
 */
#include "toolkit/window/events.h"

#include "platform/clock.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/native_window.h"
#include "toolkit/window/menu_help.h"
#include "toolkit/window/window_table.h"

#include <array>
#include <deque>

namespace orva {

namespace {

// Windows virtual-key codes that the key-code table names.
constexpr int kVkTab = 0x09, kVkClear = 0x0C, kVkShift = 0x10, kVkControl = 0x11, kVkAlt = 0x12,
              kVkPause = 0x13, kVkCapsLock = 0x14, kVkPageUp = 0x21, kVkPageDown = 0x22, kVkEnd = 0x23,
              kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28,
              kVkSelect = 0x29, kVkPrintScreen = 0x2C, kVkInsert = 0x2D, kVkDelete = 0x2E,
              kVkNumpad0 = 0x60, kVkNumpad4 = 0x64, kVkNumpad5 = 0x65, kVkNumpad6 = 0x66,
              kVkNumpad9 = 0x69, kVkMultiply = 0x6A, kVkAdd = 0x6B, kVkSeparator = 0x6C,
              kVkSubtract = 0x6D, kVkDecimal = 0x6E, kVkDivide = 0x6F, kVkF1 = 0x70, kVkF20 = 0x83,
              kVkNumLock = 0x90, kVkScrollLock = 0x91;
// The offsets are 20 apart because there are 20 function keys: plain ones give 301..320, Shift
// 321..340 and Ctrl 341..360, without overlap. For arrow keys they merely select a smaller step.
constexpr int kShiftOffset = 20;
constexpr int kCtrlOffset = 40;
constexpr int kRelativeUnits = 9999;
// Pending slots: one per window, then a field change and a graphic-field expose of a dialog.
constexpr int kPendingSlots = kWindowSlots + 2;

// One entry of the queue or of a pending slot. The record still holds raw pixel words until
// deliver completes it, unless complete is set.
struct Waiting {
  int kind = 0;  // 0 empty
  EventRecord record;
  bool complete = false;  // queued by queueEvent: delivered as it is
};

struct EventState {
  // Indexed by kind - 1 and holding 0 or 1.
  std::array<int, kEventKinds> enabled{};
  std::deque<Waiting> queue;
  std::array<Waiting, kPendingSlots> pending;
  bool pumping = false;  // inside a wait or poll, handling Qt's events
  UserUnitsHook userUnits = nullptr;
};

// Kinds reported from the start; the program turns on mouse releases and moves and field changes.
constexpr int kEditorNotice = 14;
constexpr std::array<int, 9> kEnabledAtStart = {EvKey,    EvMenu,  EvButton, EvMouseDown,  EvExpose,
                                                EvResize, EvClose, EvTimer,  kEditorNotice};

EventState freshState() {
  EventState fresh;
  for (const int kind : kEnabledAtStart) fresh.enabled[static_cast<std::size_t>(kind - 1)] = 1;
  return fresh;
}

EventState& state() {
  static EventState events = freshState();
  return events;
}

// Goes through the public getter, so a kind outside 1..16 counts as switched off instead of
// indexing past the table.
bool kindEnabled(int kind) {
  int flag = 0;
  YYEventEnableGet(kind, flag);
  return flag != 0;
}

// A record with every word of a kind without position set to -1.
EventRecord blankRecord(int window, int time) {
  EventRecord record;
  record.Window = window;
  record.Time = time;
  return record;
}

// The keys that keyValue turns into 0, and receive then drops, when they come neither from the
// keypad nor with a character.
bool isModifierKey(int virtualKey) {
  switch (virtualKey) {
    case kVkShift:
    case kVkControl:
    case kVkAlt:
    case kVkPause:
    case kVkCapsLock:
    case kVkNumLock:
    case kVkScrollLock: return true;
    default: return false;
  }
}

// Value 1 of a key event: keypad keys and Shift+Tab as key codes, else the character typed, else
// the key code with the modifier offset; 0 for keys that are not reported.
int keyValue(const platform::WindowInput& input) {
  // Tested before the character, so keypad 0 gives 280 even if it typed a digit. Shift and Ctrl
  // make no difference here.
  if (input.keypad) return YYKeyCode(input.virtualKey, 0);
  // Must come before the character test, or a tab character sent along would hide the Shift and
  // give 9 instead of 274.
  if (input.virtualKey == kVkTab && input.shift && !input.ctrl) return YYKeyCode(kVkTab, kShiftOffset);
  if (input.character != 0) return input.character;
  if (isModifierKey(input.virtualKey)) return 0;
  // Ctrl wins when both modifiers are down: Ctrl+Shift+F1 gives 301 + 40 = 341.
  const int offset = input.ctrl ? kCtrlOffset : (input.shift ? kShiftOffset : 0);
  return YYKeyCode(input.virtualKey, offset);
}

// Puts an expose or resize of a window into its pending slot: a resize replaces what the slot
// holds, an expose never replaces a resize.
void deferToSlot(int kind, const EventRecord& record) {
  // The window number is used as the index unchecked, so it must be a valid window. A second
  // expose overwrites the first; no area is lost, since takePending widens a deferred expose to
  // the whole client area.
  Waiting& slot = state().pending[static_cast<std::size_t>(record.Window)];
  if (kind == EvExpose && slot.kind == EvResize) return;
  slot.kind = kind;
  slot.record = record;
  slot.complete = false;
}

bool resizeQueuedFor(int window) {
  for (const Waiting& waiting : state().queue) {
    if (waiting.kind == EvResize && waiting.record.Window == window) return true;
  }
  return false;
}

// The single gate for platform input: a disabled kind is dropped here, before it can take up a
// slot or a queue place. Callers pass deferrable as true just for exposes and resizes.
void post(int kind, const EventRecord& record, bool deferrable) {
  if (!kindEnabled(kind)) return;
  if (deferrable && !state().pumping) {
    deferToSlot(kind, record);
    return;
  }
  // Only this order is merged. A resize that follows a queued expose is added behind it, and both
  // are delivered.
  if (kind == EvExpose && resizeQueuedFor(record.Window)) return;  // a resize wins over a repaint
  state().queue.push_back({kind, record, false});
}

void windowResized(int window, const platform::WindowInput& input) {
  WindowTable& table = windowTable();
  // The current window's stored size and the graphics device are brought up to date first, even if
  // the event is then held back because the window is hidden or the kind is off.
  if (window == table.current) {
    table.currentWidth = input.width;
    table.currentHeight = input.height;
    YYDeviceResize(1, window, input.width, input.height);
  }
  // The open test must come first, as the slot's native window is used right after it.
  if (!windowIsOpen(window) || windowSlot(window).native->state() == platform::kStateHidden) return;
  EventRecord record = blankRecord(window, platform::tickCount());
  record.Value1 = input.width;
  record.Value2 = input.height;
  record.Origin = 0;
  record.PixelWidth = input.width;
  record.PixelHeight = input.height;
  post(EvResize, record, true);
}

// Runs for each platform input, during a pump or outside one. Menu hover and close act on the
// status bar at once and never become events.
void receive(int window, const platform::WindowInput& input) {
  using Input = platform::WindowInput;
  // An input time of 0 means none was given, so the clock is read instead.
  const int time = input.time != 0 ? input.time : platform::tickCount();
  EventRecord record = blankRecord(window, time);
  switch (input.type) {
    case Input::MousePress:
    case Input::Wheel:
    case Input::MouseRelease:
    case Input::MouseMove: {
      // A move has no button, so its first value is -1.
      record.Value1 = input.type == Input::MouseMove ? -1 : input.button;
      record.Value2 = input.modifiers;
      record.Origin = 0;
      record.PixelX = input.x;
      record.PixelY = input.y;
      // A wheel step is reported as a button press; the button number in Value1 is what can tell
      // them apart.
      const int kind = input.type == Input::MouseRelease ? EvMouseUp
                       : input.type == Input::MouseMove  ? EvMouseMove
                                                         : EvMouseDown;
      post(kind, record, false);
      return;
    }
    case Input::Key:
      record.Value1 = keyValue(input);
      // A key with no code is dropped here, so a lone Shift does not end a wait.
      if (record.Value1 == 0) return;
      record.Origin = 0;
      record.PixelX = input.x;
      record.PixelY = input.y;
      post(EvKey, record, false);
      return;
    case Input::Expose:
      // The values hold the size in pixels for now; finish replaces them with extents in relative
      // units.
      record.Value1 = input.width;
      record.Value2 = input.height;
      record.Origin = 0;
      record.PixelX = input.x;
      record.PixelY = input.y;
      record.PixelWidth = input.width;
      record.PixelHeight = input.height;
      post(EvExpose, record, true);
      return;
    case Input::Resize: windowResized(window, input); return;
    case Input::Close: post(EvClose, record, false); return;
    case Input::Command:
      record.Value1 = input.command;
      post(EvMenu, record, false);
      return;
    case Input::MenuHover: showMenuHelp(window, input.command); return;
    case Input::MenuClosed: endMenuHelp(window); return;
  }
}

void installSink() {
  // The initialiser of a local static runs once, so repeated calls from waits, polls and resets
  // set the sink a single time.
  static const bool installed = [] {
    platform::setWindowInputSink(receive);
    return true;
  }();
  (void)installed;
}

// The first pending slot whose window is still open (an expose then covers the whole client
// area), else a dialog slot.
bool takePending(Waiting& taken) {
  // Goes by slot number, not by arrival: window 0 is served before window 3 even if 3 was deferred
  // first.
  for (int k = 0; k < kPendingSlots; ++k) {
    Waiting& slot = state().pending[static_cast<std::size_t>(k)];
    if (slot.kind <= 0) continue;
    const bool windowSlotK = k <= kLastWindow;
    // The window closed while its event waited, so the event is discarded and the search goes on.
    if (windowSlotK && !windowIsOpen(k)) {
      slot = Waiting{};
      continue;
    }
    taken = slot;
    slot = Waiting{};
    // The slot kept just the last of the deferred exposes, so the area is widened to cover the
    // earlier ones too. The size is read now, in case the window changed meanwhile.
    if (windowSlotK && taken.kind == EvExpose) {
      const platform::NativeWindow& window = *windowSlot(k).native;
      taken.record.PixelX = 0;
      taken.record.PixelY = 0;
      taken.record.PixelWidth = taken.record.Value1 = window.clientWidth();
      taken.record.PixelHeight = taken.record.Value2 = window.clientHeight();
    }
    return true;
  }
  return false;
}

// Takes the next queued event; an expose or resize makes its window's pending slot redundant
// (an expose then covers the whole client area when the slot held one too).
bool takeQueued(Waiting& taken) {
  if (state().queue.empty()) return false;
  taken = state().queue.front();
  state().queue.pop_front();
  const int window = taken.record.Window;
  // Records from queueEvent are left out, so scripted input comes back unaltered. The open test
  // protects both the slot index and the native window.
  if (!taken.complete && (taken.kind == EvExpose || taken.kind == EvResize) && windowIsOpen(window)) {
    Waiting& slot = state().pending[static_cast<std::size_t>(window)];
    // Two exposes become one of the full client area, which covers both.
    if (taken.kind == EvExpose && slot.kind == EvExpose) {
      taken.record.PixelX = taken.record.PixelY = 0;
      taken.record.PixelWidth = taken.record.Value1 = windowSlot(window).native->clientWidth();
      taken.record.PixelHeight = taken.record.Value2 = windowSlot(window).native->clientHeight();
    }
    if (slot.kind == EvExpose || slot.kind == EvResize) slot = Waiting{};
  }
  return true;
}

void toUserUnits(int window, float x, float y, float& userX, float& userY) {
  if (state().userUnits != nullptr) {
    state().userUnits(window, x, y, userX, userY);
  } else {
    userX = x;
    userY = y;
  }
}

// Completes a record from its pixel words: relative units, user units, expose and resize sizes.
void finish(int kind, EventRecord& record) {
  // Raw pixels serve as the default; they stay for a closed window and for kinds without a case of
  // their own below.
  record.RelativeX = record.PixelX;
  record.RelativeY = record.PixelY;
  const int window = record.Window;
  if (!windowIsOpen(window)) return;
  const int width = windowSlot(window).native->clientWidth();
  const int height = windowSlot(window).native->clientHeight();
  switch (kind) {
    case EvKey:
    case EvMouseDown:
    case EvMouseUp:
    case EvMouseMove:
      // Half a pixel is added to hit the pixel centre, and y is flipped to count upwards: in a
      // window 100 high, row 0 becomes 99.5 and row 99 becomes 0.5.
      toUserUnits(window, static_cast<float>(record.PixelX) + 0.5F,
                  static_cast<float>(height - 1 - record.PixelY) + 0.5F, record.UserX, record.UserY);
      record.RelativeX = pixelsToRelative(record.PixelX, width);
      record.RelativeY = pixelsToRelative(record.PixelY, height);
      return;
    case EvExpose: {
      const int x = record.PixelX;
      const int y = record.PixelY;
      const int w = record.PixelWidth;
      const int h = record.PixelHeight;
      toUserUnits(window, static_cast<float>(x) + 0.5F, static_cast<float>(height - 1 - y) + 0.5F, record.UserX,
                  record.UserY);
      toUserUnits(window, static_cast<float>(w) + 0.5F, static_cast<float>(h) + 0.5F, record.ExposeWidth,
                  record.ExposeHeight);
      record.RelativeX = pixelsToRelative(x, width);
      record.RelativeY = pixelsToRelative(y, height);
      // The extent runs from the first pixel to the last, hence the - 1. A full expose 100 pixels
      // wide goes from 49 to 9949, giving 9900.
      record.Value1 = pixelsToRelative(x + w - 1, width) - record.RelativeX;
      record.Value2 = pixelsToRelative(y + h - 1, height) - record.RelativeY;
      return;
    }
    case EvResize:
      // For a resize the values stay in pixels: they are the new client size.
      record.PixelWidth = record.Value1;
      record.PixelHeight = record.Value2;
      return;
    default: return;
  }
}

void deliver(const Waiting& taken, int& kind, EventRecord& event) {
  kind = taken.kind;
  event = taken.record;
  if (!taken.complete) finish(kind, event);
}

}  // namespace

int pixelsToRelative(int p, int w) {
  // Keeps a width of 0 from dividing by zero; a width of 1 gives 0 as well.
  if (w < 2) return 0;
  // Takes the pixel's centre: p = 50 of w = 100 gives 101 * 9999 / 200 = 5049. The 64-bit product
  // cannot overflow for int arguments.
  return static_cast<int>((2LL * p + 1) * kRelativeUnits / (2LL * w));
}

// Maps 0 to the first pixel and 9999 to pixel w - 1, rounding down. It is not an exact inverse:
// 5049 across 100 pixels gives 49, though pixel 50 produced it.
int relativeToPixels(int r, int w) { return static_cast<int>(static_cast<long long>(w - 1) * r / kRelativeUnits); }

void WEventWait(int& kind, EventRecord& event) {
  installSink();
  Waiting taken;
  if (takePending(taken)) {
    deliver(taken, kind, event);
    return;
  }
  platform::ensureGuiApplication();
  // While this is set, exposes and resizes go to the queue, which the loop below watches. In a
  // pending slot they would not end the wait.
  state().pumping = true;
  while (!takeQueued(taken)) platform::waitForEvents();
  state().pumping = false;
  deliver(taken, kind, event);
}

void WEventPoll(int& kind, EventRecord& event) {
  installSink();
  Waiting taken;
  bool found = takePending(taken);
  // The platform's input is handled only when nothing waits already, so a poll first works off the
  // queue, one event per call.
  if (!found && state().queue.empty()) {
    state().pumping = true;
    platform::processPendingEvents();
    state().pumping = false;
  }
  if (!found) found = takeQueued(taken);
  if (found) {
    deliver(taken, kind, event);
    return;
  }
  // No event: the words set here become -1, while the pixel sizes, user units and expose sizes
  // keep what the caller's record held.
  kind = EvNone;
  event.Window = event.Value1 = event.Value2 = event.Origin = event.Field = -1;
  event.RelativeX = event.RelativeY = -1;
  event.Time = event.PixelX = event.PixelY = -1;
}

void WEventEnable(int kind, int flag) { YYEventEnableSet(kind, flag); }

void YYEventEnableSet(int kind, int flag) {
  if (kind < 1 || kind > kEventKinds) return;
  state().enabled[static_cast<std::size_t>(kind - 1)] = flag != 0 ? 1 : 0;
}

void YYEventEnableGet(int kind, int& flag) {
  flag = (kind < 1 || kind > kEventKinds) ? 0 : state().enabled[static_cast<std::size_t>(kind - 1)];
}

void resetEventState() {
  // Saved because the assignment below would otherwise clear the hook with the rest of the state.
  const UserUnitsHook hook = state().userUnits;
  state() = freshState();
  state().userUnits = hook;
  installSink();
}

int YYKeyCode(int virtualKey, int offset) {
  // Arrow keys move by 4 with Shift and 8 with Ctrl rather than by the offset itself: Ctrl+Down
  // gives 259 + 8 = 267.
  const int arrowStep = offset == kCtrlOffset ? 8 : (offset == kShiftOffset ? 4 : 0);
  switch (virtualKey) {
    case kVkUp: return 258 + arrowStep;
    case kVkDown: return 259 + arrowStep;
    case kVkRight: return 260 + arrowStep;
    case kVkLeft: return 261 + arrowStep;
    case kVkPageUp: return 262;
    case kVkPageDown: return 263;
    case kVkHome:
    case kVkSelect: return 270;
    case kVkEnd: return 271;
    case kVkInsert: return 272;
    case kVkDelete: return 273;
    case kVkTab: return offset == kShiftOffset ? 274 : 9;
    case kVkClear:
    case kVkNumpad5: return 285;
    case kVkSubtract: return 290;
    case kVkDecimal: return 291;
    case kVkAdd:
    case kVkSeparator: return 292;
    case kVkDivide: return 293;
    case kVkMultiply: return 294;
    case kVkPrintScreen: return 300;
    default: break;
  }
  // Keypad 0..4 give 280..284; with 285 for keypad 5 above and 286..289 below, the ten digits form
  // one run.
  if (virtualKey >= kVkNumpad0 && virtualKey <= kVkNumpad4) return 280 + (virtualKey - kVkNumpad0);
  if (virtualKey >= kVkNumpad6 && virtualKey <= kVkNumpad9) return 286 + (virtualKey - kVkNumpad6);
  if (virtualKey >= kVkF1 && virtualKey <= kVkF20) return 301 + (virtualKey - kVkF1) + offset;
  // Any other key keeps its virtual-key code, and the offset is ignored.
  return virtualKey;
}

void YYTickCount(int& ticks) { ticks = platform::tickCount(); }

// Skips the enable table and the pending slots. The complete mark makes delivery hand back the
// record exactly as given.
void queueEvent(int kind, const EventRecord& event) { state().queue.push_back({kind, event, true}); }

void clearEvents() {
  state().queue.clear();
  state().pending = {};
}

void dropWindowEvents(int window) {
  if (window < kRootWindow || window > kLastWindow) return;
  state().pending[static_cast<std::size_t>(window)] = Waiting{};
  std::erase_if(state().queue, [window](const Waiting& waiting) {
    // Scripted records stay even for this window, because they are marked complete.
    return !waiting.complete && waiting.record.Window == window &&
           (waiting.kind == EvExpose || waiting.kind == EvResize);
  });
}

int waitingEventCount() {
  int count = static_cast<int>(state().queue.size());
  for (const Waiting& slot : state().pending) count += slot.kind > 0 ? 1 : 0;
  return count;
}

void setUserUnitsHook(UserUnitsHook hook) { state().userUnits = hook; }

}  // namespace orva
