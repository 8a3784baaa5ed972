#pragma once
// The toolkit's table of windows 0..50 (0 the root window) and the current window.

#include "platform/qt/native_dialog.h"
#include "platform/qt/native_menu.h"
#include "platform/qt/native_window.h"

#include <array>
#include <memory>

namespace orva {

inline constexpr int kRootWindow = 0;
inline constexpr int kLastWindow = 50;
inline constexpr int kWindowSlots = kLastWindow + 1;
inline constexpr int kMostStatusParts = 255;
// Absent sizes and positions of the public routines, and absent states.
inline constexpr int kAbsent = -999999;
inline constexpr int kAbsentState = -1;

// Stored status-part styles (the argument styles 0, 1, 2 become these).
inline constexpr int kPartNoBorder = 0x100;
inline constexpr int kPartSunken = 0;
inline constexpr int kPartRaised = 0x200;

// The window procedure of a special window (the rich-text editor): it sees each input of its
// window first, and what it does not take the toolkit handles as for any window. destroy runs
// once, while the window still stands, when the window closes.
class WindowProcedure {
 public:
  virtual ~WindowProcedure() = default;
  virtual bool handle(const platform::WindowInput& input) = 0;
  virtual void destroy() = 0;
};

struct WindowSlot {
  std::unique_ptr<platform::NativeWindow> native;  // none: the slot is free
  int flags = -1;                // option flags given at opening
  int parent = -1;               // window it lives in (flag 16) or is owned by (flag 256), else -1
  int returnWindow = kRootWindow;  // active when this window opened; inherits our dependants
  std::unique_ptr<platform::NativeMenu> menu;
  int menuId = 0;                // resource id of the menu, 0 none
  std::array<int, 4> toolbarIds{};  // top, left, right, bottom; 0 none
  int background = -1;
  int partCount = 1;
  std::array<int, kMostStatusParts> partWidths{};  // pixels, -1 the stretching part
  std::array<int, kMostStatusParts> partStyles{};
  int cursorShape = -1;          // the window's own cursor, -1 none
  bool hiddenAtOpen = false;
  // The dialog combined with the window, which fills its client area: the dialog layer sets it
  // when it combines one and clears it when that dialog goes; none: nullptr.
  platform::NativeDialog* combinedDialog = nullptr;
  // A special window's procedure, set by its layer; none: nullptr.
  std::unique_ptr<WindowProcedure> procedure;

  bool open() const { return native != nullptr; }
};

struct WindowTable {
  std::array<WindowSlot, kWindowSlots> slots;
  int current = kRootWindow;
  int currentWidth = 0;   // client size of the current window, pixels
  int currentHeight = 0;
  int activeWindow = kRootWindow;  // the window whose client last had the focus
  bool rootOpen = false;
  int globalCursor = -1;  // shape code of the toolkit's cursor, -1 none
};

WindowTable& windowTable();

// True when n is 0..50 and that window is open.
bool windowIsOpen(int n);

// The slot of an open window (the caller checked windowIsOpen).
WindowSlot& windowSlot(int n);

// The native window of window n, nullptr when it is not open.
platform::NativeWindow* openNativeWindow(int n);

// Hook of the graphics layer: told when a drawing surface changes size (device type: 1 window,
// 2 memory bitmap, 3 dialog field, 4 picture slot; its number; width and height in pixels). The
// graphics layer installs it when its state is initialised.
using DeviceResizeHook = void (*)(int deviceType, int device, int width, int height);
void setDeviceResizeHook(DeviceResizeHook hook);
void YYDeviceResize(int deviceType, int device, int width, int height);

// Hooks of the graphics layer told of a window's new client size (YYWindowResized) and of a
// dialog's graphics field's or client area's new size (YYChildResized: the dialog, the field, 0
// for the dialog itself); installed with the device resize hook. Without them a window's new size
// still becomes the current size and reaches YYDeviceResize.
using WindowResizedHook = void (*)(int window, int width, int height);
using ChildResizedHook = void (*)(int window, int child, int width, int height);
void setResizedHooks(WindowResizedHook window, ChildResizedHook child);
void windowResized(int window, int width, int height);
void childResized(int window, int child, int width, int height);

// The drawing surface of an open window, nullptr for any other number.
platform::Canvas* windowCanvas(int n);

}  // namespace orva
