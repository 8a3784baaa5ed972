// Recording events: WEventPost for windows, and the platform's window input turned into posts.

#include "platform/clock.h"
#include "platform/qt/native_window.h"
#include "toolkit/window/event_queue.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menu_help.h"
#include "toolkit/window/window_frames.h"

#include <algorithm>

namespace orva {

namespace {

// Windows virtual-key codes that are never reported, or reported specially.
constexpr int kVkShift = 0x10, kVkControl = 0x11, kVkAlt = 0x12, kVkPause = 0x13,
                 kVkCapsLock = 0x14, kVkNumLock = 0x90, kVkScrollLock = 0x91;
constexpr int kShiftCodes = 20;
constexpr int kCtrlCodes = 40;
constexpr int kMinimised = 1;

// The time of the input message being handled (ms), 0 outside one.
int& messageTime() {
  static int time = 0;
  return time;
}

bool sameSource(const PumpedEvent& a, const PumpedEvent& b) {
  return a.window == b.window && a.origin == b.origin && a.field == b.field;
}

// An expose or resize that happens outside a wait waits in its pending slot: a resize replaces
// what the slot holds, an expose never replaces a resize.
void defer(std::size_t slotIndex, const PumpedEvent& event) {
  PumpedEvent& slot = eventState().pending[slotIndex];
  if (event.kind == EvExpose && slot.kind == EvResize && sameSource(slot, event)) return;
  slot = event;
}

// Queues a ready event. In one wait a resize replaces the exposes of its window or field that are
// still queued, and an expose behind a queued resize of the same source is dropped.
void enqueue(const PumpedEvent& event) {
  auto& queue = eventState().queue;
  const auto sameSourceOf = [&event](int kind) {
    return [&event, kind](const PumpedEvent& waiting) { return waiting.kind == kind && sameSource(waiting, event); };
  };
  if (event.kind == EvExpose && std::any_of(queue.begin(), queue.end(), sameSourceOf(EvResize))) return;
  if (event.kind == EvResize) std::erase_if(queue, sameSourceOf(EvExpose));
  queue.push_back(event);
}

int keyValue(int extra, int first) {
  if (extra == 0) return first;
  if (first > kKeyCtrlOffset) return YYKeyCode(first - kKeyCtrlOffset, kCtrlCodes);
  if (first > kKeyShiftOffset) return YYKeyCode(first - kKeyShiftOffset, kShiftCodes);
  return YYKeyCode(first, 0);
}

// A resize of a window: the current size and the drawing surface follow at once; a window that is
// not shown gives no event.
bool windowResizeIsReported(int window, int width, int height) {
  fitCombinedDialog(window, width, height);
  windowResized(window, width, height);
  return windowIsOpen(window) && windowSlot(window).native->state() != platform::kStateHidden;
}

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

// A key as WEventPost takes it: keypad keys and Shift+Tab as key codes, else the character typed,
// else the key with its modifier offset. False for keys that are not reported.
bool keyArguments(const platform::WindowInput& input, int& extra, int& first) {
  extra = 1;
  if (input.keypad) {
    first = input.virtualKey;
  } else if (input.virtualKey == kVkTab && input.shift && !input.ctrl) {
    first = kVkTab + kKeyShiftOffset;
  } else if (input.character != 0) {
    extra = 0;
    first = input.character;
  } else if (isModifierKey(input.virtualKey)) {
    return false;
  } else {
    first = input.virtualKey + (input.ctrl ? kKeyCtrlOffset : (input.shift ? kKeyShiftOffset : 0));
  }
  return true;
}

void postInput(int window, const platform::WindowInput& input) {
  using Input = platform::WindowInput;
  const int position = packPosition(input.x, input.y);
  switch (input.type) {
    case Input::MousePress:
    case Input::Wheel: WEventPost(EvMouseDown, input.button, input.modifiers, position, window); return;
    case Input::MouseRelease: WEventPost(EvMouseUp, input.button, input.modifiers, position, window); return;
    case Input::MouseMove: WEventPost(EvMouseMove, 0, input.modifiers, position, window); return;
    case Input::Key: {
      int extra = 0;
      int first = 0;
      if (keyArguments(input, extra, first)) WEventPost(EvKey, extra, first, position, window);
      return;
    }
    case Input::Expose: WEventPost(EvExpose, 0, position, packPosition(input.width, input.height), window); return;
    case Input::Resize: WEventPost(EvResize, 0, 0, packPosition(input.width, input.height), window); return;
    case Input::Close: WEventPost(EvClose, 0, 0, 0, window); return;
    case Input::Command: WEventPost(EvMenu, 0, input.command, 0, window); return;
    case Input::MenuHover: showMenuHelp(window, input.command); return;
    case Input::MenuClosed: endMenuHelp(window); return;
    case Input::MenuOpening: return;
  }
}

// A special window's procedure sees its window's input first.
bool procedureTakes(int window, const platform::WindowInput& input) {
  return windowIsOpen(window) && windowSlot(window).procedure != nullptr && windowSlot(window).procedure->handle(input);
}

void receive(int window, const platform::WindowInput& input) {
  messageTime() = input.time != 0 ? input.time : platform::tickCount();
  if (!procedureTakes(window, input)) postInput(window, input);
  messageTime() = 0;
}

}  // namespace

int postTime() { return messageTime() != 0 ? messageTime() : platform::tickCount(); }

bool kindEnabled(int kind) {
  int flag = 0;
  YYEventEnableGet(kind > kGraphicFieldKinds ? kind - kGraphicFieldKinds : kind, flag);
  return flag != 0;
}

void storeEvent(const PumpedEvent& event, std::size_t slotIndex) {
  const bool deferrable = event.kind == EvExpose || event.kind == EvResize;
  if (deferrable && !eventState().pumping) {
    defer(slotIndex, event);
  } else {
    enqueue(event);
  }
}

int identifierOf(int first) { return static_cast<int>(static_cast<unsigned int>(first) & 0xFFFFu); }

void setEventPosition(PumpedEvent& event, int packed) {
  event.pixelX = lowHalf(packed);
  event.pixelY = highHalf(packed);
}

int packPosition(int low, int high) {
  return static_cast<int>((static_cast<unsigned int>(high) << 16) | (static_cast<unsigned int>(low) & 0xFFFFu));
}

int lowHalf(int packed) { return static_cast<short>(static_cast<unsigned int>(packed) & 0xFFFFu); }

int highHalf(int packed) { return static_cast<short>(static_cast<unsigned int>(packed) >> 16); }

void WEventPost(int kind, int extra, int first, int second, int window) {
  if (!kindEnabled(kind) || window < kRootWindow || window > kLastWindow) return;
  PumpedEvent event;
  event.kind = kind;
  event.window = window;
  event.time = postTime();
  switch (kind) {
    case EvKey:
      event.value1 = keyValue(extra, first);
      event.origin = 0;
      setEventPosition(event, second);
      break;
    case EvMenu:
    case EvTimer: event.value1 = kind == EvMenu ? identifierOf(first) : first; break;
    case EvMouseDown:
    case EvMouseUp:
    case EvMouseMove:
    case EvDoubleClick:
      event.value1 = kind == EvMouseMove ? -1 : extra;
      event.value2 = first;
      event.origin = 0;
      setEventPosition(event, second);
      break;
    case EvExpose:
      if (windowHasCombinedDialog(window)) return;  // its dialog covers the client area
      event.value1 = lowHalf(second);
      event.value2 = highHalf(second);
      event.origin = 0;
      setEventPosition(event, first);
      break;
    case EvResize:
      if (first == kMinimised) return;
      event.value1 = lowHalf(second);
      event.value2 = highHalf(second);
      event.origin = 0;
      if (!windowResizeIsReported(window, event.value1, event.value2)) return;
      break;
    case EvClose:
    case EvEditorNotice: break;
    case EvBitmapView:
      event.value1 = first;
      event.value2 = second;
      break;
    case EvFrameClick: event.value1 = extra; break;
    default: return;
  }
  storeEvent(event, static_cast<std::size_t>(window));
}

void installWindowInputSink() {
  static const bool installed = [] {
    platform::setWindowInputSink(receive);
    return true;
  }();
  (void)installed;
}

}  // namespace orva
