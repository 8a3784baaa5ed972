/*
 * Holds the one table of windows that the window layer shares, and passes size changes up through
 * hooks. The table is created on first use and lives until the program ends. Callers test a number
 * with windowIsOpen before they take its slot, since the slot access checks no range. The hooks
 * start empty, and a size reported without them is either handled in the table or dropped.
 */
#include "toolkit/window/window_table.h"

namespace orva {

namespace {
DeviceResizeHook deviceResizeHook = nullptr;
WindowResizedHook windowResizedHook = nullptr;
ChildResizedHook childResizedHook = nullptr;
}  // namespace

WindowTable& windowTable() {
  static WindowTable table;
  return table;
}

bool windowIsOpen(int n) { return n >= kRootWindow && n <= kLastWindow && windowTable().slots[static_cast<std::size_t>(n)].open(); }

WindowSlot& windowSlot(int n) { return windowTable().slots[static_cast<std::size_t>(n)]; }

platform::NativeWindow* openNativeWindow(int n) { return windowIsOpen(n) ? windowSlot(n).native.get() : nullptr; }

void setDeviceResizeHook(DeviceResizeHook hook) { deviceResizeHook = hook; }

void YYDeviceResize(int deviceType, int device, int width, int height) {
  if (deviceResizeHook != nullptr) deviceResizeHook(deviceType, device, width, height);
}

void setResizedHooks(WindowResizedHook window, ChildResizedHook child) {
  windowResizedHook = window;
  childResizedHook = child;
}

// An installed hook takes over completely, so it must update the current size itself. Without one,
// only a change of the current window is recorded and passed on.
void windowResized(int window, int width, int height) {
  if (windowResizedHook != nullptr) {
    windowResizedHook(window, width, height);
    return;
  }
  WindowTable& table = windowTable();
  if (window != table.current) return;
  table.currentWidth = width;
  table.currentHeight = height;
  YYDeviceResize(1, window, width, height);
}

void childResized(int window, int child, int width, int height) {
  if (childResizedHook != nullptr) childResizedHook(window, child, width, height);
}

platform::Canvas* windowCanvas(int n) { return windowIsOpen(n) ? &windowSlot(n).native->canvas() : nullptr; }

}  // namespace orva
