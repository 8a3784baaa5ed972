#include "toolkit/window/window_table.h"

namespace orva {

namespace {
DeviceResizeHook deviceResizeHook = nullptr;
}  // namespace

WindowTable& windowTable() {
  static WindowTable table;
  return table;
}

bool windowIsOpen(int n) { return n >= kRootWindow && n <= kLastWindow && windowTable().slots[static_cast<std::size_t>(n)].open(); }

WindowSlot& windowSlot(int n) { return windowTable().slots[static_cast<std::size_t>(n)]; }

void setDeviceResizeHook(DeviceResizeHook hook) { deviceResizeHook = hook; }

void YYDeviceResize(int deviceType, int device, int width, int height) {
  if (deviceResizeHook != nullptr) deviceResizeHook(deviceType, device, width, height);
}

platform::Canvas* windowCanvas(int n) { return windowIsOpen(n) ? &windowSlot(n).native->canvas() : nullptr; }

}  // namespace orva
